import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// No Portuguese left on English and Spanish screens: every screen of the app (and the phases of a
// tour stop), opened in en_US and es_ES, shows no word of a short list of words that only
// Portuguese has and that no place of the city is named with. The phrasebook is left out: its
// Portuguese phrases are what it teaches.
TestCase {
    id: testCase
    name: "Translated"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    // Whole words (any case), and the hours as the catalogues write them ("9h", "16h30").
    readonly property var portugueseWords: ["às", "não", "você", "terça", "Distância", "Próxima", "Atração",
        "Atendimento", "Endereço", "Passeio", "Obrigado", "Inglês", "Francês", "Japonês", "Alemão", "Espanhol",
        "Conheça", "Preço", "Crianças", "Horário", "Horários", "localização", "Buscando",
        "segunda a sexta", "todos os dias", "Próximo", "Voltar", "metros", "excursão", "atrativos"]
    function portugueseIn(text) {
        const found = []
        for (const word of portugueseWords) {
            // "metros" is Spanish too
            if (word === "metros" && Orlavia.locale === "es_ES")
                continue
            const re = new RegExp("(^|[^A-Za-zÀ-ÿ])" + word + "($|[^A-Za-zÀ-ÿ])", "i")
            if (re.test(text))
                found.push(word)
        }
        if (/(^|[^A-Za-zÀ-ÿ0-9])[0-9]{1,2}h([0-9]{2})?($|[^A-Za-zÀ-ÿ0-9])/.test(text))
            found.push("hours as 9h")
        return found
    }
    function checkTexts(where) {
        const leftovers = []
        for (const text of Fakes.visibleTexts(app.window)) {
            const words = portugueseIn(text)
            if (words.length > 0)
                leftovers.push(words.join("/") + " in \"" + text.slice(0, 120) + "\"")
        }
        compare(leftovers, [], Orlavia.locale + " " + where)
    }

    function waitForContent(screen, noRows) {
        const list = app.findIn(screen, "myList")
        if (list && !noRows)
            tryVerify(function() { return list.count > 0 }, 5000, app.screenName + " has rows")
        waitForRendering(app.window.contentItem, 100)
        return list
    }

    readonly property var screens: [
        { tag: "HomeView" },
        { tag: "AjudaTuristasView", data: { index: 1 } },
        { tag: "GuiaCidadeView" },
        { tag: "InformacoesTuristicasView" },
        { tag: "TransportesView", data: { index: 3 } },
        { tag: "FotosVideosListView", data: { index: 3 } },
        { tag: "CicloviasView", data: { index: 4 } },
        { tag: "AtrativosValmiraView", data: { index: 0 }, opens: "AtrativosValmiraItemView" },
        { tag: "RoteirosView", data: { index: 1 }, opens: "RoteirosListView", then: "RoteirosItemView" },
        { tag: "TaxiView", data: { index: 3 } },
        { tag: "AppPedaloraView", data: { index: 2 } },
        { tag: "AeroportoView" },
        { tag: "CentroConvencoesView" },
        { tag: "OnibusDoisAndaresView" },
        { tag: "AgenciasTurismoView" },
        { tag: "BaresRestaurantesView" },
        { tag: "CasasCambioView" },
        { tag: "EmbaixadasView" },
        { tag: "FeirasView" },
        { tag: "GuiasTuristicosView" },
        { tag: "TaxiAereoView" },
        { tag: "CompanhiasAereasView" },
        { tag: "CompanhiasAereasNacionaisView" },
        { tag: "MeiosHospedagemView", opens: "MeiosHospedagemItemView" },
        { tag: "AluguelDeCarrosView", opens: "AluguelDeCarrosItemView" },
        { tag: "TelefonesUteisView" },
        { tag: "CATs" },
        { tag: "ConversorMoedas" },
        { tag: "CurrenciesView", data: { id: 0 } },
        { tag: "LinhasOnibusView", data: { index: 0 } },
        { tag: "LinhasOnibusTypeSelectionView", noRows: true },
        { tag: "FavoritosView", noRows: true },
        { tag: "LinhasOnibusItemView" },
        { tag: "LinhasOnibusViewAll", data: { id: 1 } },
        { tag: "OnibusExecutivoView", data: { index: 1 } },
        { tag: "MetroView", data: { index: 2 } },
        { tag: "NoticiasCategoriasView" },
        { tag: "VisitaGuiadaView" },
        { tag: "VisitaGuiadaListView" },
        { tag: "LanguagesView" }
    ]
    function test_everyScreen_data() {
        const rows = []
        for (const language of ["en_US", "es_ES"])
            for (const s of screens)
                rows.push({ tag: s.tag + " " + language, screen: s.tag, data: s.data, opens: s.opens,
                            then: s.then, noRows: s.noRows, language: language })
        return rows
    }
    function test_everyScreen(data) {
        app.start({ language: data.language })
        app.push(data.screen, data.data)
        waitForContent(app.waitForScreen(data.screen), data.noRows)
        checkTexts(data.screen)
        for (const next of [data.opens, data.then]) {
            if (!next)
                break
            const rows = waitForContent(app.screen)
            rows.positionViewAtIndex(0, ListView.Beginning)
            app.tap(rows.itemAtIndex(0))
            waitForContent(app.waitForScreen(next))
            checkTexts(next)
        }
    }

    // Every screen of the table but the phrasebook's is in the table, or in the tests below.
    function test_tableCoversTheViews() {
        const covered = screens.map(function(s) { return s.tag }).concat(
                    ["AtrativosValmiraItemView", "RoteirosListView", "RoteirosItemView", "MeiosHospedagemItemView",
                     "AluguelDeCarrosItemView", "VisitaGuiadaItemView", "BuscaView", "LeftPaneMenu"])
        // online or map screens without content of their own, and the phrasebook (see above)
        const apart = ["FrasesUteisView", "MapaCidadeView", "MapaWebView", "CicloviasMalhaView", "PertoDeMimView",
                       "ContentView", "NoticiasListView", "NoticiasItemView", "DuranteACopaCategoriasView",
                       "FotosListView", "FotosItemView", "VideosListView", "LinhasOnibusSubItemView"]
        const missing = Fakes.viewNames().filter(function(v) {
            return covered.indexOf(v) < 0 && apart.indexOf(v) < 0
        })
        compare(missing, [])
    }

    // A tour stop in each of its phases, and without a location.
    function test_tourStop_data() {
        return [ { tag: "en_US", language: "en_US" }, { tag: "es_ES", language: "es_ES" } ]
    }
    function test_tourStop(data) {
        app.start({ language: data.language, timerScale: 0.002 })
        const list = app.push("VisitaGuiadaListView")
        tryVerify(function() { return list.built })
        Orlavia.step = 4
        app.push("VisitaGuiadaItemView", { place: list.places[4], geo: list.geo })
        app.waitForScreen("VisitaGuiadaItemView")
        tryVerify(function() { return app.find("place_here").visible }, 5000)
        checkTexts("a stop without a location")
        const c = TourGeo.coordPlaces[4]
        Fakes.sendPosition(c.latitude + 0.002, c.longitude, 10)
        Fakes.sendPosition(c.latitude + 0.002, c.longitude, 10)
        checkTexts("a stop approached")
        Fakes.sendPosition(c.latitude, c.longitude, 10)
        checkTexts("a stop arrived at")
        app.screen.placeCheckIn()
        checkTexts("a stop checked in")
        app.tap("end_tour")
        checkTexts("the tour's end")
    }

    function test_searchAndMenu_data() {
        return [ { tag: "en_US", language: "en_US", query: "museum" }, { tag: "es_ES", language: "es_ES", query: "museo" } ]
    }
    function test_searchAndMenu(data) {
        app.start({ language: data.language })
        app.tap("menuIcon")
        tryVerify(function() { return app.find("application").x === app.screen.menuWidth })
        checkTexts("the side menu")
        const view = app.push("BuscaView")
        tryVerify(function() { return app.findIn(view, "busca").ready }, 10000)
        app.find("searchField").text = data.query
        tryVerify(function() { return app.find("myList").count > 0 }, 5000)
        waitForRendering(app.window.contentItem, 100)
        checkTexts("the search")
    }
}
