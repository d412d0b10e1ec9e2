import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The guided walking tour as a visitor walks it: the welcome screen, the list of stops, a stop
// screen following scripted positions, the check-ins and the end of the tour.
TestCase {
    id: testCase
    name: "GuidedTour"
    when: windowShown

    AppHarness { id: app; testCase: testCase }

    readonly property string tourPackage: Fakes.fixturesDir + "/tour/"
    readonly property var stop0: TourGeo.coordPlaces[0]
    readonly property string stop0Content: "Endereço:\nPraça dos Três Sinos, s/n – Centro Histórico, 70040-010 Valmira\n\n"
                                           + "Transporte:\nLinha 0.101 – Rodoviária Central / Praça dos Três Sinos\n"

    function cleanup() { app.stop() }

    // The welcome screen of the tour, in a language, reading the test package (or another one).
    function openWelcome(options) {
        const o = options || {}
        app.start({ width: o.width || 480, height: o.height || 800, language: o.language || "pt_BR",
                    packageRoot: o.packageRoot !== undefined ? o.packageRoot : tourPackage })
        app.push("VisitaGuiadaView")
        return app.waitForScreen("VisitaGuiadaView")
    }

    function startTour() {
        app.tap("bt_start_tour")
        const list = app.waitForScreen("VisitaGuiadaListView")
        tryVerify(function() { return list.built })
        return list
    }

    function openCurrentStop() {
        tryVerify(function() { return app.find("place_" + Orlavia.step) !== null })
        app.tap("place_" + Orlavia.step)
        return app.waitForScreen("VisitaGuiadaItemView")
    }

    function within(ancestor, item) {
        for (let p = item; p; p = p.parent) {
            if (p === ancestor)
                return true
        }
        return false
    }

    // Taps a control of the stop screen once it is laid out, scrolled into view as a visitor would.
    function tapControl(name) {
        layOut()
        const item = typeof name === "string" ? app.find(name) : name
        verify(item, "no control " + name)
        const flick = app.find("flick")
        if (flick && within(flick, item)) {
            const r = Fakes.mapRect(item, flick)
            if (r.y + r.height > flick.height)
                flick.contentY += r.y + r.height - flick.height
            else if (r.y < 0)
                flick.contentY += r.y
        }
        app.tap(item)
    }

    // The stop screen has drawn what has just been shown or hidden, and its columns placed it.
    function layOut() {
        waitForRendering(app.window.contentItem, 100)
        const body = app.find("body")
        const conteudo = app.find("conteudo")
        if (body)
            body.forceLayout()
        if (conteudo)
            conteudo.forceLayout()
    }

    // After a check-in the next (or finish) button is on screen, whole, at the foot of the screen,
    // although the description above it is long and nothing was scrolled.
    function verifyOnScreenUnscrolled(button) {
        verify(button && button.visible)
        compare(app.find("flick").contentY, 0)
        const screen = app.screen
        tryVerify(function() {
            const rect = Fakes.mapRect(button, screen)
            return rect.y >= 0 && Math.round(rect.y + rect.height) === Math.round(screen.height - 16)
        }, 1000, "the button at the foot of the screen")
        const inWindow = Fakes.mapRect(button, app.window.contentItem)
        verify(inWindow.y + inWindow.height <= app.window.height)
    }

    function send(lat, lon, accuracy) {
        Fakes.sendPosition(lat, lon, accuracy === undefined ? 10 : accuracy)
    }

    // Two updates on the spot: the first is always ignored.
    function arriveAt(index) {
        const c = TourGeo.coordPlaces[index]
        send(c.latitude, c.longitude)
        send(c.latitude, c.longitude)
    }

    function stopButtons() {
        const buttons = []
        for (let i = 0; i < 5; ++i)
            buttons.push(app.find("place_" + i))
        return buttons
    }

    function verifyList(step) {
        const buttons = stopButtons()
        for (let i = 0; i < 5; ++i) {
            const b = buttons[i]
            verify(b, "place_" + i)
            const tag = "place_" + i + " at step " + step
            if (i < step) {
                compare(b.styleName, "redButton", tag)
                compare(String(b.icon), Orlavia.IconChecked, tag)
                verify(!b.enabled, tag)
            } else if (i === step) {
                compare(b.styleName, "greenButton", tag)
                compare(String(b.icon), Orlavia.IconRightArrow, tag)
                verify(b.enabled, tag)
            } else {
                compare(b.styleName, "disabledButton", tag)
                compare(String(b.icon), Orlavia.IconUnchecked, tag)
                verify(!b.enabled, tag)
            }
        }
    }

    function test_distanceBoundariesUsedBelow() {
        // the positions the tests send, measured with the app's own distance
        compare(TourGeo.distanceBetween2Points(stop0.latitude, stop0.longitude, stop0.latitude - 0.001, stop0.longitude), 111)
        compare(TourGeo.distanceBetween2Points(stop0.latitude, stop0.longitude, stop0.latitude - 0.000458, stop0.longitude), 51)
        compare(TourGeo.distanceBetween2Points(stop0.latitude, stop0.longitude, stop0.latitude - 0.00045, stop0.longitude), 50)
    }

    function test_welcome_data() {
        return [
            { tag: "pt_BR", language: "pt_BR", word: "localização", start: "Iniciar passeio" },
            { tag: "en_US", language: "en_US", word: "where you are", start: "Start the tour" },
            { tag: "es_ES", language: "es_ES", word: "ubicación", start: "Comenzar el paseo" }
        ]
    }
    function test_welcome(data) {
        app.start({ language: data.language, packageRoot: tourPackage })
        Orlavia.step = 3
        app.push("VisitaGuiadaView")
        app.waitForScreen("VisitaGuiadaView")
        compare(Orlavia.step, 0)
        const content = app.find("place_content").text
        compare(content.split("\n\n").length, 2, "two paragraphs")
        verify(content.indexOf(data.word) >= 0, content)
        verify(String(app.find("place_image").source).endsWith("/assets/img/fotos/visita_guiada_boas_vindas.jpg"))
        tryCompare(app.find("place_image"), "status", Image.Ready)
        compare(app.find("place_image").width, 480)  // resized to the stage width
        compare(app.find("bt_start_tour").text, data.start)
        const list = startTour()
        compare(list.screenData, undefined)
    }

    function test_listShowsProgress_data() {
        return [ { tag: "start", step: 0 }, { tag: "mid-tour", step: 2 }, { tag: "last stop", step: 4 },
                 { tag: "all visited", step: 5 } ]
    }
    function test_listShowsProgress(data) {
        openWelcome()
        Orlavia.step = data.step   // the list reads the step when it is made
        app.push("VisitaGuiadaListView")
        const list = app.waitForScreen("VisitaGuiadaListView")
        tryVerify(function() { return list.built })
        verifyList(data.step)
        const b = app.find("place_0")
        const group = app.find("group")
        compare(group.height, list.height)   // the group fills the screen, 20 inside its edges
        compare(b.width, list.width - 40)
        compare(b.height, group.height / 10)
        compare(Fakes.mapRect(b, list).x, 20)
        compare(b.text, "Praça dos Três Sinos")
        // a disabled stop does not open
        if (data.step > 0) {
            app.tap("place_0")
            compare(app.screenName, "VisitaGuiadaListView")
        }
        if (data.step < 4) {
            app.tap("place_4")
            compare(app.screenName, "VisitaGuiadaListView")
        }
        list.viewAttraction("bt_other")
        list.viewAttraction("place_7")
        compare(app.screenName, "VisitaGuiadaListView")
    }

    function test_listLabelsInLanguage_data() {
        return [ { tag: "en_US", language: "en_US", first: "Three Bells Square", last: "Lagoon Lookout" },
                 { tag: "es_ES", language: "es_ES", first: "Plaza de las Tres Campanas", last: "Mirador de la Laguna" } ]
    }
    function test_listLabelsInLanguage(data) {
        openWelcome({ language: data.language })
        startTour()
        compare(app.find("place_0").text, data.first)
        compare(app.find("place_4").text, data.last)
    }

    function test_currentStopOpensWithItsItemAndTheListsWatch() {
        openWelcome()
        const list = startTour()
        const geo = list.geo
        verify(geo)
        const stop = openCurrentStop()
        compare(stop.screenData.geo, geo)
        compare(stop.screenData.place.latitude, "-15.78350")   // the whole item, not its localised child
        verify(stop.screenData.place.en_US)
        compare(app.find("place_title").text, "Praça dos Três Sinos")
        compare(app.find("place_content").text, stop0Content)
        compare(geo.updateInterval, 10000)
        verify(geo.active)
        compare(Fakes.activeLocationSources, 1)
        verify(!app.find("place_checkin").visible)
        verify(!app.find("place_distance").visible)
        verify(app.find("place_map").visible)
    }

    function test_firstUpdateIgnoredEvenOnSpot() {
        openWelcome()
        startTour()
        openCurrentStop()
        send(stop0.latitude, stop0.longitude, 5)
        verify(!app.find("place_checkin").visible, "the first update is ignored")
        compare(app.find("place_content").text, stop0Content)
        compare(Fakes.activeLocationSources, 1)
        send(stop0.latitude, stop0.longitude, 5)
        // 0 m: reached, and the distance text is not written
        verify(app.find("place_checkin").visible)
        compare(app.find("place_distance").text, "")
        compare(app.find("place_content").text, "Você chegou à Praça dos Três Sinos, o marco zero de Valmira. Os sinos tocam ao meio-dia em ponto.")
        compare(Fakes.activeLocationSources, 0, "the watch ends on arrival")
        compare(app.screen.geo, null)
    }

    function test_accuracyAndDistance() {
        openWelcome()
        startTour()
        openCurrentStop()
        const distance = app.find("place_distance")
        send(stop0.latitude - 0.001, stop0.longitude, 10)      // the first: ignored
        compare(distance.text, "")
        send(stop0.latitude - 0.001, stop0.longitude, 151)     // too coarse
        compare(distance.text, "")
        verify(!distance.visible)
        send(stop0.latitude - 0.001, stop0.longitude, 150)     // exactly the limit: used
        compare(distance.text, "Distância:\n111 metros\n")
        verify(distance.visible)
        compare(app.find("place_content").text, stop0Content)
        send(stop0.latitude - 0.000458, stop0.longitude, 20)   // 51 m: still approaching
        compare(distance.text, "Distância:\n51 metros\n")
        verify(!app.find("place_checkin").visible)
        send(stop0.latitude - 0.00045, stop0.longitude, 20)    // 50 m: arrived
        compare(distance.text, "Distância:\n50 metros\n")
        verify(!distance.visible, "the distance goes away on arrival")
        verify(app.find("place_checkin").visible)
        verify(app.find("place_map").visible)
        compare(Fakes.activeLocationSources, 0)
        // later updates are not handled
        send(stop0.latitude - 0.01, stop0.longitude, 10)
        compare(distance.text, "Distância:\n50 metros\n")
        compare(app.screen.geoCheckCount, 5)
    }

    function test_wholeTourThroughTheList() {
        openWelcome()
        startTour()
        for (let i = 0; i < 5; ++i) {
            verifyList(i)
            openCurrentStop()
            arriveAt(i)
            verify(app.find("place_checkin").visible, "arrived at " + i)
            tapControl("place_checkin")
            compare(Orlavia.step, i + 1)
            verify(!app.find("place_checkin").visible)
            verify(!app.find("place_map").visible)
            verify(!app.find("place_distance").visible)
            verify(app.find("place_content").text.length > 20)
            if (i < 4) {
                const next = app.find("btNext")
                verify(next && next.visible)
                compare(next.text, "Próxima Atração")
                compare(next.styleName, "redButton")
                compare(next.width, app.find("body").width)
                verifyOnScreenUnscrolled(next)
                tapControl(next)
                app.waitForScreen("VisitaGuiadaListView")
                tryVerify(function() { return app.screen.built })
            }
        }
        verify(!app.find("btNext"))
        const end = app.find("end_tour")
        verifyOnScreenUnscrolled(end)
        compare(end.text, "Finalizar Passeio")
        compare(end.styleName, "redButton")
        tapControl(end)
        tryVerify(function() { return app.find("end_tour") === null })
        compare(app.find("place_title").text, "Fim do Passeio!")
        compare(app.find("place_content").text, "Obrigado por visitar Valmira! Até a próxima!")
        verify(String(app.find("place_image").source).endsWith("/assets/img/fotos/visita_guiada_boas_vindas.jpg"))
        compare(app.screenName, "VisitaGuiadaItemView")
        compare(Orlavia.step, 5)

        app.back()
        app.waitForScreen("VisitaGuiadaListView")
        tryVerify(function() { return app.screen.built })
        verifyList(5)
        // each new list lets go of the watch of the list before it
        tryCompare(Fakes, "locationSources", 1)

        app.back()
        app.waitForScreen("VisitaGuiadaView")
        compare(Orlavia.step, 0)
        startTour()
        verifyList(0)
    }

    function test_backFromAStopKeepsProgress() {
        openWelcome()
        startTour()
        openCurrentStop()
        arriveAt(0)
        tapControl("place_checkin")
        app.back()   // the back icon instead of the next button
        app.waitForScreen("VisitaGuiadaListView")
        tryVerify(function() { return app.screen.built })
        verifyList(1)
    }

    function test_checkInOnlyAtTheCurrentStop_data() {
        return [ { tag: "a later stop", open: 2, step: 0 }, { tag: "tour finished", open: 4, step: 5 } ]
    }
    function test_checkInOnlyAtTheCurrentStop(data) {
        openWelcome()
        const list = startTour()
        Orlavia.step = data.step
        app.push("VisitaGuiadaItemView", { place: list.places[data.open], geo: list.geo })
        app.waitForScreen("VisitaGuiadaItemView")
        arriveAt(data.open)
        verify(app.find("place_checkin").visible)
        tapControl("place_checkin")
        compare(Orlavia.step, data.step)
        verify(!app.find("btNext"))
        verify(!app.find("end_tour"))
        verify(app.find("place_checkin").visible)
    }

    function test_denialStopsTheWatch() {
        openWelcome()
        startTour()
        openCurrentStop()
        compare(Fakes.activeLocationSources, 1)
        compare(app.find("place_locating").text, "Buscando sua localização…")
        Fakes.denyLocation(true)
        compare(Fakes.activeLocationSources, 0)
        send(stop0.latitude, stop0.longitude)
        send(stop0.latitude, stop0.longitude)
        verify(!app.find("place_checkin").visible)
        compare(app.screen.geoCheckCount, 0)
        verify(app.find("place_locating").visible)
        compare(app.find("place_locating").text, qsTrId("TOUR_SEM_LOCALIZACAO"))
    }

    function test_deniedBeforeOpeningNeverWatches() {
        openWelcome()
        startTour()
        Fakes.denyLocation(true)
        openCurrentStop()
        compare(Fakes.activeLocationSources, 0)
        arriveAt(0)
        verify(!app.find("place_checkin").visible)
        compare(app.find("place_content").text, stop0Content)
    }

    function test_leavingAStopEndsItsWatch() {
        openWelcome()
        startTour()
        openCurrentStop()
        send(stop0.latitude - 0.001, stop0.longitude)
        compare(Fakes.activeLocationSources, 1)
        app.back()
        app.waitForScreen("VisitaGuiadaListView")
        tryCompare(Fakes, "activeLocationSources", 0)
        // the list made anew has a watch of its own, which the next stop starts again
        openCurrentStop()
        compare(Fakes.activeLocationSources, 1)
    }

    function test_mapButtonOpensTheStopOnTheMap() {
        openWelcome()
        startTour()
        openCurrentStop()
        app.tap("place_map")
        compare(Fakes.lastUrl, Orlavia.setting("mapsHost") + "/maps/@-15.7835,-47.912,16z")
        compare(Fakes.openedUrls.length, 1)
        compare(app.screenName, "VisitaGuiadaItemView")
    }

    function test_stopWithoutPositionIsNeverWatched() {
        openWelcome({ packageRoot: Fakes.fixturesDir + "/tour/unwatched/" })
        startTour()
        openCurrentStop()
        compare(Fakes.activeLocationSources, 0)
        verify(!app.find("place_map").visible)
        verify(!app.find("place_locating").visible)
        compare(app.find("place_title").text, "Sem latitude")
        compare(app.find("place_image").status, Image.Null)
    }

    function test_unreadableFileLeavesTheListEmpty_data() {
        return [ { tag: "empty root", root: "/tour/empty/" }, { tag: "no file", root: "/tour/nofile/" } ]
    }
    function test_unreadableFileLeavesTheListEmpty(data) {
        openWelcome({ packageRoot: Fakes.fixturesDir + data.root })
        app.tap("bt_start_tour")
        const list = app.waitForScreen("VisitaGuiadaListView")
        app.settle()
        verify(!list.built)
        compare(app.find("place_0"), null)
    }

    function scrollToEnd() {
        layOut()
        const flick = app.find("flick")
        flick.contentY = Math.max(0, flick.contentHeight - flick.height)
    }

    // Screenshots of the tour at two sizes, each looked at.
    function test_screenshots_data() {
        return [ { tag: "480x800", width: 480, height: 800 }, { tag: "720x1280", width: 720, height: 1280 } ]
    }
    function test_screenshots(data) {
        const size = "_" + data.tag + ".png"
        // the app's own stops and photos
        openWelcome({ width: data.width, height: data.height, packageRoot: "" })
        tryCompare(app.find("place_image"), "status", Image.Ready)
        app.grab(Fakes.shotsDir + "/tour_welcome" + size)
        startTour()
        for (let i = 0; i < 2; ++i) {
            openCurrentStop()
            arriveAt(i)
            tapControl("place_checkin")
            tapControl("btNext")
            app.waitForScreen("VisitaGuiadaListView")
            tryVerify(function() { return app.screen.built })
        }
        app.grab(Fakes.shotsDir + "/tour_list" + size)
        openCurrentStop()
        app.grab(Fakes.shotsDir + "/tour_stop_locating" + size)
        const c = TourGeo.coordPlaces[2]
        send(c.latitude + 0.0021, c.longitude - 0.0012)
        send(c.latitude + 0.0021, c.longitude - 0.0012)
        app.grab(Fakes.shotsDir + "/tour_stop_approaching" + size)
        send(c.latitude + 0.0002, c.longitude)
        app.grab(Fakes.shotsDir + "/tour_stop_arrived" + size)
        tapControl("place_checkin")
        app.grab(Fakes.shotsDir + "/tour_stop_checked_in" + size)
        Orlavia.step = 4
        app.back()
        app.waitForScreen("VisitaGuiadaListView")
        tryVerify(function() { return app.screen.built })
        openCurrentStop()
        arriveAt(4)
        tapControl("place_checkin")
        scrollToEnd()
        app.grab(Fakes.shotsDir + "/tour_stop_last" + size)
        tapControl("end_tour")
        app.grab(Fakes.shotsDir + "/tour_finished" + size)
    }
}
