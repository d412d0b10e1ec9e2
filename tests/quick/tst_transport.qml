import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The transport screens: the bus search by origin and destination (exact area names, CIRCULAR, lines
// of three areas, an origin change clearing the results, the search surviving the section), the
// regions and a region's lines, the executive bus page, and the metro map's pinch-zoom frame.
TestCase {
    id: testCase
    name: "Transport"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    readonly property string fixtures: Fakes.fixturesDir + "/transport/"

    function start(options) {
        const o = options || {}
        app.start({ width: o.width || 480, height: o.height || 800, language: o.language || "pt_BR",
                    packageRoot: o.packageRoot === undefined ? fixtures : o.packageRoot })
    }

    function shot(name) {
        app.grab(Fakes.shotsDir + "/" + name + "_480x800.png")
    }

    function list() {
        return app.findIn(app.screen, "myList")
    }

    function row(index) {
        const l = list()
        tryVerify(function() { return l.count > index }, 5000, "no row " + index)
        l.positionViewAtIndex(index, ListView.Contain)
        tryVerify(function() { return l.itemAtIndex(index) !== null }, 5000, "row " + index + " not shown")
        return l.itemAtIndex(index)
    }

    // The texts of a list's rows: one field of each, or two joined by " | ".
    function rows(first, second) {
        const l = list()
        const texts = []
        for (let i = 0; i < l.count; ++i) {
            const item = row(i)
            const a = app.findIn(item, first).text
            texts.push(second ? a + " | " + app.findIn(item, second).text : a)
        }
        return texts
    }

    // Opens the area picker from the search screen and waits for its list.
    function openPicker(group, count) {
        app.tap(group)
        const picker = app.waitForScreen("LinhasOnibusViewAll")
        tryVerify(function() { return app.findIn(picker, "xmlData").ready }, 5000)
        app.settle()
        if (count !== undefined)
            compare(list().count, count)
        return picker
    }

    function choose(area) {
        const names = rows("area")
        const index = names.indexOf(area)
        verify(index >= 0, area + " not offered in " + JSON.stringify(names))
        app.tap(row(index))
        return app.waitForScreen("LinhasOnibusTypeSelectionView")
    }

    function searchState() {
        return {
            origem: app.find("bus_origem").text,
            destino: app.find("bus_destino").text,
            heading: app.find("mx_resultados").visible,
            results: rows("linha", "descricao")
        }
    }

    function openSearch() {
        app.push("LinhasOnibusView", { index: 0, title: "Linhas de Ônibus" })
        app.waitForScreen("LinhasOnibusView")
        app.tap(row(1))
        return app.waitForScreen("LinhasOnibusTypeSelectionView")
    }

    function test_transportMenuOpensItsScreens_data() {
        return [
            { tag: "bus", row: 0, target: "LinhasOnibusView" },
            { tag: "executive bus", row: 1, target: "OnibusExecutivoView" },
            { tag: "metro", row: 2, target: "MetroView" }
        ]
    }
    function test_transportMenuOpensItsScreens(data) {
        start({ packageRoot: "" })
        app.push("TransportesView", { index: 3, title: "Transportes" })
        app.waitForScreen("TransportesView")
        app.tap(row(data.row))
        const view = app.waitForScreen(data.target)
        compare(view.screenData.index, data.row)
    }

    function test_search() {
        start()
        const entry = app.push("LinhasOnibusView", { index: 0, title: "Linhas de Ônibus" })
        compare(rows("label"), [qsTrId("LINHAS_POR_REGIAO"), qsTrId("ENCONTRAR_LINHAS")])
        shot("LinhasOnibusView")
        app.tap(row(1))
        app.waitForScreen("LinhasOnibusTypeSelectionView")
        const prompts = { origem: qsTrId("SELECIONE_SUA_ORIGEM"), destino: qsTrId("SELECIONE_SEU_DESTINO"),
                          heading: false, results: [] }
        compare(searchState(), prompts)
        shot("LinhasOnibusTypeSelectionView_empty")

        // no origin yet: the destination group does nothing
        const depth = app.depth
        app.tap("destinoGroup")
        app.settle()
        compare(app.depth, depth)
        compare(app.screenName, "LinhasOnibusTypeSelectionView")

        // origins: every area once, sorted as text, no CIRCULAR; accents make two areas
        const picker = openPicker("origemGroup")
        compare(picker.title, qsTrId("SELECIONE_SUA_ORIGEM"))
        compare(rows("area"), ["ARENA VALMIRA", "ASA LESTE", "ASA OESTE", "ILHA DO LAGO", "RODOVIARIA",
                               "RODOVIÁRIA", "SETOR HOTELEIRO SUL"])
        shot("LinhasOnibusViewAll")
        choose("RODOVIÁRIA")
        compare(searchState(), { origem: "RODOVIÁRIA", destino: prompts.destino, heading: false, results: [] })
        compare(Orlavia.busData, undefined)

        // destinations: the partners of the origin, the unaccented twin not among them
        const destinations = openPicker("destinoGroup")
        compare(destinations.title, qsTrId("SELECIONE_SEU_DESTINO"))
        compare(rows("area"), ["ARENA VALMIRA", "ASA OESTE", "SETOR HOTELEIRO SUL"])
        choose("ARENA VALMIRA")
        // a line of three areas included, file order, numbers as written
        compare(searchState(), { origem: "RODOVIÁRIA", destino: "ARENA VALMIRA", heading: true,
                                 results: ["0.015 | RODOVIÁRIA / SETOR HOTELEIRO SUL / ARENA VALMIRA",
                                           "0.020 | RODOVIÁRIA / ARENA VALMIRA"] })
        compare(typeof Orlavia.busData[0].linha, "string")

        // a new destination gives fresh results; line numbers stay text ("0.110", "102.1")
        openPicker("destinoGroup")
        choose("ASA OESTE")
        compare(searchState().results, ["0.110 | RODOVIÁRIA / MERCADO MUNICIPAL / ASA OESTE",
                                        "102.1 | ASA OESTE / VIA W3 SUL / RODOVIÁRIA"])
        shot("LinhasOnibusTypeSelectionView")

        // going back from a picker without a choice changes nothing
        openPicker("origemGroup")
        app.back()
        app.waitForScreen("LinhasOnibusTypeSelectionView")
        compare(searchState().destino, "ASA OESTE")

        // the entry menu stayed alive under the search; the search survives leaving the section
        app.back()
        compare(app.waitForScreen("LinhasOnibusView"), entry)
        app.back()
        app.waitForScreen("HomeView")
        openSearch()
        compare(searchState(), { origem: "RODOVIÁRIA", destino: "ASA OESTE", heading: true,
                                 results: ["0.110 | RODOVIÁRIA / MERCADO MUNICIPAL / ASA OESTE",
                                           "102.1 | ASA OESTE / VIA W3 SUL / RODOVIÁRIA"] })

        // a new origin clears destination and results; CIRCULAR is a destination beside its partner
        openPicker("origemGroup")
        choose("ARENA VALMIRA")
        compare(searchState(), { origem: "ARENA VALMIRA", destino: prompts.destino, heading: false, results: [] })
        openPicker("destinoGroup")
        compare(rows("area"), ["CIRCULAR", "RODOVIÁRIA", "SETOR HOTELEIRO SUL"])
        choose("CIRCULAR")
        compare(searchState().results, ["0.033 | CIRCULAR ARENA VALMIRA / EIXO MONUMENTAL OESTE"])

        // an origin that shares no line: an empty destination list
        openPicker("origemGroup")
        choose("ILHA DO LAGO")
        openPicker("destinoGroup", 0)
    }

    // Each time it is shown the search screen reads the shared fields: results only with both areas
    // and at least one line.
    function test_searchShowsSharedState_data() {
        const line = [{ linha: "0.110", descricao: "RODOVIÁRIA / ASA OESTE" }]
        return [
            { tag: "both and a line", origem: "RODOVIÁRIA", destino: "ASA OESTE", data: line, heading: true,
              rows: 1 },
            { tag: "both, no line", origem: "RODOVIÁRIA", destino: "ASA OESTE", data: [], heading: false, rows: 0 },
            { tag: "no destination", origem: "RODOVIÁRIA", destino: "", data: line, heading: false, rows: 0 },
            { tag: "no data", origem: "RODOVIÁRIA", destino: "ASA OESTE", data: undefined, heading: false, rows: 0 }
        ]
    }
    function test_searchShowsSharedState(data) {
        start({ language: "en_US" })
        Orlavia.busOrigem = data.origem
        Orlavia.busDestino = data.destino
        Orlavia.busData = data.data
        app.push("LinhasOnibusTypeSelectionView")
        app.waitForScreen("LinhasOnibusTypeSelectionView")
        compare(app.find("bus_origem").text, data.origem)
        compare(app.find("bus_destino").text, data.destino !== "" ? data.destino : "Choose where you're going")
        compare(app.find("mx_resultados").visible, data.heading)
        compare(list().count, data.rows)
        if (data.rows > 0)
            app.grab(Fakes.shotsDir + "/LinhasOnibusTypeSelectionView_en_480x800.png")
    }

    function test_regions() {
        start()
        app.push("LinhasOnibusView", { index: 0, title: "Linhas de Ônibus" })
        app.waitForScreen("LinhasOnibusView")
        app.tap(row(0))
        const regions = app.waitForScreen("LinhasOnibusItemView")
        tryCompare(list(), "count", 4)
        // file order, a duplicate name twice, the entity decoded
        compare(rows("name"), ["ZONA CENTRAL", "ASA LESTE & CAMPUS", "ZONA CENTRAL", "AEROPORTO"])
        shot("LinhasOnibusItemView")

        // the second of two equal names shows the first one's lines, a repeated line twice
        app.tap(row(2))
        const lines = app.waitForScreen("LinhasOnibusSubItemView")
        compare(lines.screenData.areaName, "ZONA CENTRAL")
        tryVerify(function() { return app.findIn(lines, "xmlData").ready }, 5000)
        compare(rows("linha", "descricao"), ["0.110 | RODOVIÁRIA / MERCADO MUNICIPAL / ASA OESTE",
                                             "332 | SANTA RITA / SÃO JOSÉ / RODOVIÁRIA",
                                             "332 | SANTA RITA / SÃO JOSÉ / RODOVIÁRIA"])
        // a tap on a line does nothing
        const depth = app.depth
        app.tap(row(0))
        compare(app.depth, depth)
        app.back()
        app.waitForScreen("LinhasOnibusItemView")
        tryCompare(list(), "count", 4)
        app.tap(row(1))
        app.waitForScreen("LinhasOnibusSubItemView")
        tryCompare(list(), "count", 1)
        compare(rows("linha"), ["110"])
    }

    // The shipped regions catalogue: fifteen regions, and the southern region's repeated line.
    function test_shippedRegions() {
        start({ packageRoot: "" })
        app.push("LinhasOnibusItemView")
        tryCompare(list(), "count", 15)
        shot("LinhasOnibusItemView_shipped")
        app.push("LinhasOnibusSubItemView", { areaName: "REGIÃO SUL" })
        tryVerify(function() { return list().count > 10 }, 5000)
        shot("LinhasOnibusSubItemView")
        const numbers = rows("linha")
        compare(numbers.filter(function(n, i) { return i > 0 && numbers[i - 1] === n }), ["332"])
    }

    function test_regionNoneMatches_data() {
        return [
            { tag: "unknown region", root: "", name: "Zona Central" },
            { tag: "broken file", root: "broken/", name: "ZONA CENTRAL" },
            { tag: "missing file", root: "nowhere/", name: "ZONA CENTRAL" }
        ]
    }
    function test_regionNoneMatches(data) {
        start({ packageRoot: fixtures + data.root })
        const lines = app.push("LinhasOnibusSubItemView", { areaName: data.name })
        const catalogue = app.findIn(lines, "xmlData")
        const spy = createTemporaryObject(signalSpy, testCase, { target: catalogue })
        spy.wait(5000)
        compare(list().count, 0)
    }

    Component { id: signalSpy; SignalSpy { signalName: "loaded" } }

    function test_unreadableCatalogues_data() {
        return [{ tag: "broken", root: "broken/" }, { tag: "missing", root: "nowhere/" }]
    }
    function test_unreadableCatalogues(data) {
        start({ packageRoot: fixtures + data.root })
        const picker = app.push("LinhasOnibusViewAll", { id: 1 })
        const spy = createTemporaryObject(signalSpy, testCase, { target: app.findIn(picker, "xmlData") })
        spy.wait(5000)
        compare(list().count, 0)
        const regions = app.push("LinhasOnibusItemView")
        const request = app.findIn(regions, "xmlData")
        tryVerify(function() { return request.status === CatalogueRequest.Unreadable }, 5000)
        compare(list().count, 0)
    }

    // The executive bus page in each language; the address and numbers are the same in all three.
    function test_executiveBus_data() {
        return [
            { tag: "pt", language: "pt_BR", titulo: "Ônibus Executivo Aeroporto – Centro · Linha 1.113",
              words: { descricao: ["30 minutos", "R$ 12,00"], trajeto: ["Rodoviária Central"],
                       extras: ["Expresso Planalto"] } },
            { tag: "en", language: "en_US", titulo: "Airport – Downtown Executive Bus · Line 1.113",
              words: { descricao: ["every 30 minutes", "R$ 12.00"], trajeto: ["Rodoviária Central"],
                       extras: ["provided by Expresso Planalto"] } },
            { tag: "es", language: "es_ES", titulo: "Autobús Ejecutivo Aeropuerto – Centro · Línea 1.113",
              words: { descricao: ["cada 30 minutos", "R$ 12,00"], trajeto: ["llegadas"],
                       extras: ["responsabilidad de Expresso"] } }
        ]
    }
    function test_executiveBus(data) {
        start({ language: data.language, packageRoot: "" })
        app.push("OnibusExecutivoView", { index: 1, title: qsTrId("ONIBUS_EXECUTIVO") })
        app.waitForScreen("OnibusExecutivoView")
        compare(app.find("titulo").text, data.titulo)
        compare(app.find("site").text, "www.expressoplanalto.example")
        compare(app.find("telefone").text, "(61) 3344-1020 / 3344-1021")
        for (const name in data.words)
            for (const word of data.words[name])
                verify(app.find(name).text.indexOf(word) >= 0, name + " lacks " + word)
        if (data.language === "pt_BR")
            shot("OnibusExecutivoView")

        // the address is plain text
        app.tap("site")
        compare(Orlavia.callOverlay, null)
        compare(Fakes.openedUrls.length, 0)

        // the phone group asks to dial the first number; cancelling leaves the page as it was
        app.tap("telefoneGroup")
        verify(Orlavia.callOverlay)
        compare(app.findIn(Orlavia.callOverlay, "text").text,
                qsTrId("CONFIRMAR_LIGACAO") + " +55 61 3344-1020?")
        app.tap(app.findIn(Orlavia.callOverlay, "greenAreaCancell"))
        compare(Orlavia.callOverlay, null)
        compare(Fakes.openedUrls.length, 0)
        compare(app.screenName, "OnibusExecutivoView")
        app.tap("telefone")
        app.tap(app.findIn(Orlavia.callOverlay, "greenAreaOK"))
        compare(Fakes.lastUrl, "tel:+55 61 3344-1020")
    }

    function openMetro(width, height) {
        start({ packageRoot: "", width: width, height: height })
        const view = app.push("MetroView", { index: 2, title: "Metrô" })
        const frame = app.findIn(view, "mapa")
        tryVerify(function() { return frame.steps.fitted }, 5000)
        app.settle()
        return frame
    }

    // Moves a finger in three reports, so that the frame handles one step; the last report's position
    // is what counts. Qt Quick merges the moves that arrive within one frame, hence a frame after each.
    function step(touch, frame, id, x, y) {
        for (let i = 2; i >= 0; --i) {
            touch.move(id, frame, x - i, y).commit()
            app.settle()
        }
    }

    function test_metroMap() {
        const frame = openMetro()
        const steps = frame.steps
        verify(String(frame.source).endsWith("assets/img/mapa_metro.jpg"), frame.source)
        compare(frame.image.status, Image.Ready)
        // fitted to the width and centred vertically: the map is upright, a little wider than the frame
        verify(steps.imageIsWide)
        compare(steps.scale, frame.width / frame.image.implicitWidth)
        compare(steps.x, 0)
        compare(steps.y, (frame.height - frame.image.implicitHeight * steps.scale) / 2)
        const fitted = steps.scale
        compare(steps.maxScale, fitted * 1.5)
        compare(frame.image.scale, steps.scale)
        shot("MetroView")

        // two fingers spread far apart: capped at 1.5 times the fit
        const touch = touchEvent(frame)
        touch.press(0, frame, 100, 300).commit()
        touch.press(1, frame, 200, 300).commit()
        compare(steps.touchPointCount, 2)
        step(touch, frame, 1, 400, 300)
        compare(steps.scale, fitted * 1.5)
        compare(frame.image.scale, fitted * 1.5)
        // pinched back in: snaps back to the fit
        step(touch, frame, 1, 120, 300)
        compare(steps.scale, fitted)
        touch.release(0, frame, 100, 300).release(1, frame, 120, 300).commit()
        compare(steps.touchPointCount, 0)
    }

    function test_metroDesktop() {
        const frame = openMetro()
        const steps = frame.steps
        const fitted = steps.scale
        // the wheel zooms in, a drag pans; the picture never leaves the frame's edges
        mouseWheel(frame, 240, 300, 0, 120)
        tryCompare(steps, "scale", fitted * 1.1)
        mouseWheel(frame, 240, 300, 0, 1200)
        tryCompare(steps, "scale", fitted * 1.5)
        verify(frame.touched)
        const x = steps.x
        mousePress(frame, 200, 300)
        for (let i = 1; i <= 6; ++i)
            mouseMove(frame, 200 - 10 * i, 300)
        mouseRelease(frame, 140, 300)
        compare(steps.x, Math.max(x - 60, frame.width - frame.image.implicitWidth * steps.scale))
        for (let i = 0; i < 6; ++i)
            mouseWheel(frame, 240, 300, 0, -1200)
        tryCompare(steps, "scale", fitted)
        compare(steps.x, 0)
    }

    function test_metroMapIsSharpAtFullZoom() {
        // on a 720-pixel-wide screen at full zoom the map's station names (1/40 of its width) are
        // some 27 pixels high
        const frame = openMetro(720, 1280)
        const steps = frame.steps
        verify(frame.image.implicitWidth >= 1080, "the map is no wider than 1.5 x 720 pixels")
        verify(steps.maxScale * frame.image.implicitWidth / 40 >= 24)
        const touch = touchEvent(frame)
        touch.press(0, frame, 100, 300).commit()
        touch.press(1, frame, 200, 300).commit()
        step(touch, frame, 1, 500, 300)
        compare(steps.scale, steps.maxScale)
        app.grab(Fakes.shotsDir + "/MetroView_zoomed_720x1280.png")
        touch.release(0, frame, 100, 300).release(1, frame, 500, 300).commit()
    }
}
