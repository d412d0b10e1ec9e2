import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// Lodging and car rental: the area list (distinct values of the grouping field, compared exactly),
// the records of one area, dialling, and the area screen that stays alive under the area's records.
TestCase {
    id: testCase
    name: "Lodging"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    readonly property string fixtures: Fakes.fixturesDir + "/directories/"

    SignalSpy { id: resultSpy; signalName: "loaded" }

    function open(screen, options) {
        const o = options || {}
        app.start({ width: o.width || 480, height: o.height || 800, language: o.language || "pt_BR",
                    packageRoot: o.packageRoot === undefined ? fixtures : o.packageRoot })
        const view = app.push(screen, { title: o.title ? qsTrId(o.title) : "Hospedagem" })
        const request = app.findIn(view, "xmlData")
        tryVerify(function() { return request.status === CatalogueRequest.Ready || request.status === CatalogueRequest.Unreadable }, 5000)
        app.settle()
        return view
    }

    function row(index) {
        const list = app.findIn(app.screen, "myList")
        list.positionViewAtIndex(index, ListView.Beginning)
        const item = list.itemAtIndex(index)
        verify(item, "no row " + index)
        return item
    }

    // Taps the area row and waits for the area's screen.
    function openArea(index, itemScreen) {
        app.tap(row(index))
        const view = app.waitForScreen(itemScreen)
        app.settle()
        return view
    }

    function checkDials(label, dial) {
        app.tap(label)
        verify(Orlavia.callOverlay, "no call overlay")
        compare(app.findIn(Orlavia.callOverlay, "text").text, qsTrId("CONFIRMAR_LIGACAO") + " " + dial + "?")
        app.tap(app.findIn(Orlavia.callOverlay, "greenAreaOK"))
        compare(Fakes.lastUrl, "tel:" + dial)
    }

    function checkInert(label) {
        const before = Fakes.openedUrls.length
        app.tap(label)
        compare(Orlavia.callOverlay, null, label.objectName + " opened the call overlay")
        compare(Fakes.openedUrls.length, before, label.objectName + " opened a URL")
    }

    function sorted(list) { return list.slice().sort() }

    // The areas: each distinct value once, in sorted order, a trailing space making an area of its
    // own; each area lists only the records whose value is exactly its own.
    function test_areas_data() {
        return [
            { tag: "lodging", screen: "MeiosHospedagemView", itemScreen: "MeiosHospedagemItemView", field: "setor",
              areas: ["Asa Leste", "Asa Leste ", "Centro Histórico"],
              names: [["FLAT ASA LESTE", "HOTEL SIBIPIRUNA"], ["HOTEL CANTO & CAFÉ"],
                      ["HOTEL DO MERCADO", "POUSADA DOS TRÊS SINOS"]] },
            { tag: "car rental", screen: "AluguelDeCarrosView", itemScreen: "AluguelDeCarrosItemView", field: "bairro",
              areas: ["Asa Oeste", "Setor Aeroportuário", "Setor Aeroportuário "],
              names: [["ASA RENT A CAR"], ["LOCADORA PISTA LIVRE"], ["AERO LOCADORA"]] }
        ]
    }
    function test_areas(data) {
        const view = open(data.screen)
        compare(view.arrRegion, data.areas)
        compare(app.findIn(app.screen, "myList").count, data.areas.length)
        for (let i = 0; i < data.areas.length; ++i) {
            const label = app.findIn(row(i), data.field)
            verify(label && label.visible)
            compare(label.text, data.areas[i])
            compare(label.parent, app.findIn(row(i), "conteudo"))
        }
        // The records were sorted by the grouping field.
        const values = view.xmlResultData.map(function(r) { return r[data.field] })
        compare(values.filter(function(v, i) { return values.indexOf(v) === i }), data.areas)

        for (let i = 0; i < data.areas.length; ++i) {
            const item = openArea(i, data.itemScreen)
            compare(item.screenData.region, data.areas[i])
            compare(item.title, data.areas[i])
            const list = app.findIn(app.screen, "myList")
            compare(list.count, data.names[i].length)
            compare(sorted(item.xmlResultData.map(function(r) { return r.nome })), data.names[i])
            for (const record of item.xmlResultData)
                compare(record[data.field], data.areas[i])
            app.back()
            app.waitForScreen(data.screen)
        }
    }

    // The lodging rows: name as a title, the phone line dialling its display form, e-mail and site
    // shown only where present, and nothing else reacting to a tap.
    function test_lodgingRows_data() {
        return [
            { tag: "site and no e-mail", area: 0, name: "HOTEL SIBIPIRUNA", dial: "(061) 3347-3030",
              shown: { endereco: "Rua das Sibipirunas, 220", site: "http://www.hotelsibipiruna.example" },
              hidden: ["email"] },
            { tag: "no phone", area: 0, name: "FLAT ASA LESTE", dial: "",
              shown: { email: "contato@flatasaleste.example" }, hidden: ["telefone", "site"] },
            { tag: "name with an entity, site without scheme", area: 1, name: "HOTEL CANTO & CAFÉ", dial: "(061) 3347-2020",
              shown: { site: "www.cantoecafe.example" }, hidden: ["email"] },
            { tag: "e-mail and no site", area: 2, name: "POUSADA DOS TRÊS SINOS", dial: "(061) 3225-1010",
              shown: { email: "reservas@pousadatressinos.example" }, hidden: ["site"] }
        ]
    }
    function test_lodgingRows(data) {
        open("MeiosHospedagemView")
        const view = openArea(data.area, "MeiosHospedagemItemView")
        const index = view.xmlResultData.map(function(r) { return r.nome }).indexOf(data.name)
        verify(index >= 0)
        const item = row(index)
        const nome = app.findIn(item, "nome")
        compare(nome.text, data.name)
        compare(nome.styleName, "titulo")
        for (const name in data.shown) {
            const label = app.findIn(item, name)
            verify(label.visible, name + " hidden")
            compare(label.text, data.shown[name])
        }
        for (const name of data.hidden)
            verify(!app.findIn(item, name).visible, name + " shown without a value")
        for (const name of ["nome", "endereco", "email", "site"]) {
            const label = app.findIn(item, name)
            if (label.visible)
                checkInert(label)
        }
        if (data.dial !== "")
            checkDials(app.findIn(item, "telefone"), data.dial)
    }

    // Car rental rows: name, address and phone; the phone dials the dial form, when there is one.
    function test_carRows_data() {
        return [
            { tag: "with dial form", area: 1, name: "LOCADORA PISTA LIVRE", phone: "(61) 3365-2757", dial: "+55 61 3365-2757" },
            { tag: "trailing-space district", area: 2, name: "AERO LOCADORA", phone: "(61) 3364-5050", dial: "+55 61 3364-5050" },
            { tag: "without dial form", area: 0, name: "ASA RENT A CAR", phone: "(61) 3245-1188", dial: "" }
        ]
    }
    function test_carRows(data) {
        open("AluguelDeCarrosView")
        openArea(data.area, "AluguelDeCarrosItemView")
        const item = row(0)
        compare(app.findIn(item, "nome").text, data.name)
        verify(app.findIn(item, "endereco").visible)
        compare(app.findIn(item, "email"), null)  // e-mail addresses are not shown
        const phone = app.findIn(item, "telefone")
        compare(phone.text, data.phone)
        checkInert(app.findIn(item, "nome"))
        checkInert(app.findIn(item, "endereco"))
        if (data.dial !== "")
            checkDials(phone, data.dial)
        else
            checkInert(phone)
    }

    // Going back from an area shows the very same area screen, without a new read of the file.
    function test_backKeepsAreaList_data() {
        return [
            { tag: "lodging", screen: "MeiosHospedagemView", itemScreen: "MeiosHospedagemItemView" },
            { tag: "car rental", screen: "AluguelDeCarrosView", itemScreen: "AluguelDeCarrosItemView" }
        ]
    }
    function test_backKeepsAreaList(data) {
        const view = open(data.screen)
        const request = app.findIn(view, "xmlData")
        const areas = view.arrRegion
        resultSpy.clear()
        resultSpy.target = request
        app.findIn(app.screen, "myList").positionViewAtIndex(2, ListView.Beginning)
        openArea(2, data.itemScreen)
        compare(app.depth, 4)
        app.back()
        app.waitForScreen(data.screen)
        app.settle()
        verify(app.screen === view, "the area screen was created anew")
        verify(app.findIn(app.screen, "xmlData") === request)
        compare(resultSpy.count, 0)
        compare(view.arrRegion, areas)
        compare(app.findIn(app.screen, "myList").count, areas.length)
        verify(view.visible)
        // It is still the whole, working list.
        openArea(0, data.itemScreen)
        verify(app.findIn(app.screen, "myList").count > 0)
        resultSpy.target = null
    }

    // Empty root, missing file, broken file: no areas, no message, no crash.
    function test_emptyFiles_data() {
        const rows = []
        for (const screen of ["MeiosHospedagemView", "AluguelDeCarrosView"]) {
            rows.push({ tag: screen + " empty root", screen: screen, root: "empty/" })
            rows.push({ tag: screen + " missing file", screen: screen, root: "missing/" })
        }
        rows.push({ tag: "MeiosHospedagemView broken file", screen: "MeiosHospedagemView", root: "malformed/" })
        return rows
    }
    function test_emptyFiles(data) {
        const view = open(data.screen, { packageRoot: fixtures + data.root })
        compare(view.arrRegion.length, 0)
        compare(app.findIn(app.screen, "myList").count, 0)
    }

    // An area screen handed nothing lists nothing.
    function test_areaScreenWithoutRecords() {
        app.start({ language: "pt_BR" })
        app.push("MeiosHospedagemItemView", { region: "Asa Leste" })
        compare(app.findIn(app.screen, "myList").count, 0)
        app.push("AluguelDeCarrosItemView", {})
        compare(app.findIn(app.screen, "myList").count, 0)
    }

    // The shipped files, with screenshots of both screens of each directory at both sizes.
    function test_shippedFiles_data() {
        const rows = []
        for (const size of [[480, 800], [720, 1280]]) {
            rows.push({ tag: "lodging " + size.join("x"), screen: "MeiosHospedagemView", key: "MEIOS_HOSPEDAGEM",
                        itemScreen: "MeiosHospedagemItemView", field: "setor", width: size[0], height: size[1] })
            rows.push({ tag: "car rental " + size.join("x"), screen: "AluguelDeCarrosView", key: "ALUGUEL_CARROS",
                        itemScreen: "AluguelDeCarrosItemView", field: "bairro", width: size[0], height: size[1] })
        }
        return rows
    }
    function test_shippedFiles(data) {
        const view = open(data.screen, { packageRoot: "", width: data.width, height: data.height, title: data.key })
        verify(view.arrRegion.length > 1)
        const suffix = "_" + data.width + "x" + data.height + ".png"
        app.grab(Fakes.shotsDir + "/" + data.screen + suffix)
        const item = openArea(0, data.itemScreen)
        verify(item.xmlResultData.length > 0)
        for (const record of item.xmlResultData)
            compare(record[data.field], view.arrRegion[0])
        app.grab(Fakes.shotsDir + "/" + data.itemScreen + suffix)
        const first = item.xmlResultData[0]
        checkDials(app.findIn(row(0), "telefone"), data.field === "setor" ? first.telefone : first.discagem)
    }

    // A lodging found by the search opens its area: the area's records, picked from the ones the
    // search had read, the lodging marked among them; back returns to the results.
    function test_searchResultOpensItsArea() {
        app.start({ language: "pt_BR", packageRoot: fixtures })
        const search = app.push("BuscaView")
        tryVerify(function () { return app.findIn(search, "busca").ready }, 10000, "the index is built")
        app.find("searchField").text = "pousada"
        const results = app.find("myList")
        tryVerify(function () { return results.count > 0 })
        app.tap("result_0")
        const view = app.waitForScreen("MeiosHospedagemItemView")
        compare(view.title, "Centro Histórico")
        compare(view.xmlResultData.map(function (r) { return r.setor }), ["Centro Histórico", "Centro Histórico"])
        const marked = row(view.highlightedRow)
        verify(marked.highlighted)
        compare(app.findIn(marked, "nome").text, "POUSADA DOS TRÊS SINOS")
        app.back()
        app.waitForScreen("BuscaView")
        compare(app.find("myList").count, results.count)
    }
}
