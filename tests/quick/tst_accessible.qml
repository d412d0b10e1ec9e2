import QtQuick
import QtQuick.Controls
import QtTest
import Orlavia
import OrlaviaTest

// Every control a visitor can tap, on every screen of the app and on its overlays, tells a screen
// reader what it is: an accessible role and a name (its text, or a name in the visitor's language
// for a picture); and a screen reader's press action on it does what a tap does.
TestCase {
    id: testCase
    name: "Accessible"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    Component { id: dialogComponent; ConfirmationDialogSkin { message: "Ligar?" } }

    // The screen's list, once its catalogue has filled it (a screen without a list: at once).
    function waitForContent(screen) {
        const list = app.findIn(screen, "myList")
        if (list)
            tryVerify(function() { return list.count > 0 }, 5000, app.screenName + " has rows")
        waitForRendering(app.window.contentItem, 100)
        return list
    }

    function test_everyScreen_data() {
        return [
            { tag: "AjudaTuristasView", data: { index: 1, title: "Ajuda" } },
            { tag: "GuiaCidadeView" },
            { tag: "InformacoesTuristicasView", data: { title: "Informações" } },
            { tag: "TransportesView", data: { index: 3, title: "Transportes" } },
            { tag: "FotosVideosListView", data: { index: 3, title: "Fotos" } },
            { tag: "CicloviasView", data: { index: 4 } },
            { tag: "AtrativosValmiraView", data: { index: 0, title: { name: "Atrativos" } },
              opens: "AtrativosValmiraItemView" },
            { tag: "RoteirosView", data: { index: 1 }, opens: "RoteirosListView", then: "RoteirosItemView" },
            { tag: "MapaWebView" },
            { tag: "CicloviasMalhaView", data: { index: 0 } },
            { tag: "TaxiView", data: { index: 3, title: "Táxis" } },
            { tag: "AppPedaloraView", data: { index: 2 } },
            { tag: "AeroportoView", data: { title: "Aeroporto" } },
            { tag: "CentroConvencoesView", data: { title: "Centro de Convenções" } },
            { tag: "OnibusDoisAndaresView", data: { title: "Ônibus" } },
            { tag: "AgenciasTurismoView", data: { title: "Agências" } },
            { tag: "BaresRestaurantesView", data: { title: "Bares" } },
            { tag: "CasasCambioView", data: { title: "Câmbio" } },
            { tag: "EmbaixadasView", data: { title: "Embaixadas" } },
            { tag: "FeirasView", data: { title: "Feiras" } },
            { tag: "GuiasTuristicosView", data: { title: "Guias" } },
            { tag: "TaxiAereoView", data: { title: "Táxi Aéreo" } },
            { tag: "CompanhiasAereasView", data: { title: "Companhias" } },
            { tag: "CompanhiasAereasNacionaisView", data: { title: "Companhias" } },
            { tag: "MeiosHospedagemView", data: { title: "Hospedagem" }, opens: "MeiosHospedagemItemView" },
            { tag: "AluguelDeCarrosView", data: { title: "Aluguel" }, opens: "AluguelDeCarrosItemView" },
            { tag: "TelefonesUteisView" },
            { tag: "FrasesUteisView" },
            { tag: "CATs" },
            { tag: "ConversorMoedas" },
            { tag: "CurrenciesView", data: { id: 0 } },
            { tag: "LinhasOnibusView" },
            { tag: "OnibusExecutivoView" },
            { tag: "MetroView" }
        ]
    }
    function test_everyScreen(data) {
        app.start({ language: "en_US" })
        app.push(data.tag, data.data)
        waitForContent(app.waitForScreen(data.tag))
        app.checkAccessible()
        for (const next of [data.opens, data.then]) {
            if (!next)
                break
            // The first row of the list opens the next screen: the way back to it too, since its
            // screen data may hold the list's records.
            const open = function() {
                const rows = waitForContent(app.screen)
                verify(rows, data.tag + " has a list to open " + next)
                rows.positionViewAtIndex(0, ListView.Beginning)
                app.tap(rows.itemAtIndex(0))
                waitForContent(app.waitForScreen(next))
            }
            open()
            app.checkAccessible(next, open)
        }
    }

    // The popup of a phrase, over the phrasebook.
    function test_phrasePopup() {
        app.start({ language: "en_US" })
        const open = function() {
            waitForContent(app.push("FrasesUteisView"))
            app.tap("row_0")
            tryVerify(function() { return app.find("phrasePopup") !== null && app.find("phrasePopup").visible })
        }
        open()
        app.checkAccessible("the phrase popup", open)
    }

    // The rows of the video list, from a feed of the test's own.
    LocalHttpServer { id: server }
    function test_videoRows() {
        server.answer("/feeds/api/users/Sorvelo/uploads", { body: JSON.stringify({ data: { items: [
            { id: "a", title: "Sabores", player: { mobile: "https://m.video.example/watch?v=a" } },
            { id: "b", title: "Cores", player: { mobile: "https://m.video.example/watch?v=b" } }
        ] } }) })
        app.start({ language: "es_ES", settings: { videoHost: server.origin } })
        app.push("VideosListView", { index: 1 })
        tryVerify(function() { return app.find("row_1") !== null })
        app.checkAccessible()
    }

    function openMenu() {
        app.tap("menuIcon")
        tryVerify(function() { return app.find("application").x === app.screen.menuWidth })
    }
    function test_languageAndHomeWithItsMenu() {
        app.start()
        app.checkAccessible()
        app.chooseLanguage("es_ES")
        app.checkAccessible()
        openMenu()
        app.checkAccessible("the side menu", function() {
            app.push("HomeView")
            openMenu()
        })
    }

    // The action bar with the font buttons, on a screen wide enough to show them.
    function test_actionBarOnAWideScreen() {
        app.start({ width: 720, height: 1280, language: "pt_BR" })
        app.push("GuiaCidadeView")
        app.waitForScreen("GuiaCidadeView")
        verify(app.find("increaseFont").visible)
        app.checkAccessible()
        compare(app.find("increaseFont").Accessible.name, "Aumentar o texto")
        compare(app.find("leftIcon").Accessible.name, "Voltar")
        compare(app.find("languageButton").Accessible.name, "Escolher o idioma")
    }

    function test_searchWithResults() {
        app.start({ language: "pt_BR" })
        app.tap("bt_busca")
        const ready = function() {
            const view = app.waitForScreen("BuscaView")
            tryVerify(function() { return app.findIn(view, "busca").ready }, 10000, "the index is built")
        }
        ready()
        app.checkAccessible("the search", function() { app.push("BuscaView"); ready() })
        const search = function() {
            ready()
            app.find("searchField").text = "museu"
            tryVerify(function() { return app.find("myList").count > 0 }, 5000)
        }
        search()
        app.checkAccessible("the results", function() { app.push("BuscaView"); search() })
    }

    // The last stop of the tour, opened from the stop list on top, brought to a phase: 0 on the
    // way, 1 approaching, 2 arrived, 3 checked in, 4 finished.
    function openLastStop(phase) {
        const list = app.waitForScreen("VisitaGuiadaListView")
        tryVerify(function() { return list.built })
        Orlavia.step = 4
        app.push("VisitaGuiadaItemView", { place: list.places[4], geo: list.geo })
        app.waitForScreen("VisitaGuiadaItemView")
        const c = TourGeo.coordPlaces[4]
        if (phase >= 1) {
            Fakes.sendPosition(c.latitude + 0.002, c.longitude, 10)
            Fakes.sendPosition(c.latitude + 0.002, c.longitude, 10)
        }
        if (phase >= 2)
            Fakes.sendPosition(c.latitude, c.longitude, 10)
        if (phase >= 3)
            app.screen.placeCheckIn()
        if (phase >= 4)
            app.tap("end_tour")
    }
    function test_tourInEveryPhase() {
        app.start({ language: "pt_BR" })
        app.push("VisitaGuiadaView")
        app.waitForScreen("VisitaGuiadaView")
        app.checkAccessible()
        app.tap("bt_start_tour")
        const list = app.waitForScreen("VisitaGuiadaListView")
        tryVerify(function() { return list.built })
        app.checkAccessible()
        for (let phase = 0; phase <= 4; ++phase) {
            if (phase > 0)
                Orlavia.pop()
            openLastStop(phase)
            app.checkAccessible("the last stop in phase " + phase, function() { testCase.openLastStop(phase) })
        }
    }

    function openDialog() {
        const dialog = dialogComponent.createObject(app.screen)
        dialog.open()
        tryCompare(dialog, "opened", true)
    }
    function test_callOverlayAndDialog() {
        app.start({ language: "en_US" })
        Orlavia.discar("+55 61 3325-5000")
        app.checkAccessible("the call overlay", function() {
            app.push("HomeView")
            Orlavia.discar("+55 61 3325-5000")
        })
        Orlavia.closePopup()
        openDialog()
        app.checkAccessible("a dialog", function() { app.push("HomeView"); openDialog() })
    }

    // The check itself finds a control without a name, and takes a marked one as deliberate.
    Component {
        id: unnamedControls
        Item {
            width: 100
            height: 100
            MouseArea { objectName: "bare"; anchors.fill: parent }
            MouseArea { objectName: "named"; anchors.fill: parent; Accessible.role: Accessible.Button; Accessible.name: "Ok" }
            MouseArea { objectName: "nameless"; anchors.fill: parent; Accessible.role: Accessible.Button }
            MouseArea { objectName: "ignored"; anchors.fill: parent; Accessible.ignored: true }
            MouseArea { objectName: "hidden"; anchors.fill: parent; visible: false }
            MouseArea { objectName: "disabled"; anchors.fill: parent; enabled: false }
            Item {
                width: 10
                height: 10
                TapHandler { objectName: "tap" }
            }
            Item {
                width: 10
                height: 10
                Accessible.role: Accessible.Button
                Accessible.name: "Tap"
                TapHandler { objectName: "namedTap" }
            }
            AppButton { objectName: "captioned"; text: "Go" }
            AppButton { objectName: "uncaptioned" }
        }
    }
    Component {
        id: popupWithABareArea
        Popup {
            width: 100
            height: 100
            contentItem: Item { MouseArea { objectName: "inPopup"; anchors.fill: parent } }
        }
    }
    function test_checkLooksIntoOpenPopups() {
        app.start({ language: "pt_BR" })
        const popup = createTemporaryObject(popupWithABareArea, app.screen)
        compare(Fakes.unnamedControls(app.window), [])
        popup.open()
        tryCompare(popup, "opened", true)
        const found = Fakes.unnamedControls(app.window)
        compare(found.length, 1)
        verify(found[0].indexOf("'inPopup'") > 0, found[0])
    }

    function test_checkFindsUnnamedControls() {
        app.start({ language: "pt_BR" })
        const item = createTemporaryObject(unnamedControls, app.screen)
        const found = Fakes.unnamedControls(item).map(function(s) { return s.split(" ")[1] })
        compare(found.sort(), ["''", "'bare'", "'nameless'", "'tap'"])
        // and so in the whole window
        compare(Fakes.unnamedControls(app.window).length, 4)
    }
}
