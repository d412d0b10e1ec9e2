import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The six section menus: their entries in each language, their icons, what a tap opens and hands on.
TestCase {
    id: testCase
    name: "Menus"
    when: windowShown

    AppHarness { id: app; testCase: testCase }

    readonly property string icons: "../assets/img/icons/"
    readonly property string chevron: "../assets/img/icons/light/appbar.chevron.right.png"

    // A registered general map screen, as the map screen leaves it on the application object.
    property QtObject fakeMap: null
    Component {
        id: fakeMapScreen
        QtObject { property var webView }
    }

    function cleanup() {
        app.stop()
        if (fakeMap) {
            fakeMap.destroy()
            fakeMap = null
        }
    }

    function openMenu(screen, language, data) {
        app.start({ language: language })
        app.push(screen, data)
        app.waitForScreen(screen)
        tryVerify(function () { return app.find("row_0") !== null })
        return app.screen
    }

    // The row of an entry, scrolled into view (rows out of view are not made).
    function showRow(i) {
        const list = app.find("myList")
        list.positionViewAtIndex(i, ListView.Contain)
        list.forceLayout()
        const row = list.itemAtIndex(i)
        verify(row, "no row " + i)
        compare(row.objectName, "row_" + i)
        return row
    }

    function rowNames(count) {
        const names = []
        for (let i = 0; i < count; ++i)
            names.push(showRow(i).entry.name)
        return names
    }

    function test_entries_data() {
        return [
            { tag: "help pt", screen: "AjudaTuristasView", language: "pt_BR", size: 48,
              names: ["Informações Turísticas", "Telefones Úteis", "Frases Úteis", "Transportes",
                      "Conversor de Moedas", "Centros de Atendimento ao Turista"],
              icons: ["appbar.information.circle.png", "appbar.phone.png", "appbar.chat.png",
                      "appbar.transit.bus.png", "appbar.money.png", "appbar.cat.png"] },
            { tag: "city guide en", screen: "GuiaCidadeView", language: "en_US", size: 48,
              names: ["Valmira Attractions", "Themed Routes", "Guided Walking Tour", "City Map", "Bike Paths"],
              icons: ["icone_atrativos.png", "appbar.location.round.png", "appbar.map.gps.png",
                      "appbar.map.png", "appbar.bike.png"] },
            { tag: "photos es", screen: "FotosVideosListView", language: "es_ES", size: 48,
              names: ["Galería de Fotos", "Galería de Vídeos"],
              icons: ["appbar.image.gallery.png", "appbar.video.gallery.png"] },
            { tag: "transport en", screen: "TransportesView", language: "en_US", size: 48,
              background: "#1e222b",
              names: ["Bus Lines", "Airport Express Bus", "Metro", "Taxis"],
              icons: ["appbar.transit.bus.png", "appbar.transit.executive.bus.png", "appbar.train.png",
                      "appbar.transit.car.png"] },
            { tag: "tourist information es", screen: "InformacoesTuristicasView", language: "es_ES", size: 48,
              names: ["Aeropuerto", "Agencias de Viajes", "Alquiler de Coches", "Bares y Restaurantes",
                      "Casas de Cambio", "Centro de Convenciones", "Aerolíneas Internacionales",
                      "Aerolíneas Nacionales", "Embajadas", "Ferias y Mercadillos", "Guías de Turismo",
                      "Alojamiento", "Autobús de Dos Pisos", "Taxi Aéreo"],
              icons: "chevron" },
            { tag: "bike paths pt", screen: "CicloviasView", language: "pt_BR", size: 0, background: "#1e222b",
              names: ["Malha Cicloviária", "Ciclovias de Torvela (Centro)", "Aplicativo Pedalora"] }
        ]
    }
    function test_entries(data) {
        const view = openMenu(data.screen, data.language)
        const list = app.find("myList")
        compare(list.count, data.names.length)
        compare(list.currentIndex, -1, "no entry is selected before a tap")
        compare(view.itemList.length, data.names.length)
        compare(rowNames(data.names.length), data.names)
        for (let i = 0; i < data.names.length; ++i) {
            const entry = view.itemList[i]
            compare(entry.name, data.names[i])
            const picture = app.findIn(showRow(i), "icon")
            if (!data.icons) {
                compare(entry.icon, undefined, "bike-path entries have a name only")
                verify(!picture.visible)
                continue
            }
            const src = data.icons === "chevron" ? chevron : icons + data.icons[i]
            compare(entry.icon, { src: src, width: data.size, height: data.size })
            compare(picture.width, data.size)
            compare(picture.height, data.size)
            tryCompare(picture, "status", Image.Ready)
        }
        if (data.background)
            compare(String(view.backgroundColor), data.background)
    }

    // The tourist information menu reads the application's icon size once, as a whole number.
    function test_iconSizeReadAtCreation_data() {
        return [ { tag: "32", size: 32, expected: 32 }, { tag: "40.7", size: 40.7, expected: 40 },
                 { tag: "negative", size: -5, expected: 0 } ]
    }
    function test_iconSizeReadAtCreation(data) {
        app.start({ language: "pt_BR" })
        compare(Orlavia.iconSize, 48)
        Orlavia.iconSize = data.size
        app.push("InformacoesTuristicasView", { title: "x" })
        tryVerify(function () { return app.find("row_0") !== null })
        const view = app.screen
        compare(view.iconSize, data.expected)
        compare(view.itemList[0].icon.width, data.expected)
        compare(view.itemList[13].icon.height, data.expected)
        compare(app.findIn(showRow(0), "icon").width, data.expected)
        compare(app.findIn(showRow(13), "icon").height, data.expected)
        Orlavia.iconSize = 60
        compare(view.iconSize, data.expected, "a later change is not followed")
        compare(app.findIn(showRow(13), "icon").height, data.expected)
    }

    // What each entry opens and hands on, from the menu's own table (most targets are other areas).
    function test_screenDataOfEveryEntry_data() {
        const guideEntry = function (name, icon) {
            return { name: name, icon: { src: icons + icon, width: 48, height: 48 } }
        }
        return [
            { tag: "help 1", screen: "AjudaTuristasView", index: 1, target: "TelefonesUteisView",
              data: { index: 1, title: "Telefones Úteis" } },
            { tag: "help 2", screen: "AjudaTuristasView", index: 2, target: "FrasesUteisView",
              data: { index: 2, title: "Frases Úteis" } },
            { tag: "help 4", screen: "AjudaTuristasView", index: 4, target: "ConversorMoedas",
              data: { index: 4, title: "Conversor de Moedas" } },
            { tag: "help 5", screen: "AjudaTuristasView", index: 5, target: "CATs",
              data: { index: 5, title: "Centros de Atendimento ao Turista" } },
            { tag: "guide 0", screen: "GuiaCidadeView", index: 0, target: "AtrativosValmiraView",
              data: { index: 0, title: guideEntry("Atrativos de Valmira", "icone_atrativos.png") } },
            { tag: "guide 1", screen: "GuiaCidadeView", index: 1, target: "RoteirosView",
              data: { index: 1, title: guideEntry("Roteiros Temáticos", "appbar.location.round.png") } },
            { tag: "guide 2 without data", screen: "GuiaCidadeView", index: 2, target: "VisitaGuiadaView",
              data: undefined },
            { tag: "guide 3 default map", screen: "GuiaCidadeView", index: 3, target: "MapaWebView",
              data: { index: 3, title: guideEntry("Mapa da Cidade", "appbar.map.png") } },
            { tag: "photos 0", screen: "FotosVideosListView", index: 0, target: "FotosListView",
              data: { index: 0, title: "Galeria de Fotos" } },
            { tag: "photos 1", screen: "FotosVideosListView", index: 1, target: "VideosListView",
              data: { index: 1, title: "Galeria de Vídeos" } },
            { tag: "transport 0", screen: "TransportesView", index: 0, target: "LinhasOnibusView",
              data: { index: 0, title: "Linhas de Ônibus" } },
            { tag: "transport 1", screen: "TransportesView", index: 1, target: "OnibusExecutivoView",
              data: { index: 1, title: "Ônibus Executivo" } },
            { tag: "transport 2", screen: "TransportesView", index: 2, target: "MetroView",
              data: { index: 2, title: "Metrô" } },
            { tag: "transport 3", screen: "TransportesView", index: 3, target: "TaxiView",
              data: { index: 3, title: "Táxis" } },
            { tag: "information 1", screen: "InformacoesTuristicasView", index: 1, target: "AgenciasTurismoView",
              data: { title: "Agências de Turismo" } },
            { tag: "information 2", screen: "InformacoesTuristicasView", index: 2, target: "AluguelDeCarrosView",
              data: { title: "Aluguel de Carros" } },
            { tag: "information 3", screen: "InformacoesTuristicasView", index: 3,
              target: "BaresRestaurantesView", data: { title: "Bares e Restaurantes" } },
            { tag: "information 4", screen: "InformacoesTuristicasView", index: 4, target: "CasasCambioView",
              data: { title: "Casas de Câmbio" } },
            { tag: "information 6", screen: "InformacoesTuristicasView", index: 6, target: "CompanhiasAereasView",
              data: { title: "Companhias Aéreas Internacionais" } },
            { tag: "information 7", screen: "InformacoesTuristicasView", index: 7,
              target: "CompanhiasAereasNacionaisView", data: { title: "Companhias Aéreas Nacionais" } },
            { tag: "information 8", screen: "InformacoesTuristicasView", index: 8, target: "EmbaixadasView",
              data: { title: "Embaixadas" } },
            { tag: "information 9", screen: "InformacoesTuristicasView", index: 9, target: "FeirasView",
              data: { title: "Feiras" } },
            { tag: "information 10", screen: "InformacoesTuristicasView", index: 10, target: "GuiasTuristicosView",
              data: { title: "Guias de Turismo" } },
            { tag: "information 11", screen: "InformacoesTuristicasView", index: 11, target: "MeiosHospedagemView",
              data: { title: "Hospedagem" } },
            { tag: "information 13", screen: "InformacoesTuristicasView", index: 13, target: "TaxiAereoView",
              data: { title: "Táxi Aéreo" } },
            { tag: "bike 0 network", screen: "CicloviasView", index: 0, target: "CicloviasMalhaView",
              data: { index: 0 } },
            { tag: "bike 1 central area", screen: "CicloviasView", index: 1, target: "CicloviasMalhaView",
              data: { index: 1 } },
            { tag: "bike 2 app", screen: "CicloviasView", index: 2, target: "AppPedaloraView",
              data: { index: 2 } }
        ]
    }
    function test_screenDataOfEveryEntry(data) {
        const view = openMenu(data.screen, "pt_BR", { title: "x" })
        compare(view.targetOf(data.index), data.target)
        compare(view.screenDataFor(data.index), data.data)
    }

    // Taps that open screens of this area: the pushed screen gets the menu's screen data.
    function test_tapPushes_data() {
        return [
            { tag: "help → tourist information", screen: "AjudaTuristasView", row: 0,
              target: "InformacoesTuristicasView", data: { index: 0, title: "Tourist Information" },
              title: "Tourist Information" },
            { tag: "help → transport", screen: "AjudaTuristasView", row: 3, target: "TransportesView",
              data: { index: 3, title: "Getting Around" }, title: "Getting Around" },
            { tag: "information → airport", screen: "InformacoesTuristicasView", row: 0, target: "AeroportoView",
              data: { title: "Airport" }, title: "Airport" },
            { tag: "information → convention centre", screen: "InformacoesTuristicasView", row: 5,
              target: "CentroConvencoesView", data: { title: "Convention Centre" }, title: "Convention Centre" },
            { tag: "information → double decker", screen: "InformacoesTuristicasView", row: 12,
              target: "OnibusDoisAndaresView", data: { title: "Double-Decker Bus Tour" },
              title: "Double-Decker Bus Tour" },
            { tag: "city guide → bike paths", screen: "GuiaCidadeView", row: 4, target: "CicloviasView",
              data: { index: 4, title: { name: "Bike Paths",
                                         icon: { src: "../assets/img/icons/appbar.bike.png", width: 48, height: 48 } } },
              title: "Bike Paths" }
        ]
    }
    function test_tapPushes(data) {
        openMenu(data.screen, "en_US", { title: "x" })
        const depth = app.depth
        app.tap(showRow(data.row))
        const pushed = app.waitForScreen(data.target)
        compare(app.depth, depth + 1)
        compare(pushed.screenData, data.data)
        compare(app.find("titleDisplay").text, data.title)
    }

    // From the home screen, whose screen object travels as the screen data, a menu shows its own name.
    function test_titlesFromHome_data() {
        return [
            { tag: "city guide", tile: "tile_0", screen: "GuiaCidadeView", title: "Guía de la Ciudad" },
            { tag: "help", tile: "tile_1", screen: "AjudaTuristasView", title: "Ayuda al Turista" },
            { tag: "photos", tile: "tile_3", screen: "FotosVideosListView", title: "Fotos y Vídeos" }
        ]
    }
    function test_titlesFromHome(data) {
        app.start({ language: "es_ES" })
        tryVerify(function () { return app.find(data.tile) !== null })
        // The tile grid settles over its first frames: tap once it stands still.
        const tile = app.find(data.tile)
        let last = -1
        tryVerify(function () {
            const y = tile.mapToItem(null, 0, 0).y
            const still = y === last
            last = y
            app.settle()  // one frame later
            return still
        })
        app.tap(tile)
        app.waitForScreen(data.screen)
        compare(app.find("titleDisplay").text, data.title)
        compare(app.screen.title, data.title)
    }

    function test_tapOnNoEntryDoesNothing_data() {
        return [
            { tag: "help", screen: "AjudaTuristasView" },
            { tag: "city guide", screen: "GuiaCidadeView" },
            { tag: "photos", screen: "FotosVideosListView" },
            { tag: "transport", screen: "TransportesView" },
            { tag: "tourist information", screen: "InformacoesTuristicasView" },
            { tag: "bike paths", screen: "CicloviasView" }
        ]
    }
    function test_tapOnNoEntryDoesNothing(data) {
        const view = openMenu(data.screen, "pt_BR", { index: 4, title: "x" })
        const depth = app.depth
        view.menuClick(-1)
        view.menuClick(view.itemList.length)
        compare(app.depth, depth)
        compare(app.screen, view)
        // A tap on the list below the last row selects no entry.
        const list = app.find("myList")
        if (list.contentHeight < list.height - 40) {
            mouseClick(list, list.width / 2, list.height - 10)
            app.settle()
            compare(app.depth, depth)
            compare(app.screenName, data.screen)
        }
        compare(Fakes.openedUrls.length, 0)
    }

    function registerFakeMap() {
        fakeMap = fakeMapScreen.createObject(testCase)
        fakeMap.webView = Orlavia.createWebView(fakeMap)
        fakeMap.webView.attach()
        Orlavia.mapaView = fakeMap
        compare(Fakes.liveWebViews.length, 1)
    }

    function test_cityGuideDisposesTheMapWhenCreated() {
        app.start({ language: "pt_BR" })
        registerFakeMap()
        app.push("GuiaCidadeView")
        app.waitForScreen("GuiaCidadeView")
        verify(Fakes.webViews[0].disposed)
        compare(Fakes.liveWebViews.length, 0)
        compare(Orlavia.mapaView, null)
        compare(fakeMap.webView, null)
    }

    // Back from a screen above the city guide: the guide is created anew and removes the map then.
    function test_cityGuideDisposesTheMapOnReturn() {
        openMenu("GuiaCidadeView", "pt_BR")
        app.tap(showRow(4))
        app.waitForScreen("CicloviasView")
        registerFakeMap()
        app.back()
        app.waitForScreen("GuiaCidadeView")
        verify(Fakes.webViews[0].disposed)
        compare(Orlavia.mapaView, null)
        compare(app.find("myList").count, 5)
    }

    // Menus rebuild their entries in the locale of the moment.
    function test_entriesFollowLanguageChange() {
        openMenu("TransportesView", "pt_BR", { index: 3, title: "Transportes" })
        compare(showRow(3).entry.name, "Táxis")
        app.tap("languageButton")
        app.waitForScreen("LanguagesView")
        app.chooseLanguage("en_US")
        app.push("TransportesView", { index: 3, title: "Getting Around" })
        tryVerify(function () { return app.find("row_1") !== null })
        compare(showRow(1).entry.name, "Airport Express Bus")
    }

    // While the tourist information menu is read, the screens of its entries are got ready off
    // stage, with nothing a visitor could notice (no screen pushed, no map, sound, location watch or
    // dialler, no QML warning), and an entry tapped then opens as before. The other menus, whose
    // entries open maps, recordings and the network, get nothing ready.
    function test_menusGetTheirEntriesReadyUnseen_data() {
        return [
            { tag: "tourist information", screen: "InformacoesTuristicasView", data: { title: "Informações" },
              prepares: true },
            { tag: "city guide", screen: "GuiaCidadeView", data: { index: 0, title: { name: "Guia" } } },
            { tag: "help for tourists", screen: "AjudaTuristasView" },
            { tag: "transport", screen: "TransportesView" },
            { tag: "photos and videos", screen: "FotosVideosListView" },
            { tag: "bus", screen: "LinhasOnibusView" }
        ]
    }
    function test_menusGetTheirEntriesReadyUnseen(data) {
        Fakes.watchQmlWarnings()
        const menu = openMenu(data.screen, "pt_BR", data.data)
        const warnings = Fakes.qmlWarningCount()
        const depth = app.depth
        compare(menu.prepareEntries, !!data.prepares)
        if (data.prepares)
            tryVerify(function () { return menu.preparedEntries === menu.table.length }, 5000)
        app.settle()
        if (!data.prepares)
            compare(menu.preparedEntries, 0)
        compare(app.depth, depth)
        compare(app.screen, menu)
        compare(Fakes.liveWebViews.length, 0)
        compare(Fakes.webViews.length, 0)
        compare(Fakes.playedSounds.length, 0)
        compare(Fakes.activeLocationSources, 0)
        compare(Fakes.openedUrls.length, 0)
        compare(Fakes.qmlWarningCount(), warnings, Fakes.qmlWarnings().join("\n"))
        app.tap(showRow(0))
        tryVerify(function () { return app.screenName === menu.targetOf(0) })
    }

    // An entry got ready while the menu was read opens with its rows laid out at once: the screen
    // made off stage is the one shown, and its list is not read anew. Its texts take the font
    // buttons' sizes once shown (off stage they keep theirs). Back on the menu, the entry opens
    // again.
    function test_preparedEntryOpensWithItsRows_data() {
        return [
            { tag: "agencies", row: 1, screen: "AgenciasTurismoView", list: "myList", count: 100 },
            { tag: "air taxis", row: 13, screen: "TaxiAereoView", list: "myList", count: 3 },
            { tag: "airlines", row: 6, screen: "CompanhiasAereasView", list: "conteudo", count: 10 }
        ]
    }
    function test_preparedEntryOpensWithItsRows(data) {
        let menu = openMenu("InformacoesTuristicasView", "pt_BR", { title: "Informações" })
        tryVerify(function () { return menu.preparedEntries === menu.table.length }, 5000)
        app.settle()
        Orlavia.adjustFontSize(2)
        const titleSize = Orlavia.styles.titulo
        app.tap(showRow(data.row))
        compare(app.screenName, data.screen)
        const list = app.findIn(app.screen, data.list)
        const rows = list.count !== undefined ? list.count : list.children.length
        verify(rows >= data.count, "records in the list on the push: " + rows)
        const title = app.findIn(list, "titulo")
        verify(title, "rows laid out on the push")
        compare(title.font.pixelSize, titleSize)
        const request = app.findIn(app.screen, "xmlData")
        compare(request.status, CatalogueRequest.Ready)
        const first = title.text
        verify(first !== "")
        app.settle()
        compare(app.findIn(list, "titulo").text, first)
        if (list.count === undefined)
            compare(list.children.length, rows, "each airline once")
        Orlavia.adjustFontSize(-2)
        compare(app.findIn(list, "titulo").font.pixelSize, titleSize - 2)

        app.back()
        compare(app.screenName, "InformacoesTuristicasView")
        app.tap(showRow(data.row))
        compare(app.screenName, data.screen)
        tryVerify(function () { return app.findIn(app.screen, "titulo") !== null }, 5000)
    }

    function test_screenshots_data() {
        return [
            { tag: "480x800", width: 480, height: 800 },
            { tag: "720x1280", width: 720, height: 1280 }
        ]
    }
    function test_screenshots(data) {
        const menus = [
            { screen: "AjudaTuristasView", language: "pt_BR" },
            { screen: "GuiaCidadeView", language: "pt_BR" },
            { screen: "FotosVideosListView", language: "en_US" },
            { screen: "TransportesView", language: "pt_BR", title: "Transportes" },
            { screen: "InformacoesTuristicasView", language: "pt_BR", title: "Informações Turísticas" },
            { screen: "CicloviasView", language: "es_ES", title: { name: "Ciclovías" } }
        ]
        for (const m of menus) {
            app.start({ width: data.width, height: data.height, language: m.language })
            app.push(m.screen, m.title ? { index: 0, title: m.title } : undefined)
            tryVerify(function () { return app.find("row_0") !== null })
            app.grab(Fakes.shotsDir + "/" + m.screen + "_" + data.tag + ".png")
        }
    }
}
