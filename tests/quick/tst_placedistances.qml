import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The attraction list and a themed route's list show each place's distance once the visitor's position
// is known, as the language writes it; their location watch runs only while the list is on show and the
// app in the foreground.
TestCase {
    id: testCase
    name: "PlaceDistances"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    // The cathedral is an attraction and a stop of the religious route.
    readonly property real cathedralLat: -15.7872
    readonly property real cathedralLon: -47.9085

    function openList(data) {
        app.start({ language: data.language })
        const view = data.screen === "AtrativosValmiraView" ? app.push(data.screen)
                   : app.push(data.screen, { sectionTitle: "Roteiro", xmlFile: data.file })
        const list = app.findIn(view, "myList")
        tryVerify(function () { return list.count > 0 }, 5000)
        return list
    }

    function rowOf(list, index) {
        list.positionViewAtIndex(index, ListView.Contain)
        list.forceLayout()
        const row = list.itemAtIndex(index)
        verify(row, "row " + index)
        return row
    }

    function cathedralIndex(list) {
        for (let i = 0; i < list.count; ++i) {
            if (String(list.model.get(i).mapa).indexOf("Catedral+de+Santa+Luzia") >= 0)
                return i
        }
        fail("no cathedral in the list")
    }

    function test_distanceOnEachRow_data() {
        const rows = []
        const lists = [ { name: "attractions", screen: "AtrativosValmiraView" },
                        { name: "religious route", screen: "RoteirosListView", file: "dao/roteiroReligioso.xml" } ]
        const languages = [ { language: "pt_BR", km: "1,1 km" }, { language: "en_US", km: "1.1 km" },
                            { language: "es_ES", km: "1,1 km" } ]
        for (const l of lists)
            for (const g of languages)
                rows.push({ tag: l.name + " " + g.language, screen: l.screen, file: l.file, language: g.language,
                            km: g.km })
        return rows
    }
    function test_distanceOnEachRow(data) {
        const list = openList(data)
        compare(Fakes.activeLocationSources, 1, "the list watches the location while shown")
        const index = cathedralIndex(list)
        compare(app.findIn(rowOf(list, index), "detail").text, "", "no distance before a position")

        Fakes.sendPosition(cathedralLat, cathedralLon, 10)
        tryCompare(app.findIn(rowOf(list, index), "detail"), "text", "0 m")
        Fakes.sendPosition(cathedralLat + 0.01, cathedralLon, 10) // 1.11 km north
        const row = rowOf(list, index)
        tryCompare(app.findIn(row, "detail"), "text", data.km)
        verify(String(row.children[row.children.length - 1].Accessible.name).endsWith(", " + data.km),
               "a screen reader hears the distance")

        // Every row with a map link shows a distance, every row without one none.
        let shown = 0
        for (let i = 0; i < list.count; ++i) {
            const link = String(list.model.get(i).mapa)
            const text = app.findIn(rowOf(list, i), "detail").text
            if (link.indexOf("/@") >= 0 || link.indexOf("loc:") >= 0) {
                verify(/^[0-9]+([.,][0-9])? k?m$/.test(text), "row " + i + ": " + text)
                ++shown
            } else {
                compare(text, "", "row " + i + " has no position")
            }
        }
        verify(shown >= 4)
    }

    function test_watchOnlyWhileShownAndActive_data() {
        return [ { tag: "attractions", screen: "AtrativosValmiraView", language: "pt_BR" },
                 { tag: "route", screen: "RoteirosListView", file: "dao/roteiroReligioso.xml", language: "pt_BR" } ]
    }
    function test_watchOnlyWhileShownAndActive(data) {
        const list = openList(data)
        const view = app.screen
        const watch = app.findIn(view, "watch")
        compare(Fakes.activeLocationSources, 1)
        watch.appActive = false // the app went to the background
        compare(Fakes.activeLocationSources, 0)
        watch.appActive = true
        compare(Fakes.activeLocationSources, 1)
        app.tap(rowOf(list, cathedralIndex(list)))
        tryVerify(function () { return app.screen !== view })
        compare(Fakes.activeLocationSources, 0, "no watch under the place's page")
        app.back()
        tryCompare(app, "screenName", data.screen)
        tryCompare(Fakes, "activeLocationSources", 1)
        // The distance comes back with the next position.
        Fakes.sendPosition(cathedralLat, cathedralLon, 10)
        const again = app.findIn(app.screen, "myList")
        tryVerify(function () { return again.count > 0 }, 5000)
        tryCompare(app.findIn(rowOf(again, cathedralIndex(again)), "detail"), "text", "0 m")
    }

    function test_screenshots_data() {
        return [ { tag: "attractions 480x800", screen: "AtrativosValmiraView", width: 480, height: 800 },
                 { tag: "route 720x1280", screen: "RoteirosListView", file: "dao/roteiroReligioso.xml",
                   width: 720, height: 1280 } ]
    }
    function test_screenshots(data) {
        app.start({ width: data.width, height: data.height, language: "pt_BR" })
        const view = data.file ? app.push(data.screen, { sectionTitle: qsTrId("ROTEIRO_RELIGIOSO"), xmlFile: data.file })
                               : app.push(data.screen)
        const list = app.findIn(view, "myList")
        tryVerify(function () { return list.count > 0 }, 5000)
        Fakes.sendPosition(-15.7850, -47.9100, 12)
        tryVerify(function () { return app.findIn(rowOf(list, cathedralIndex(list)), "detail").text !== "" })
        list.positionViewAtBeginning()
        app.window.update()
        app.grab(Fakes.shotsDir + "/distances_" + data.tag.replace(" ", "_") + ".png")
    }
}
