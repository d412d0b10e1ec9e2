import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The web map screens: what they load, where their web view stands on the stage and when, and that
// no web view stays over another screen.
TestCase {
    id: testCase
    name: "WebMaps"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() {
        Geo.networkUnreachable = false
        app.stop()
    }

    // A screenshot in the shots folder; the window is asked for a frame so the grab need not wait.
    function shot(name) {
        app.window.update()
        app.grab(Fakes.shotsDir + "/" + name)
    }

    readonly property string host: Orlavia.setting("mapsHost")
    readonly property string centre: Orlavia.setting("cityLat") + "," + Orlavia.setting("cityLon")
    readonly property string museum: "https://www.google.com/maps/place/Museu+da+Cidade/@-15.7908,-47.9048,17z"

    function onlyWebView() {
        compare(Fakes.webViews.length, 1, "one web view")
        return Fakes.webViews[0].view
    }

    // Follows a web view: whether it was ever placed on the stage, and whether it was disposed.
    function watch(webView) {
        const seen = { shown: false, disposed: false }
        webView.viewportChanged.connect(function () { if (webView.viewport.x >= 0) seen.shown = true })
        webView.disposedChanged.connect(function () { if (webView.disposed) seen.disposed = true })
        return seen
    }

    function open(screen, data, revealDelay) {
        const view = app.push(screen, data)
        if (revealDelay !== undefined)
            view.revealDelay = revealDelay
        return view
    }

    function test_addresses_data() {
        const kmz = Orlavia.setting("bikeNetworkKmz").replace(/\//g, "%2F")
        return [
            { tag: "city map", screen: "MapaWebView", data: undefined,
              url: host + "/maps/preview/@" + centre + ",12z", field: "mapaView", title: "Mapa da Cidade" },
            { tag: "city guide entry as title", screen: "MapaWebView",
              data: { index: 3, title: { name: "Mapa da Cidade", icon: { src: "../assets/img/icons/appbar.map.png", width: 48, height: 48 } } },
              url: host + "/maps/preview/@" + centre + ",12z", field: "mapaView", title: "Mapa da Cidade" },
            { tag: "attraction map", screen: "MapaWebView", data: { title: "Museu da Cidade", map: museum },
              url: museum, field: "mapaView", title: "Museu da Cidade" },
            { tag: "bike network", screen: "CicloviasMalhaView", data: { index: 0 },
              url: host + "/maps?q=" + kmz + "&ll=" + Orlavia.setting("bikeCenter")
                   + "&spn=0.564143,1.056747&t=m&z=11",
              field: "cicloviaView", title: "Malha Cicloviária" },
            { tag: "bike centre", screen: "CicloviasMalhaView", data: { index: 1 },
              url: host + "/maps?q=" + Orlavia.setting("bikeCentralKml"), field: "cicloviaView",
              title: "Ciclovias de Torvela (Centro)" },
            { tag: "taxi search", screen: "TaxiView", data: { index: 3 },
              url: host + "/maps/search/" + Orlavia.setting("taxiSearch") + "/@" + centre + ",13z",
              field: "taxiView", title: "Táxis" },
            { tag: "taxi link", screen: "TaxiView", data: { map: museum }, url: museum, field: "taxiView", title: "Táxis" }
        ]
    }
    function test_addresses(data) {
        app.start({ language: "pt_BR" })
        const view = open(data.screen, data.data)
        const webView = onlyWebView()
        compare(webView.url, data.url)
        verify(webView.attached)
        compare(view.webView, webView)
        compare(Orlavia[data.field], view)
        compare(app.find("titleDisplay").text, data.title)
    }

    // The real waits: the page stays off the stage, then moves below the action bar.
    function test_revealAfterTheWait_data() {
        return [
            { tag: "map, 3 s", screen: "MapaWebView", data: undefined, wait: 3000 },
            { tag: "bike paths, 6 s", screen: "CicloviasMalhaView", data: { index: 0 }, wait: 6000 }
        ]
    }
    function test_revealAfterTheWait(data) {
        app.start({ language: "pt_BR" })
        const view = open(data.screen, data.data)
        compare(view.revealDelay, Orlavia.delay(data.wait))
        const webView = onlyWebView()
        compare(webView.viewport.x, -Orlavia.stage.width)
        verify(app.findIn(view, "loading").visible)
        wait(data.wait - 1000)
        compare(webView.viewport.x, -Orlavia.stage.width, "still waiting")
        tryCompare(webView.viewport, "x", 0, 3000)
        verify(!app.findIn(view, "loading").visible)
    }

    // The viewport in stage pixels: from the bottom of the action bar to the bottom of the stage.
    function test_viewport_data() {
        return [
            { tag: "map 160", screen: "MapaWebView", data: undefined, density: 160, width: 480, height: 800 },
            { tag: "map 240", screen: "MapaWebView", data: undefined, density: 240, width: 480, height: 800 },
            { tag: "bike 320", screen: "CicloviasMalhaView", data: { index: 1 }, density: 320, width: 360, height: 640 },
            { tag: "taxi 240", screen: "TaxiView", data: undefined, density: 240, width: 720, height: 1280 }
        ]
    }
    function test_viewport(data) {
        app.start({ language: "pt_BR", density: data.density, width: data.width, height: data.height })
        const ratio = data.density / 160
        const W = data.width * ratio
        const H = data.height * ratio
        const top = app.find("actionBar").height * ratio
        const view = open(data.screen, data.data, 50)
        const webView = onlyWebView()
        tryCompare(webView.viewport, "x", 0, 2000)
        compare(webView.viewport.y, top)
        compare(webView.viewport.width, W)
        compare(webView.viewport.height, H - top)
        compare(Orlavia.stage.width, W)
        // Hidden, it was the same rectangle off the stage's left side.
        if (data.screen !== "TaxiView") {
            open(data.screen, data.data)
            const hidden = Fakes.webViews[Fakes.webViews.length - 1].viewport
            compare(hidden.x, -W)
            compare(hidden.y, top)
            compare(hidden.width, W)
            compare(hidden.height, H - top)
        }
    }

    function test_taxiShowsAtOnceWithoutLoading() {
        app.start({ language: "en_US" })
        const view = open("TaxiView")
        const webView = onlyWebView()
        compare(webView.viewport.x, 0)
        compare(app.findIn(view, "loading"), null)
        compare(app.find("titleDisplay").text, "Taxis")
    }

    function test_backDisposes_data() {
        return [
            { tag: "bike paths", screen: "CicloviasMalhaView", data: { index: 0 }, field: "cicloviaView" },
            { tag: "taxi", screen: "TaxiView", data: undefined, field: "taxiView" }
        ]
    }
    function test_backDisposes(data) {
        app.start({ language: "pt_BR" })
        open(data.screen, data.data, 50)
        const seen = watch(onlyWebView())
        app.back()
        verify(seen.disposed, "the back action disposes the web view")
        compare(Orlavia[data.field], null)
        compare(app.screenName, "HomeView")
        compare(Fakes.liveWebViews.length, 0)
    }

    function test_languageButtonDisposes_data() {
        return [
            { tag: "map", screen: "MapaWebView", data: undefined, field: "mapaView" },
            { tag: "bike paths", screen: "CicloviasMalhaView", data: { index: 1 }, field: "cicloviaView" },
            { tag: "taxi", screen: "TaxiView", data: undefined, field: "taxiView" }
        ]
    }
    function test_languageButtonDisposes(data) {
        app.start({ language: "pt_BR" })
        app.push("AtrativosValmiraView")
        const view = open(data.screen, data.data)
        const seen = watch(onlyWebView())
        app.tap("languageButton")
        app.waitForScreen("LanguagesView")
        verify(seen.disposed)
        compare(app.depth, 1)
        compare(Orlavia[data.field], null)
        wait(100)
        compare(Fakes.liveWebViews.length, 0)
    }

    // Back from the map to the attraction page that opened it: the page, made anew, disposes the map.
    function test_attractionPageDisposesTheMapOnReturn() {
        app.start({ language: "pt_BR" })
        app.push("AtrativosValmiraItemView", { item: { titulo: "Museu da Cidade", mapa: museum } })
        app.tap("urlLink")
        app.waitForScreen("MapaWebView")
        const webView = onlyWebView()
        compare(webView.url, museum)
        const seen = watch(webView)
        app.back()
        app.waitForScreen("AtrativosValmiraItemView")
        verify(seen.disposed, "the attraction page disposes the map")
        compare(Orlavia.mapaView, null)
        wait(3200)
        verify(!seen.shown, "the map never showed")
        compare(Fakes.liveWebViews.length, 0)
    }

    // From the menus that open the maps, and back to them.
    function test_fromTheMenus_data() {
        return [
            { tag: "city guide map entry", menu: "GuiaCidadeView", row: 3, screen: "MapaWebView",
              url: host + "/maps/preview/@" + centre + ",12z", title: "Mapa da Cidade" },
            { tag: "bike paths centre entry", menu: "CicloviasView", row: 1, screen: "CicloviasMalhaView",
              url: host + "/maps?q=" + Orlavia.setting("bikeCentralKml"), title: "Ciclovias de Torvela (Centro)" }
        ]
    }
    function test_fromTheMenus(data) {
        app.start({ language: "pt_BR" })
        if (!Orlavia.stack.hasScreen(data.menu))
            skip(data.menu + " is not in the app yet")
        const menu = app.push(data.menu, { index: 0 })
        const myList = app.findIn(menu, "myList")
        myList.forceLayout()
        app.tap(myList.itemAtIndex(data.row))
        const view = app.waitForScreen(data.screen)
        view.revealDelay = 50
        const webView = onlyWebView()
        const seen = watch(webView)
        compare(webView.url, data.url)
        compare(app.find("titleDisplay").text, data.title)
        tryVerify(function () { return seen.shown })
        app.back()
        app.waitForScreen(data.menu)
        verify(seen.disposed, "gone when the menu shows again")
        wait(50)
        compare(Fakes.liveWebViews.length, 0)
    }

    // Leaving a map before its reveal: the page never comes onto the stage.
    function test_earlyLeave_data() {
        return [
            { tag: "bike paths, back", screen: "CicloviasMalhaView", data: { index: 0 }, leave: "back" },
            { tag: "bike paths, language", screen: "CicloviasMalhaView", data: { index: 1 }, leave: "language" },
            { tag: "map, language", screen: "MapaWebView", data: undefined, leave: "language" }
        ]
    }
    function test_earlyLeave(data) {
        app.start({ language: "pt_BR" })
        open(data.screen, data.data, 300)
        const seen = watch(onlyWebView())
        if (data.leave === "back")
            app.back()
        else
            app.tap("languageButton")
        wait(600)
        verify(!seen.shown)
        compare(Fakes.liveWebViews.length, 0)
    }

    // A web view disposed while its screen still shows: the reveal finds nothing and does nothing.
    function test_revealAfterDisposalDoesNothing_data() {
        return [
            { tag: "map", screen: "MapaWebView", field: "mapaView" },
            { tag: "bike paths", screen: "CicloviasMalhaView", field: "cicloviaView" }
        ]
    }
    function test_revealAfterDisposalDoesNothing(data) {
        app.start({ language: "pt_BR" })
        const view = open(data.screen, { index: 0 }, 200)
        const seen = watch(onlyWebView())
        Orlavia.disposeWebView(data.field)
        compare(view.webView, null)
        wait(400)
        view.startWV()
        verify(!seen.shown)
        verify(app.findIn(view, "loading").visible)
        compare(Fakes.liveWebViews.length, 0)
    }

    // A newer screen of a kind replaces the registration of the one before.
    function test_newerMapReplacesTheRegistration() {
        app.start({ language: "pt_BR" })
        open("MapaWebView", undefined, 50)
        app.back()
        const second = open("MapaWebView", { map: museum }, 50)
        compare(Orlavia.mapaView, second)
        compare(second.webView.url, museum)
    }

    // Until its page has loaded, a map screen shows the app's own map, centred on the link's place with
    // its pin; a page that never loads or fails leaves it there, the failure said in one line.
    function test_packagedMapUntilThePageLoads_data() {
        return [
            { tag: "never loads", loads: "never", notice: false },
            { tag: "fails", loads: "failed", notice: true }
        ]
    }
    function test_packagedMapUntilThePageLoads(data) {
        app.start({ language: "en_US" })
        Fakes.webLoads = data.loads
        const view = open("MapaWebView", { title: "Museu da Cidade", map: museum }, 50)
        const offline = app.findIn(view, "offlineMap")
        const map = app.findIn(offline, "cityMap")
        verify(offline.visible)
        verify(map.hasMarker)
        compare(map.markerLatitude, -15.7908)
        compare(map.markerLongitude, -47.9048)
        fuzzyCompare(map.centerLatitude, -15.7908, 1e-6)
        fuzzyCompare(map.centerLongitude, -47.9048, 1e-6)
        const webView = onlyWebView()
        compare(webView.url, museum)
        wait(200) // well past the reveal's wait
        compare(webView.viewport.x, -Orlavia.stage.width, "the page stays off the stage")
        verify(offline.visible)
        tryVerify(function () { return map.ready })
        const notice = app.findIn(view, "mapNotice")
        compare(notice.visible, data.notice)
        if (data.notice)
            compare(notice.text, "Online map unavailable: this is the app's own city map")
        compare(app.findIn(view, "loading").visible, !data.notice)
        verify(webView.attached && !webView.disposed, "the web view is kept as before")
    }

    // A page that loads replaces the app's map at the reveal, and goes as before with its screen.
    function test_loadedPageReplacesThePackagedMap_data() {
        return [
            { tag: "bike paths", screen: "CicloviasMalhaView", data: { index: 0 } },
            { tag: "taxi", screen: "TaxiView", data: { map: museum } }
        ]
    }
    function test_loadedPageReplacesThePackagedMap(data) {
        app.start({ language: "pt_BR" })
        Fakes.webLoads = "never"
        const view = open(data.screen, data.data, 50)
        const webView = onlyWebView()
        const seen = watch(webView)
        wait(150)
        verify(!seen.shown)
        verify(app.findIn(view, "offlineMap").visible)
        Fakes.finishWebLoads(true)
        tryCompare(webView.viewport, "x", 0)
        verify(view.revealed)
        verify(!app.findIn(view, "offlineMap").visible)
        app.back()
        verify(seen.disposed)
        compare(Fakes.liveWebViews.length, 0)
    }

    // The system says the network is gone: the loaded page is not shown, the app's map stays.
    function test_unreachableNetworkKeepsThePackagedMap() {
        app.start({ language: "es_ES" })
        Geo.networkUnreachable = true
        const view = open("MapaWebView", undefined, 50)
        const webView = onlyWebView()
        wait(200)
        compare(webView.viewport.x, -Orlavia.stage.width)
        const notice = app.findIn(view, "mapNotice")
        verify(notice.visible)
        compare(notice.text, "Mapa en línea no disponible: este es el mapa de la ciudad de la aplicación")
        // the city centre, with no pin of its own
        const map = app.findIn(view, "cityMap")
        verify(!map.hasMarker)
        fuzzyCompare(map.centerLatitude, Number(Orlavia.setting("cityLat")), 1e-6)
        // back online, the page shows once it reports its load
        Geo.networkUnreachable = false
        webView.reportLoad(true)
        view.startWV()
        tryCompare(webView.viewport, "x", 0)
    }

    // A link without a position: the city centre, no pin.
    function test_linkWithoutPosition() {
        app.start({ language: "pt_BR" })
        Fakes.webLoads = "never"
        const view = open("MapaWebView", { map: "https://www.google.com/maps/place/Museu+da+Cidade" }, 50)
        const map = app.findIn(view, "cityMap")
        verify(!map.hasMarker)
        fuzzyCompare(map.centerLongitude, Number(Orlavia.setting("cityLon")), 1e-6)
        shot("mapa_offline_sem_posicao.png")
    }

    function test_offlineScreenshots_data() {
        return [ { tag: "480x800", width: 480, height: 800 }, { tag: "720x1280", width: 720, height: 1280 } ]
    }
    function test_offlineScreenshots(data) {
        app.start({ width: data.width, height: data.height, language: "pt_BR" })
        Fakes.webLoads = "failed"
        const failed = open("MapaWebView", { title: "Museu da Cidade", map: museum }, 10)
        tryVerify(function () { return app.findIn(failed, "cityMap").ready })
        wait(100)
        shot("mapa_offline_" + data.tag + ".png")
    }

    function test_screenshots_data() {
        return [ { tag: "480x800", width: 480, height: 800 }, { tag: "720x1280", width: 720, height: 1280 } ]
    }
    function test_screenshots(data) {
        app.start({ width: data.width, height: data.height, language: "pt_BR" })
        const view = open("CicloviasMalhaView", { index: 0 })
        wait(300)
        shot("mapa_loading_" + data.tag + ".png")
        view.revealDelay = 10
        tryCompare(onlyWebView().viewport, "x", 0, 2000)
        shot("ciclovias_malha_" + data.tag + ".png")
        app.back()
        open("TaxiView")
        shot("taxi_" + data.tag + ".png")
    }
}
