import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The themed routes: the ten themes, a theme's list and the route page.
TestCase {
    id: testCase
    name: "Routes"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    // A screenshot in the shots folder; the window is asked for a frame so the grab need not wait.
    function shot(name) {
        app.window.update()
        app.grab(Fakes.shotsDir + "/" + name)
    }

    readonly property string fixture: Fakes.fixturesDir + "/cityguide/"
    readonly property var sectionNames: ["atrativos", "itinerario", "endereco", "bairro", "telefone", "horario",
                                         "valor", "site", "email", "obs", "transporte"]
    readonly property var files: ["dao/roteiroArquitetonico.xml", "dao/roteiroArte.xml", "dao/roteiroCivico.xml",
        "dao/roteiroDiversao.xml", "dao/roteiroEcologico.xml", "dao/roteiroEsporte.xml",
        "dao/roteiroGastronomico.xml", "dao/roteiroJuridico.xml", "dao/roteiroReligioso.xml", "dao/roteiroRural.xml"]

    function titlesOf(myList) {
        const model = myList.model
        const titles = []
        for (let i = 0; model && i < model.count; ++i)
            titles.push(model.get(i).titulo)
        return titles
    }

    function rowOf(myList, index) {
        myList.forceLayout()
        myList.positionViewAtIndex(index, ListView.Contain)
        const row = myList.itemAtIndex(index)
        verify(row, "row " + index)
        return row
    }

    function openList(file, options) {
        app.start(options || { language: "pt_BR", packageRoot: fixture })
        const list = app.push("RoteirosListView", { sectionTitle: "Roteiro", xmlFile: file })
        return app.findIn(list, "myList")
    }

    // Taps the entry with this title; the route page is on top when this returns, its photo maybe
    // still loading.
    function tapEntry(file, title, options) {
        const myList = openList(file, options)
        tryVerify(function () { return myList.count > 0 })
        const index = titlesOf(myList).indexOf(title)
        verify(index >= 0, "no entry " + title)
        app.tap(rowOf(myList, index))
        compare(app.screenName, "RoteirosItemView")
        return app.screen
    }

    function openEntry(file, title, options) {
        const page = tapEntry(file, title, options)
        tryVerify(function () { return page.shown }, 3000, "the page shows")
        return page
    }

    function test_themesInOrder_data() {
        return [
            { tag: "pt_BR", language: "pt_BR", first: "Roteiro Arquitetônico", eighth: "Roteiro Jurídico", last: "Roteiro Rural" },
            { tag: "en_US", language: "en_US", first: "Architecture Route", eighth: "Law & Justice Route", last: "Countryside Route" }
        ]
    }
    function test_themesInOrder(data) {
        app.start({ language: data.language })
        const myList = app.findIn(app.push("RoteirosView", { index: 1 }), "myList")
        compare(myList.count, 10)
        compare(myList.model[0], data.first)
        compare(myList.model[7], data.eighth)
        compare(myList.model[9], data.last)
        compare(app.findIn(myList.itemAtIndex(0), "label").text, data.first)
    }

    function test_themeOpensItsFile_data() {
        return [0, 3, 6, 7, 9].map(function (i) { return { tag: String(i), index: i } })
    }
    function test_themeOpensItsFile(data) {
        app.start({ language: "pt_BR" })
        const myList = app.findIn(app.push("RoteirosView"), "myList")
        const caption = myList.model[data.index]
        app.tap(rowOf(myList, data.index))
        const list = app.waitForScreen("RoteirosListView")
        compare(list.screenData.sectionTitle, caption)
        compare(list.screenData.xmlFile, files[data.index])
        compare(app.findIn(list, "xmlData").url, files[data.index])
        compare(app.find("titleDisplay").text, caption)
    }

    function test_listOrder_data() {
        return [
            { tag: "sorted by name", file: "dao/roteiroArte.xml",
              titles: ["Ateliê Aberto", "Circuito das Galerias", "Teatro Municipal Rosa Amaral"] },
            { tag: "leisure in file order", file: "dao/roteiroDiversao.xml",
              titles: ["Parque da Cidade Dona Lúcia", "Beira-Lago ao Entardecer", "Aquário do Lago"] },
            { tag: "single gastronomic item", file: "dao/roteiroGastronomico.xml", titles: ["Sabores do Planalto"] },
            { tag: "legal route", file: "dao/roteiroJuridico.xml", titles: ["Palácio da Justiça"] },
            { tag: "missing file", file: "dao/roteiroRural.xml", titles: [] },
            { tag: "not well-formed", file: "dao/roteiroArte.xml", root: "broken/", titles: [] },
            { tag: "empty root", file: "dao/roteiroArte.xml", root: "empty/", titles: [] },
            { tag: "no record in English", file: "dao/roteiroArte.xml", language: "en_US", titles: [] }
        ]
    }
    function test_listOrder(data) {
        const myList = openList(data.file, { language: data.language || "pt_BR", packageRoot: fixture + (data.root || "") })
        // The file is read off the interface thread: wait for the rows where rows are due.
        if (data.titles.length > 0)
            tryCompare(myList, "count", data.titles.length)
        else
            app.settle()
        compare(myList.count, data.titles.length)
        compare(titlesOf(myList), data.titles)
    }

    function test_listWithoutScreenDataRequestsNothing() {
        app.start({ language: "pt_BR", packageRoot: fixture })
        const list = app.push("RoteirosListView")
        const reads = Qt.createQmlObject("import QtTest; SignalSpy { signalName: 'result' }", testCase)
        reads.target = app.findIn(list, "xmlData")
        app.settle()
        compare(reads.count, 0)
        compare(app.findIn(list, "myList").count, 0)
        reads.destroy()
    }

    function test_sectionsOfFilledFieldsOnly_data() {
        return [
            { tag: "venue", file: "dao/roteiroArte.xml", title: "Teatro Municipal Rosa Amaral",
              shown: ["endereco", "bairro", "telefone", "horario", "valor", "site", "email", "transporte"] },
            { tag: "itinerary", file: "dao/roteiroArte.xml", title: "Circuito das Galerias", shown: ["itinerario", "obs"] },
            { tag: "workshop", file: "dao/roteiroArte.xml", title: "Ateliê Aberto",
              shown: ["atrativos", "endereco", "bairro", "telefone", "site"] },
            { tag: "gastronomic", file: "dao/roteiroGastronomico.xml", title: "Sabores do Planalto", shown: ["itinerario"] }
        ]
    }
    function test_sectionsOfFilledFieldsOnly(data) {
        const page = openEntry(data.file, data.title)
        const conteudo = app.findIn(page, "conteudo")
        for (const name of sectionNames) {
            const section = app.findIn(conteudo, name)
            verify(section, name)
            compare(section.visible, data.shown.indexOf(name) >= 0, name)
        }
        compare(app.findIn(page, "titulo").text, data.title)
        compare(app.find("titleDisplay").text, data.title)
    }

    // Only the loading group shows until the photo has loaded; then the text fills the screen.
    function test_loadingUntilThePhotoLoads() {
        const page = tapEntry("dao/roteiroArte.xml", "Circuito das Galerias", { language: "pt_BR", packageRoot: fixture, width: 480 })
        const container = app.findIn(page, "container")
        const loading = app.findIn(page, "loading")
        const photo = app.findIn(page, "imageContainer")
        compare(photo.status, Image.Loading)
        compare(container.width, 0)
        compare(container.height, 0)
        verify(loading.visible)
        tryCompare(photo, "status", Image.Ready)
        verify(!loading.visible)
        compare(container.width, page.width)
        compare(container.height, page.height)
        compare(photo.width, 480)
        compare(photo.height, 320)  // 600 x 400
        const paragraphs = app.findIn(page, "descricao")
        compare(paragraphs.count, 2)
    }

    function test_withoutPhotoShownAtOnce() {
        const page = tapEntry("dao/roteiroArte.xml", "Teatro Municipal Rosa Amaral")
        verify(page.shown)
        verify(!app.findIn(page, "loading").visible)
        compare(app.findIn(page, "container").width, page.width)
        compare(app.findIn(page, "photoFrame").height, 0)
    }

    // A photo that cannot be loaded is left out and the text shows all the same.
    function test_photoThatFailsShowsTheText() {
        const page = openEntry("dao/roteiroDiversao.xml", "Parque da Cidade Dona Lúcia")
        compare(app.findIn(page, "imageContainer").status, Image.Error)
        compare(app.findIn(page, "photoFrame").height, 0)
        compare(app.findIn(page, "container").height, page.height)
    }

    function test_phoneSectionDialsTheDialForm() {
        const page = openEntry("dao/roteiroArte.xml", "Teatro Municipal Rosa Amaral")
        const section = app.findIn(page, "telefone")
        compare(app.findIn(section, "telefoneLabel").text, "(61) 3325-6100 / 3325-6101")
        app.tap(section, 20, 10)
        verify(Orlavia.callOverlay)
        app.tap("greenAreaOK")
        compare(Fakes.lastUrl, "tel:+55 61 3325-6100")
    }

    function test_phoneWithoutDialFormOffersNoCall() {
        const page = openEntry("dao/roteiroArte.xml", "Ateliê Aberto")
        app.tap(app.findIn(page, "telefone"))
        compare(Orlavia.callOverlay, null)
    }

    function test_siteLink_data() {
        return [
            { tag: "without scheme", title: "Teatro Municipal Rosa Amaral", url: "http://www.teatrorosaamaral.example" },
            { tag: "with http://", title: "Ateliê Aberto", url: "http://www.atelieaberto.example" }
        ]
    }
    function test_siteLink(data) {
        const page = openEntry("dao/roteiroArte.xml", data.title)
        const link = app.findIn(page, "siteLink")
        const scroller = app.findIn(page, "container")
        scroller.contentY = Math.max(0, Math.min(scroller.contentHeight - scroller.height,
                                                 link.mapToItem(scroller.contentItem, 0, 0).y - 100))
        app.tap(link)
        compare(Fakes.openedUrls.length, 1)
        compare(Fakes.openedUrls[0].url, data.url)
        compare(Fakes.openedUrls[0].window, "_self")
    }

    // The shipped route files: every theme lists entries with names, in its own order, and their
    // pages open.
    function test_shippedRoutes_data() {
        return files.map(function (file, i) { return { tag: file, file: file } })
    }
    function test_shippedRoutes(data) {
        const myList = openList(data.file, { language: "pt_BR" })
        tryVerify(function () { return myList.count > 0 }, 5000, "the shipped file lists entries")
        const titles = titlesOf(myList)
        for (const t of titles)
            verify(t && t.length > 0, "every entry has a name")
        if (data.file === "dao/roteiroGastronomico.xml")
            compare(titles.length, 1)
        const last = myList.count - 1
        app.tap(rowOf(myList, last))
        const page = app.waitForScreen("RoteirosItemView")
        tryVerify(function () { return page.shown }, 5000)
        compare(app.findIn(page, "titulo").text, titles[last])
    }

    function test_screenshots_data() {
        return [ { tag: "480x800", width: 480, height: 800 }, { tag: "720x1280", width: 720, height: 1280 } ]
    }
    function test_screenshots(data) {
        const size = { width: data.width, height: data.height, language: "pt_BR", packageRoot: fixture }
        app.start(size)
        app.push("RoteirosView")
        shot("roteiros_" + data.tag + ".png")
        let page = tapEntry("dao/roteiroArte.xml", "Circuito das Galerias", size)
        tryVerify(function () { return page.shown })
        shot("roteiros_item_itinerary_" + data.tag + ".png")
        page = openEntry("dao/roteiroArte.xml", "Teatro Municipal Rosa Amaral", size)
        shot("roteiros_item_venue_" + data.tag + ".png")
        // The shipped files, as a visitor sees them.
        const shipped = { width: data.width, height: data.height, language: "pt_BR" }
        const myList = openList("dao/roteiroArte.xml", shipped)
        tryVerify(function () { return myList.count > 0 }, 5000)
        shot("roteiros_list_shipped_" + data.tag + ".png")
        app.tap(rowOf(myList, 0))
        page = app.waitForScreen("RoteirosItemView")
        tryVerify(function () { return page.shown }, 5000)
        shot("roteiros_item_shipped_" + data.tag + ".png")
        const food = openList("dao/roteiroGastronomico.xml", shipped)
        tryCompare(food, "count", 1, 5000)
        app.tap(rowOf(food, 0))
        page = app.waitForScreen("RoteirosItemView")
        tryVerify(function () { return page.shown }, 5000)
        shot("roteiros_item_gastronomico_shipped_" + data.tag + ".png")
    }
}
