import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The search screen as a visitor uses it: one tap from home, type, see grouped results, open one,
// come back to the same list.
TestCase {
    id: testCase
    name: "Search"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    function openSearch(options) {
        app.start(options || { language: "pt_BR" })
        app.tap("bt_busca")
        const view = app.waitForScreen("BuscaView")
        const field = app.find("searchField")
        tryVerify(function () { return field.activeFocus }, 2000, "the field has focus")
        tryVerify(function () { return app.findIn(view, "busca").ready }, 10000, "the index is built")
        return view
    }

    // Types its text a key every 20 ms into whatever has the focus; "<" is the backspace key.
    Timer {
        id: typist
        interval: 20
        repeat: true
        property string text: ""
        property int at: 0
        onTriggered: {
            if (at >= text.length) {
                stop()
                return
            }
            // The key is taken before it is sent: sending it may run this handler again.
            const key = text[at]
            ++at
            if (key === "<")
                testCase.keyClick(Qt.Key_Backspace)
            else
                testCase.keyClick(key)
        }
    }

    function type(text) {
        const field = app.find("searchField")
        field.text = text
    }

    function resultTitles() {
        const list = app.find("myList")
        const titles = []
        for (let i = 0; i < list.count; ++i)
            titles.push(list.model.data(list.model.index(i, 0), 257 + 1))  // title role
        return titles
    }

    // The side menu's fourth entry, captioned in the visitor's language, opens the search too.
    function test_fromTheSideMenu_data() {
        return [ { tag: "pt_BR", language: "pt_BR", caption: "Buscar" },
                 { tag: "en_US", language: "en_US", caption: "Search" },
                 { tag: "es_ES", language: "es_ES", caption: "Buscar" } ]
    }
    function test_fromTheSideMenu(data) {
        app.start({ language: data.language })
        app.tap("menuIcon")
        const entry = app.find("menuEntry_3")
        tryVerify(function() { return entry.visible })
        compare(entry.modelData.name, data.caption)
        app.tap(entry)
        app.waitForScreen("BuscaView")
    }

    function test_emptyAndNoMatch() {
        const view = openSearch()
        compare(app.find("myList").count, 0)
        verify(app.find("hint").visible)
        compare(app.find("hint").text, qsTrId("BUSCA_DICA"))
        type("xyzzyq")
        compare(app.find("myList").count, 0)
        compare(app.find("hint").text, qsTrId("BUSCA_NADA").arg("xyzzyq"))
        type("%%%")
        compare(app.find("myList").count, 0)
    }

    // Typing fast, rows come and go while the list makes them: the list warns of nothing.
    function test_typingAt20msAKey() {
        openSearch()
        Fakes.takeWarnings()
        typist.text = "s<e<embaixada<<<<<<<<<praca dos tres poderes<<<<<<<<<<<<<<<<<<<<<<<<<<hotel<<<<<0.011"
        typist.at = 0
        typist.start()
        tryVerify(function () { return !typist.running }, 20000, "everything typed")
        compare(app.find("searchField").text, "0.011")
        const list = app.find("myList")
        tryVerify(function () { return list.count > 0 })
        const delegateWarnings = Fakes.takeWarnings().filter(function (w) { return w.indexOf("DelegateModel") >= 0 })
        compare(delegateWarnings, [])
    }

    // Every row in view shows the result it stands for, whether the list made it for this query
    // or reused it from an earlier one.
    function test_rowsShowTheirResults() {
        openSearch({ language: "es_ES", width: 720, height: 1280 })
        const list = app.find("myList")
        // The first row that shows something else than its result, or "" when all in view agree.
        function mismatch(query) {
            const titles = resultTitles()
            let shown = 0
            for (let i = 0; i < titles.length; ++i) {
                const row = list.itemAtIndex(i)
                if (!row)
                    continue
                ++shown
                const drawn = app.findIn(row, "resultTitle").text.replace(/<[^>]*>/g, "")
                if (row.title !== titles[i] || drawn !== titles[i])
                    return query + ", row " + i + ": " + row.title + " drawn as " + drawn + ", not " + titles[i]
            }
            return shown > 1 ? "" : query + ": " + shown + " rows in view"
        }
        for (const query of ["hotel", "museu"]) {
            type(query)
            tryVerify(function () { return list.count > 0 && list.itemAtIndex(0) !== null })
            app.settle()
            // Rows still being made (or moved) on a loaded machine catch up; a stale row never does.
            for (let waited = 0; waited < 5000 && mismatch(query) !== ""; waited += 50)
                wait(50)
            compare(mismatch(query), "")
        }
    }

    // Each section's name stands once above its first row in view, in capitals, over no row, and
    // moves with the list as rows change from one query to the next.
    function test_sectionNamesAboveTheirFirstRows() {
        openSearch({ language: "pt_BR", width: 720, height: 1280 })
        const list = app.find("myList")
        // One section, then several, then fewer: names made, moved and let go. The garbage collector
        // runs between them, and the names' component outlives it.
        for (const query of ["hotel", "aeroporto", "museu"]) {
            gc()
            type(query)
            tryVerify(function () { return list.count > 1 && list.itemAtIndex(0) !== null })
            app.settle()
            const headers = app.findAll("sectionHeader").filter(function (h) { return h.visible && h.height > 0 })
            let starts = 0
            const sections = {}
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                if (!row || row.y + row.height < list.contentY || row.y > list.contentY + list.height)
                    continue
                const section = list.model.data(list.model.index(i, 0), 257)
                const previous = i > 0 ? list.model.data(list.model.index(i - 1, 0), 257) : ""
                if (section === previous)
                    continue
                ++starts
                sections[section] = true
                const top = row.mapToItem(list, 0, 0).y
                const header = headers.filter(function (h) {
                    const bottom = h.mapToItem(list, 0, h.height).y
                    return Math.abs(bottom - top) < 1
                })
                compare(header.length, 1, query + ": one name right above row " + i)
                compare(app.findIn(header[0], "sectionName").text, section.toUpperCase())
            }
            verify(starts > 0, query)
            if (query === "aeroporto")
                verify(Object.keys(sections).length > 2, "several sections in view: " + Object.keys(sections))
            compare(headers.filter(function (h) {
                const y = h.mapToItem(list, 0, 0).y
                return y + h.height > 0 && y < list.height
            }).length, starts, query + ": no name but above a section's first row")
        }
        app.grab(Fakes.shotsDir + "/search_sections_720x1280.png")
    }

    function test_directoryResultOpensItsRowAndBackKeepsTheList() {
        openSearch()
        type("embaixada alemanha")
        const list = app.find("myList")
        tryVerify(function () { return list.count > 0 })
        app.grab(Fakes.shotsDir + "/search_480x800.png")
        const count = list.count
        app.tap("result_0")
        const directory = app.waitForScreen("EmbaixadasView")
        const rows = app.findIn(directory, "myList")
        tryVerify(function () { return rows.count > 0 })
        const row = directory.highlightedRow
        verify(row >= 0)
        compare(rows.model.get(row).titulo, "Embaixada da Alemanha")
        app.grab(Fakes.shotsDir + "/search_embassy_480x800.png")
        app.back()
        app.waitForScreen("BuscaView")
        compare(app.find("searchField").text, "embaixada alemanha")
        compare(app.find("myList").count, count)
    }

    function test_attractionInEnglish() {
        openSearch({ language: "en_US" })
        type("cathedral")
        const list = app.find("myList")
        tryVerify(function () { return list.count > 0 })
        compare(list.model.data(list.model.index(0, 0), 257), qsTrId("ATRATIVOS_VALMIRA"))  // section role
        const title = resultTitles()[0]
        app.tap("result_0")
        const page = app.waitForScreen("AtrativosValmiraItemView")
        compare(app.findIn(page, "titulo").text, title)
        app.grab(Fakes.shotsDir + "/search_attraction_en_480x800.png")
    }

    // A phrase found by its Portuguese in the English guide opens its popup with the recording.
    function test_phraseOpensItsPopup() {
        openSearch({ language: "en_US" })
        type("bom dia")
        const list = app.find("myList")
        tryVerify(function () { return list.count > 0 })
        compare(resultTitles()[0], "Good morning!")
        app.tap("result_0")
        app.waitForScreen("FrasesUteisView")
        tryVerify(function () { return Fakes.playedSounds.length > 0 }, 5000, "the recording plays")
        verify(String(Fakes.playedSounds[0]).indexOf("frase_001.mp3") >= 0)
    }

    function test_phoneOffersTheCall() {
        openSearch()
        type("190")
        const list = app.find("myList")
        tryVerify(function () { return list.count > 0 })
        compare(resultTitles()[0], "Polícia Militar")
        app.tap("result_0")
        tryVerify(function () { return Orlavia.callOverlay !== null })
        app.tap(app.findIn(Orlavia.callOverlay, "greenAreaOK"))
        compare(Fakes.lastUrl, "tel:190")
    }

    // A bus line found by its number opens the bus search set to two areas it serves, the line among
    // the results; the visitor's own bus search is left as it was, and back returns to the same list.
    function test_busLineOpensTheSearchThatFindsIt() {
        openSearch()
        Orlavia.busOrigem = "ASA SUL"
        Orlavia.busDestino = "ASA NORTE"
        Orlavia.busData = [{ linha: "9.999", descricao: "MINHA LINHA" }]
        type("0.011")
        const list = app.find("myList")
        tryVerify(function () { return list.count > 0 })
        const before = list.count
        app.tap("result_0")
        const search = app.waitForScreen("LinhasOnibusTypeSelectionView")
        compare(app.findIn(search, "bus_origem").text, "RODOVIÁRIA")
        compare(app.findIn(search, "bus_destino").text, "ASA OESTE")
        verify(app.findIn(search, "mx_resultados").visible)
        const rows = app.findAll("row").filter(function (row) { return row.highlighted })
        compare(rows.length, 1)
        compare(rows[0].lineNumber, "0.011")
        compare(Orlavia.busOrigem, "ASA SUL")
        compare(Orlavia.busDestino, "ASA NORTE")
        compare(Orlavia.busData.length, 1)
        compare(Orlavia.busData[0].linha, "9.999")
        app.grab(Fakes.shotsDir + "/search_busline.png")
        app.back()
        app.waitForScreen("BuscaView")
        compare(app.find("searchField").text, "0.011")
        compare(app.find("myList").count, before)
        // The bus section shows the visitor's own search.
        app.push("LinhasOnibusTypeSelectionView")
        compare(app.findIn(app.waitForScreen("LinhasOnibusTypeSelectionView"), "bus_origem").text, "ASA SUL")
    }

    // A line of the circle alone opens the circular lines, the line marked; picking an area there
    // hands over to the visitor's own search.
    function test_circularLineOpensTheCircle() {
        openSearch()
        type("0.030")
        const list = app.find("myList")
        tryVerify(function () { return list.count > 0 })
        app.tap("result_0")
        const search = app.waitForScreen("LinhasOnibusTypeSelectionView")
        compare(app.findIn(search, "bus_origem").text, "CIRCULAR")
        const lines = app.findAll("row")
        verify(lines.length > 1)
        const marked = lines.filter(function (row) { return row.highlighted })
        compare(marked.length, 1)
        compare(marked[0].lineNumber, "0.030")
        compare(Orlavia.busOrigem, "")
        app.tap("origemGroup")
        app.waitForScreen("LinhasOnibusViewAll")
        compare(Orlavia.stack.screenName(Orlavia.stack.depth - 2), "LinhasOnibusTypeSelectionView")
        app.back()
        const own = app.waitForScreen("LinhasOnibusTypeSelectionView")
        verify(!own.fromSearch)
        compare(app.findIn(own, "bus_origem").text, qsTrId("SELECIONE_SUA_ORIGEM"))
    }

    // A service centre found by its address opens the centres list, the centre marked and in view.
    function test_serviceCentreIsMarked() {
        openSearch()
        type("rodoviaria")
        const list = app.find("myList")
        tryVerify(function () { return list.count > 0 })
        let row = -1
        for (let i = 0; i < list.count; ++i)
            if (list.model.data(list.model.index(i, 0), 257) === qsTrId("CATS")) { row = i; break }
        verify(row >= 0, "a service centre is found")
        list.positionViewAtIndex(row, ListView.Beginning)
        const target = app.findIn(app.screen, "busca").target(row)
        app.tap("result_" + row)
        const centres = app.waitForScreen("CATs")
        const rows = app.findIn(centres, "myList")
        tryVerify(function () { return rows.count > 0 })
        const marked = target.data.highlight
        tryVerify(function () { const r = app.findIn(centres, "row_" + marked); return r && r.highlighted })
        const r = app.findIn(centres, "row_" + marked)
        const y = r.mapToItem(rows, 0, 0).y
        verify(y >= 0 && y + r.height / 2 <= rows.height, "the centre is in view")
        app.grab(Fakes.shotsDir + "/search_cat_480x800.png")
    }
}
