import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// "Near me": places nearest first from the visitor's position, as the visitor walks.
TestCase {
    id: testCase
    name: "NearMe"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    function shot(name) {
        app.window.update()
        app.grab(Fakes.shotsDir + "/" + name)
    }

    function names(places, count) {
        const out = []
        for (let i = 0; i < Math.min(count, places.count); ++i)
            out.push(places.get(i).name)
        return out
    }

    function openNearMe() {
        app.start({ language: "pt_BR" })
        app.tap("bt_perto")
        const view = app.waitForScreen("PertoDeMimView")
        const list = app.findIn(view, "myList")
        tryVerify(function () { return list.count > 50 })
        return view
    }

    // The tour's recorded walk, replayed through the location fake: the nearest stop changes as the
    // walk passes each one in turn, and the whole list follows the walk.
    function test_recordedWalkReorders() {
        const walk = Fakes.recordedWalk(":/Orlavia/qml/assets/nmea/visita_guiada.nmea")
        verify(walk.length > 400, "the recorded walk is read: " + walk.length)
        const view = openNearMe()
        const places = app.findIn(view, "places")
        places.reorderInterval = 0 // the order follows each fix; the throttle has its own test
        places.kinds = 8 // the tour's stops (its chip may lie past the window's edge)
        tryCompare(places, "count", 5)
        const nearest = []
        let firstChanges = 0
        let allOrder = ""
        for (let i = 0; i < walk.length; i += 10) {
            Fakes.sendPosition(walk[i].latitude, walk[i].longitude, walk[i].accuracy)
            const name = places.get(0).name
            if (nearest.length === 0 || nearest[nearest.length - 1] !== name)
                nearest.push(name)
            for (let r = 1; r < places.count; ++r)
                verify(places.get(r - 1).distance <= places.get(r).distance, "nearest first at fix " + i)
        }
        compare(nearest.length, 5, "the nearest stop changes as the walk passes each: " + nearest.join(" → "))
        compare(new Set(nearest).size, 5, "and never goes back to one it left: " + nearest.join(" → "))

        // Every kind of place: the first rows change as the walk goes on.
        places.kinds = 15
        tryVerify(function () { return places.count > 50 })
        const seen = {}
        for (let i = 0; i < walk.length; i += 60) {
            Fakes.sendPosition(walk[i].latitude, walk[i].longitude, walk[i].accuracy)
            seen[names(places, 3).join("|")] = true
        }
        verify(Object.keys(seen).length >= 4, "the first rows follow the walk: " + Object.keys(seen).join(" / "))
    }

    // While the visitor's finger moves the list the rows keep their order and the list its place;
    // distances still change, and the order catches up once the list rests.
    function test_noJumpWhileScrolling() {
        const walk = Fakes.recordedWalk(":/Orlavia/qml/assets/nmea/visita_guiada.nmea")
        const view = openNearMe()
        const places = app.findIn(view, "places")
        const list = app.findIn(view, "myList")
        places.reorderInterval = 0
        Fakes.sendPosition(walk[0].latitude, walk[0].longitude, walk[0].accuracy)
        tryVerify(function () { return places.hasFix })
        const before = names(places, places.count)
        const firstDistance = places.get(0).distanceText

        // A finger down on the list drags it a little and holds.
        const x = list.width / 2, y = list.height / 2
        mousePress(list, x, y)
        for (let step = 1; step <= 6; ++step)
            mouseMove(list, x, y - 12 * step)
        tryVerify(function () { return list.dragging })
        const contentY = list.contentY
        const end = walk[walk.length - 1]
        Fakes.sendPosition(end.latitude, end.longitude, end.accuracy)
        compare(names(places, places.count), before, "no row moves under the finger")
        compare(list.contentY, contentY, "the list stays where the finger holds it")
        verify(places.get(0).distanceText !== firstDistance, "the distances follow the walk")

        mouseRelease(list, x, y - 72)
        tryVerify(function () { return !list.moving && !list.dragging }, 5000)
        tryVerify(function () { return names(places, places.count).join() !== before.join() },
                  5000, "the order catches up once the list rests")
        for (let r = 1; r < places.count; ++r)
            verify(places.get(r - 1).distance <= places.get(r).distance, "nearest first, row " + r)
    }

    function test_screenshots_data() {
        const rows = []
        const sizes = [ { w: 480, h: 800 }, { w: 720, h: 1280 } ]
        const languages = [ "pt_BR", "en_US", "es_ES" ]
        for (let s = 0; s < sizes.length; ++s)
            for (let l = 0; l < languages.length; ++l)
                rows.push({ tag: languages[l] + " " + sizes[s].w + "x" + sizes[s].h, language: languages[l],
                            width: sizes[s].w, height: sizes[s].h })
        return rows
    }
    function test_screenshots(data) {
        app.start({ width: data.width, height: data.height, language: data.language })
        app.tap("bt_perto")
        const view = app.waitForScreen("PertoDeMimView")
        const list = app.findIn(view, "myList")
        tryVerify(function () { return list.count > 50 })
        Fakes.sendPosition(-15.7870, -47.9095, 12)
        tryVerify(function () { return app.findIn(view, "places").hasFix })
        app.settle()
        shot("perto_de_mim_" + data.language + "_" + data.width + "x" + data.height + ".png")
    }
}
