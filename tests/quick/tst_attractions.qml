import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The attractions list and the attraction page.
TestCase {
    id: testCase
    name: "Attractions"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    // A screenshot in the shots folder; the window is asked for a frame so the grab need not wait.
    function shot(name) {
        app.window.update()
        app.grab(Fakes.shotsDir + "/" + name)
    }

    readonly property string fixture: Fakes.fixturesDir + "/cityguide/"
    readonly property var sectionNames: ["endereco", "bairro", "telefone", "horario", "valor", "transporte", "mapa"]

    function openList(options) {
        app.start(options)
        const list = app.push("AtrativosValmiraView", { index: 0, title: { name: "Atrativos" } })
        const myList = app.findIn(list, "myList")
        return myList
    }

    function titlesOf(myList) {
        const model = myList.model
        const titles = []
        for (let i = 0; model && i < model.count; ++i)
            titles.push(model.get(i).titulo)
        return titles
    }

    // Opens the attraction with this title from the list.
    function openAttraction(title, options) {
        const myList = openList(options || { language: "pt_BR", packageRoot: fixture })
        tryVerify(function () { return myList.count > 0 })
        const index = titlesOf(myList).indexOf(title)
        verify(index >= 0, "no row " + title)
        myList.positionViewAtIndex(index, ListView.Contain)
        app.tap(app.findIn(myList, "row_" + index))
        return app.waitForScreen("AtrativosValmiraItemView")
    }

    function test_listInTheCurrentLanguage_data() {
        return [
            { tag: "pt_BR", language: "pt_BR",
              titles: ["Arena Valmira", "Jardim Botânico & Orquidário", "Museu da Cidade", "Praça dos Três Sinos"] },
            // The museum has no English record and is left out.
            { tag: "en_US", language: "en_US", titles: ["Botanical Garden & Orchid House", "Three Bells Square", "Valmira Arena"] },
            { tag: "es_ES", language: "es_ES", titles: ["Plaza de las Tres Campanas"] }
        ]
    }
    function test_listInTheCurrentLanguage(data) {
        const myList = openList({ language: data.language, packageRoot: fixture })
        tryCompare(myList, "count", data.titles.length)
        compare(titlesOf(myList), data.titles)
        compare(app.findIn(myList.itemAtIndex(0), "label").text, data.titles[0])
        // Each record carries its item's id and map link.
        const square = myList.model.list.filter(function (r) { return r.id === "1" })[0]
        compare(square.mapa, "https://www.google.com/maps/place/Pra%C3%A7a+dos+Tr%C3%AAs+Sinos/@-15.7835,-47.912,17z")
    }

    function test_filesThatGiveLittleOrNothing_data() {
        return [
            { tag: "single item", root: fixture + "single/", titles: ["Torre de TV"] },
            { tag: "not well-formed", root: fixture + "broken/", titles: [] },
            { tag: "empty root", root: fixture + "empty/", titles: [] },
            { tag: "missing file", root: fixture + "nothing-here/", titles: [] }
        ]
    }
    function test_filesThatGiveLittleOrNothing(data) {
        const myList = openList({ language: "pt_BR", packageRoot: data.root })
        // The file is read off the interface thread: wait for the rows where rows are due.
        if (data.titles.length > 0)
            tryCompare(myList, "count", data.titles.length)
        else
            app.settle()
        compare(myList.count, data.titles.length)
        compare(titlesOf(myList), data.titles)
        app.tap(myList, myList.width / 2, myList.height - 5)  // below the rows: nothing happens
        compare(app.screenName, "AtrativosValmiraView")
    }

    function test_backReturnsToTheSameList() {
        const myList = openList({ language: "pt_BR", packageRoot: fixture, height: 280 })
        tryCompare(myList, "count", 4)
        const list = app.screen
        const reads = Qt.createQmlObject("import QtTest; SignalSpy { signalName: 'result' }", testCase)
        reads.target = app.findIn(list, "xmlData")
        myList.contentY = 20
        app.tap(app.findIn(myList, "row_2"))
        app.waitForScreen("AtrativosValmiraItemView")
        compare(app.screen.screenData.item.titulo, "Museu da Cidade")
        app.back()
        app.waitForScreen("AtrativosValmiraView")
        verify(app.screen === list, "the list screen stayed alive")
        app.settle()
        compare(reads.count, 0, "not read again")
        compare(myList.contentY, 20)
        reads.destroy()
    }

    function test_sectionsOfFilledFieldsOnly_data() {
        return [
            { tag: "every field", title: "Praça dos Três Sinos", shown: sectionNames },
            { tag: "no district, phone, map", title: "Arena Valmira", shown: ["endereco", "horario", "valor", "transporte"] },
            { tag: "district, phone and map only", title: "Museu da Cidade", shown: ["bairro", "telefone", "mapa"] }
        ]
    }
    function test_sectionsOfFilledFieldsOnly(data) {
        const page = openAttraction(data.title)
        const conteudo = app.findIn(page, "conteudo")
        verify(conteudo)
        for (const name of sectionNames) {
            const section = app.findIn(conteudo, name)
            verify(section, name)
            compare(section.visible, data.shown.indexOf(name) >= 0, name)
        }
        compare(app.findIn(page, "titulo").text, data.title)
        compare(app.find("titleDisplay").text, data.title)
    }

    function test_descriptionParagraphs() {
        const page = openAttraction("Praça dos Três Sinos")
        const texts = app.findIn(page, "descricao")
        compare(texts.count, 2)
        compare(texts.itemAt(1).text, "Aos sábados, músicos tocam no coreto ao fim da tarde.")
    }

    function test_phoneDialsTheDialForm() {
        const page = openAttraction("Praça dos Três Sinos")
        const label = app.findIn(page, "telefoneLabel")
        compare(label.text, "(61) 3325-1000 / 3325-1001")
        app.findIn(page, "scroller").contentY = app.findIn(page, "telefone").mapToItem(app.findIn(page, "scroller").contentItem, 0, 0).y - 10
        app.tap(label)
        verify(Orlavia.callOverlay, "the call overlay shows")
        app.tap("greenAreaOK")
        compare(Fakes.lastUrl, "tel:+55 61 3325-1000")
    }

    function test_phoneWithoutDialFormOffersNoCall() {
        const page = openAttraction("Museu da Cidade")
        app.tap(app.findIn(page, "telefoneLabel"))
        compare(Orlavia.callOverlay, null)
        compare(Fakes.openedUrls.length, 0)
    }

    function test_mapLinkOpensTheAttractionOnTheMap() {
        const page = openAttraction("Museu da Cidade")
        const link = app.findIn(app.findIn(page, "mapa"), "urlLink")
        verify(link)
        app.tap(link)
        const map = app.waitForScreen("MapaWebView")
        compare(map.screenData.title, "Museu da Cidade")
        compare(map.screenData.map, "https://www.google.com/maps/place/Museu+da+Cidade/@-15.7908,-47.9048,17z")
        compare(Fakes.webViews[0].url, map.screenData.map)
        compare(app.find("titleDisplay").text, "Museu da Cidade")
    }

    // The photo spans the stage width over the density divisor, keeping its proportions (400 x 300).
    function test_photoSize_data() {
        return [
            { tag: "160 dpi", width: 480, density: 160, dpi: 160, w: 480, h: 360 },
            { tag: "240 dpi", width: 480, density: 240, dpi: 240, w: 480, h: 360 },
            { tag: "320 dpi at density 160", width: 480, density: 160, dpi: 320, w: 240, h: 180 }
        ]
    }
    function test_photoSize(data) {
        const page = openAttraction("Praça dos Três Sinos",
                                    { language: "pt_BR", packageRoot: fixture, width: data.width, density: data.density, dpi: data.dpi })
        const photo = app.findIn(page, "imageContainer")
        verify(String(photo.source).endsWith("/cityguide/assets/img/fotos/atrativo_teste_praca.jpg"))
        tryCompare(photo, "status", Image.Ready)
        compare(photo.width, data.w)
        compare(photo.height, data.h)
        verify(photo.visible)
    }

    function test_noPhoto() {
        const page = openAttraction("Arena Valmira")
        const photo = app.findIn(page, "imageContainer")
        compare(String(photo.source), "")
        verify(!photo.visible)
        compare(app.findIn(page, "photoFrame").height, 0)
    }

    // A map left open under this page (registered, its web view live) goes when the page is made.
    function test_pageDisposesARegisteredMap() {
        app.start({ language: "pt_BR" })
        const holder = Qt.createQmlObject("import QtQuick; QtObject { property var webView }", testCase)
        holder.webView = Orlavia.createWebView(holder)
        holder.webView.attach()
        Orlavia.mapaView = holder
        compare(Fakes.liveWebViews.length, 1)
        app.push("AtrativosValmiraItemView", { item: { titulo: "Torre de TV" } })
        compare(Fakes.liveWebViews.length, 0)
        verify(Fakes.webViews[0].disposed)
        compare(holder.webView, null)
        compare(Orlavia.mapaView, null)
        holder.destroy()
    }

    // The shipped catalogue: every attraction has a name and its own id; each page opens.
    function test_shippedCatalogue_data() {
        return [ { tag: "pt_BR", language: "pt_BR" }, { tag: "en_US", language: "en_US" }, { tag: "es_ES", language: "es_ES" } ]
    }
    function test_shippedCatalogue(data) {
        const myList = openList({ language: data.language })
        tryVerify(function () { return myList.count > 0 }, 5000, "the shipped attractions load")
        const records = myList.model.list
        const ids = {}
        for (let i = 0; i < records.length; ++i) {
            verify(records[i].titulo, "row " + i + " has a name")
            verify(records[i].id && !ids[records[i].id], "row " + i + " has an id of its own")
            ids[records[i].id] = true
        }
        for (const i of [0, records.length - 1]) {
            Orlavia.push("AtrativosValmiraItemView", { item: records[i] })
            const page = app.waitForScreen("AtrativosValmiraItemView")
            compare(app.findIn(page, "titulo").text, records[i].titulo)
            compare(app.findIn(page, "mapa").visible, !!records[i].mapa)
            compare(app.findIn(page, "telefone").visible, !!records[i].telefone)
            app.back()
            app.waitForScreen("AtrativosValmiraView")
        }
    }

    function test_screenshots_data() {
        return [ { tag: "480x800", width: 480, height: 800 }, { tag: "720x1280", width: 720, height: 1280 } ]
    }
    function test_screenshots(data) {
        let myList = openList({ width: data.width, height: data.height, language: "pt_BR", packageRoot: fixture })
        tryCompare(myList, "count", 4)
        shot("atrativos_list_" + data.tag + ".png")
        let page = openAttraction("Praça dos Três Sinos",
                                    { width: data.width, height: data.height, language: "pt_BR", packageRoot: fixture })
        tryCompare(app.findIn(page, "imageContainer"), "status", Image.Ready)
        shot("atrativos_item_" + data.tag + ".png")
        const scroller = app.findIn(page, "scroller")
        scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
        shot("atrativos_item_end_" + data.tag + ".png")
        // The shipped catalogue, as a visitor sees it.
        myList = openList({ width: data.width, height: data.height, language: "pt_BR" })
        tryVerify(function () { return myList.count > 0 }, 5000)
        shot("atrativos_shipped_list_" + data.tag + ".png")
        app.tap(app.findIn(myList, "row_1"))
        page = app.waitForScreen("AtrativosValmiraItemView")
        shot("atrativos_shipped_item_" + data.tag + ".png")
    }
}
