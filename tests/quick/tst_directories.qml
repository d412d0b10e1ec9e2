import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The seven plain directories of the tourist information menu: what each row shows, what a tap on
// it dials, the order of the rows, the languages, and files that are empty, missing or broken.
TestCase {
    id: testCase
    name: "Directories"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    readonly property string fixtures: Fakes.fixturesDir + "/directories/"

    // Starts the app, opens the screen and waits for its file to arrive.
    function open(screen, options) {
        const o = options || {}
        app.start({ width: o.width || 480, height: o.height || 800, language: o.language || "pt_BR",
                    packageRoot: o.packageRoot === undefined ? fixtures : o.packageRoot })
        const view = app.push(screen, { title: o.title ? qsTrId(o.title) : "Diretório" })
        const request = app.findIn(view, "xmlData")
        verify(request, "no xmlData on " + screen)
        tryVerify(function() { return request.status === CatalogueRequest.Ready || request.status === CatalogueRequest.Unreadable }, 5000)
        app.settle()
        return view
    }

    function row(index) {
        const list = app.find("myList")
        list.positionViewAtIndex(index, ListView.Beginning)
        const item = list.itemAtIndex(index)
        verify(item, "no row " + index)
        return item
    }

    // A tap on the label opens the call confirmation with the dial text, and OK dials it.
    function checkDials(label, dial) {
        app.tap(label)
        verify(Orlavia.callOverlay, "no call overlay for " + label.objectName)
        compare(app.findIn(Orlavia.callOverlay, "text").text, qsTrId("CONFIRMAR_LIGACAO") + " " + dial + "?")
        app.tap(app.findIn(Orlavia.callOverlay, "greenAreaOK"))
        compare(Fakes.lastUrl, "tel:" + dial)
        compare(Orlavia.callOverlay, null)
    }

    function checkInert(label, x, y) {
        const before = Fakes.openedUrls.length
        app.tap(label, x, y)
        compare(Orlavia.callOverlay, null, label.objectName + " opened the call overlay")
        compare(Fakes.openedUrls.length, before, label.objectName + " opened a URL")
    }

    // One row of the fixture package per case: the screen's order (by its sort field), what a chosen
    // row shows and hides, and that only its `telefone` label dials, with the record's dial form.
    function test_rows_data() {
        return [
            { tag: "embassy with two numbers and every field", screen: "EmbaixadasView", sort: "titulo",
              order: ["Casa Consular de Porto Real & Ilhas", "Embaixada da Argentina", "Embaixada da Noruega"],
              index: 2, dial: "+55 61 3443-8720",
              shown: { titulo: "Embaixada da Noruega", endereco: "Avenida das Nações, Quadra 807, Lote 28",
                       bairro: "Setor de Embaixadas", telefone: "(061) 3443-8720 / 3443-8721",
                       fax: "(061) 3443-8729", horario: "Segunda a sexta, das 9h às 12h",
                       site: "www.noruega-valmira.example", email: "valmira@noruega-valmira.example" },
              hidden: [] },
            { tag: "embassy without dial form, empty and missing fields", screen: "EmbaixadasView", sort: "titulo",
              index: 0, dial: "",
              shown: { titulo: "Casa Consular de Porto Real & Ilhas", telefone: "(061) 3225-4410",
                       email: "consulado@portoreal.example" },
              hidden: ["bairro", "fax", "horario", "site"] },
            { tag: "single bar with a site and no e-mail", screen: "BaresRestaurantesView", sort: "nomeFantasia",
              order: ["BAR & PETISCARIA DO LAGO"], index: 0, dial: "+55 61 3367-2210",
              shown: { titulo: "BAR & PETISCARIA DO LAGO", endereco: "Avenida Beira-Lago, 88", telefone: "(061) 3367-2210" },
              hidden: ["email"] },
            { tag: "guide with two numbers, no category or languages", screen: "GuiasTuristicosView", sort: "nome",
              order: ["OTÁVIO MENDES", "RENATA VIEIRA"], index: 1, dial: "+55 61 9911-2233",
              shown: { titulo: "RENATA VIEIRA", telefone: "(061) 9911-2233/(061) 9944-5566" },
              hidden: ["categoria", "idioma"] },
            { tag: "guide with category and languages", screen: "GuiasTuristicosView", sort: "nome",
              index: 0, dial: "+55 61 3387-1020",
              shown: { titulo: "OTÁVIO MENDES", categoria: "Regional", idioma: "Inglês e francês" }, hidden: [] },
            { tag: "fairs in Portuguese", screen: "FeirasView", sort: "nome",
              order: ["Feira da Torre", "Feira das Flores"], index: 0, dial: "",
              shown: { nome: "Feira da Torre", endereco: "Eixo Monumental, ao pé da Torre de TV",
                       dia: "Sábados e domingos", horario: "09:00 - 18:00" }, hidden: [] },
            { tag: "fairs in Spanish, sorted by the Spanish names", screen: "FeirasView", sort: "nome", language: "es_ES",
              order: ["Artesanía del Lago", "Feria de las Flores", "Mercadillo de la Torre"], index: 0, dial: "",
              shown: { nome: "Artesanía del Lago", dia: "Viernes" }, hidden: ["horario"] },
            { tag: "fairs in English: the file has no English section", screen: "FeirasView", sort: "nome",
              language: "en_US", order: [] },
            { tag: "exchange house without address or district", screen: "CasasCambioView", sort: "nomeFantasia",
              order: ["ALFA CÂMBIO", "CÂMBIO DO LAGO"], index: 0, dial: "+55 61 3224-0011",
              shown: { titulo: "ALFA CÂMBIO", telefone: "(061) 3224-0011" }, hidden: ["endereco", "bairro"] },
            { tag: "agencies: digits first, accents beside their letter", screen: "AgenciasTurismoView", sort: "nomeFantasia",
              order: ["24 HORAS TURISMO", "ÁGUIA TURISMO", "BRISA DO CERRADO", "ZÉFIRO VIAGENS"],
              index: 1, dial: "+55 61 3327-1002",
              shown: { titulo: "ÁGUIA TURISMO", endereco: "Rua dos Pioneiros, 12 - Centro Histórico" }, hidden: ["email"] }
        ]
    }
    function test_rows(data) {
        open(data.screen, { language: data.language })
        const list = app.find("myList")
        if (data.order !== undefined) {
            compare(list.count, data.order.length)
            const names = []
            for (let i = 0; i < list.count; ++i)
                names.push(list.model.get(i)[data.sort])
            compare(names, data.order)
        }
        if (data.index === undefined)
            return
        const item = row(data.index)
        for (const name in data.shown) {
            const label = app.findIn(item, name)
            verify(label && label.visible, name + " not shown")
            compare(label.text, data.shown[name])
        }
        for (const name of data.hidden) {
            const label = app.findIn(item, name)
            verify(label, "no label " + name)
            verify(!label.visible, name + " shown without a value")
        }
        // Every other visible label is inert; the phone label dials the dial form, if there is one.
        const labels = ["titulo", "nome", "endereco", "bairro", "fax", "horario", "site", "email", "categoria", "idioma", "dia"]
        for (const name of labels) {
            const label = app.findIn(item, name)
            if (label && label.visible)
                checkInert(label)
        }
        checkInert(item, item.width - 20, item.height - 8)  // the card's margin, beside no label
        const phone = app.findIn(item, "telefone")
        if (data.dial !== "")
            checkDials(phone, data.dial)
        else if (phone)
            checkInert(phone)
    }

    // The air taxi rows: file order, one phone line per number with the localised caption, each line
    // dialling its own dial form, and the site shown only.
    function test_airTaxi_data() {
        return [
            { tag: "Portuguese", language: "pt_BR", prefix: "Telefone: ",
              names: ["Serra Azul Táxi Aéreo", "Garça Voos Executivos & Fretes", "Cerrado Aerotáxi"] },
            { tag: "English", language: "en_US", prefix: "Phone: ",
              names: ["Serra Azul Táxi Aéreo", "Garça Voos Executivos & Fretes"] },
            { tag: "Spanish", language: "es_ES", prefix: "Teléfono: ",
              names: ["Serra Azul Táxi Aéreo", "Garça Voos Executivos & Fretes"] }
        ]
    }
    function test_airTaxi(data) {
        const view = open("TaxiAereoView", { language: data.language })
        const list = app.find("myList")
        compare(list.count, data.names.length)
        compare(view.arr.length, data.names.length)
        for (let i = 0; i < data.names.length; ++i)
            compare(app.findIn(row(i), "titulo").text, data.names[i])

        // Two entries: two lines, each dialling its own number.
        let phones = app.findAll("telefone").filter(function(l) { return l.visible && l.parent === app.findIn(row(0), "conteudo") })
        compare(phones.map(function(l) { return l.text }),
                [data.prefix + "(61) 3364-1100 / (61) 3364-1101", data.prefix + "(61) 9988-7766"])
        compare(phones[0].maximumLineCount, 2)
        checkDials(phones[1], "+55 61 9988-7766")
        checkDials(phones[0], "+55 61 3364-1100")
        const site = app.findIn(row(0), "site")
        verify(site.visible)
        compare(site.text, "www.serraazul.example")
        compare(site.styleName, "urlLink")
        checkInert(site)
        checkInert(app.findIn(row(0), "titulo"))

        // An entry with an empty number gives no line; one without a dial form does not dial; no site.
        const second = row(1)
        phones = app.findAll("telefone").filter(function(l) { return l.visible && l.parent === app.findIn(second, "conteudo") })
        compare(phones.map(function(l) { return l.text }), [data.prefix + "(61) 3364-2211"])
        checkInert(phones[0])
        verify(!app.findIn(second, "site").visible)
    }

    // A row handed another record shows that record's lines only.
    function test_airTaxiRowFollowsItsRecord() {
        open("TaxiAereoView")
        const first = row(0)
        const conteudo = app.findIn(first, "conteudo")
        first.record = app.screen.arr[1]
        app.settle()
        const phones = app.findAll("telefone").filter(function(l) { return l.visible && l.parent === conteudo })
        compare(phones.map(function(l) { return l.text }), ["Telefone: (61) 3364-2211"])
        compare(app.findIn(first, "titulo").text, "Garça Voos Executivos & Fretes")
        verify(!app.findIn(first, "site").visible)
    }

    // Empty root, missing file, broken file: an empty list, no message, no crash.
    function test_emptyFiles_data() {
        const screens = ["EmbaixadasView", "BaresRestaurantesView", "GuiasTuristicosView", "FeirasView",
                         "CasasCambioView", "AgenciasTurismoView", "TaxiAereoView"]
        const rows = []
        for (const screen of screens) {
            rows.push({ tag: screen + " empty root", screen: screen, root: "empty/" })
            rows.push({ tag: screen + " missing file", screen: screen, root: "missing/" })
        }
        rows.push({ tag: "EmbaixadasView broken file", screen: "EmbaixadasView", root: "malformed/" })
        return rows
    }
    function test_emptyFiles(data) {
        const view = open(data.screen, { packageRoot: fixtures + data.root })
        compare(app.find("myList").count, 0)
        compare(view.xmlResultData.length, 0)
        compare(app.screenName, data.screen)
    }

    // The shipped files: every directory lists its records, sorted, and its first phone dials.
    function test_shippedFiles_data() {
        return [
            { tag: "embassies", screen: "EmbaixadasView", sort: "titulo" },
            { tag: "bars", screen: "BaresRestaurantesView", sort: "nomeFantasia" },
            { tag: "guides", screen: "GuiasTuristicosView", sort: "nome" },
            { tag: "fairs", screen: "FeirasView", sort: "nome" },
            { tag: "exchange", screen: "CasasCambioView", sort: "nomeFantasia" },
            { tag: "agencies", screen: "AgenciasTurismoView", sort: "nomeFantasia" },
            { tag: "air taxi", screen: "TaxiAereoView", sort: "" }
        ]
    }
    function test_shippedFiles(data) {
        const view = open(data.screen, { packageRoot: "" })
        const list = app.find("myList")
        verify(list.count > 1, "only " + list.count + " rows")
        const first = row(0)
        verify(app.findIn(first, data.screen === "FeirasView" ? "nome" : "titulo").text !== "")
        if (data.sort !== "") {
            // Sorting again leaves the order as it is.
            const again = view.xmlResultData.slice()
            Orlavia.ordemAlfabetica(again, data.sort)
            for (let i = 0; i < again.length; ++i)
                compare(again[i][data.sort], view.xmlResultData[i][data.sort])
        }
        if (data.screen === "FeirasView")
            return
        const record = data.screen === "TaxiAereoView" ? view.arr[0] : view.xmlResultData[0]
        const dial = data.screen === "TaxiAereoView" ? [].concat(record.telefones.telefone)[0].discagem : record.discagem
        const phone = app.findAll("telefone").filter(function(l) {
            let p = l
            while (p && p !== first) p = p.parent
            return p === first && l.visible
        })[0]
        checkDials(phone, dial)
    }

    function test_screenshots_data() {
        const rows = []
        const screens = [
            { name: "EmbaixadasView", key: "SETOR_EMBAIXADAS", root: "" },
            { name: "BaresRestaurantesView", key: "BARES_RESTAURANTES", root: "" },
            { name: "GuiasTuristicosView", key: "GUIAS_TURISTICOS", root: "" },
            { name: "FeirasView", key: "FEIRAS", root: "", language: "es_ES" },
            { name: "CasasCambioView", key: "CASA_CAMBIO", root: "" },
            { name: "AgenciasTurismoView", key: "AGENCIAS_TURISMO", root: "" },
            { name: "TaxiAereoView", key: "TAXI_AEREO", root: "" },
            { name: "EmbaixadasView", key: "SETOR_EMBAIXADAS", root: "fixture", shot: "EmbaixadasView_fixture" },
            { name: "TaxiAereoView", key: "TAXI_AEREO", root: "fixture", shot: "TaxiAereoView_fixture", language: "en_US" }
        ]
        for (const s of screens) {
            for (const size of [[480, 800], [720, 1280]])
                rows.push({ tag: (s.shot || s.name) + " " + size[0] + "x" + size[1], screen: s.name, key: s.key,
                            shot: (s.shot || s.name) + "_" + size[0] + "x" + size[1], root: s.root,
                            width: size[0], height: size[1], language: s.language })
        }
        return rows
    }
    function test_screenshots(data) {
        open(data.screen, { width: data.width, height: data.height, language: data.language, title: data.key,
                            packageRoot: data.root === "fixture" ? fixtures : "" })
        app.grab(Fakes.shotsDir + "/" + data.shot + ".png")
    }
}
