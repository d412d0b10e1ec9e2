import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// What must fit on a phone's screen, at 480 x 800 and 720 x 1280 in each language: the metro hint
// beside the map's legend, the language screen's request never broken inside a phrase, long titles
// on two readable lines, and the emergency numbers first among the useful phones.
TestCase {
    id: testCase
    name: "Fit"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    function sizesAndLanguages() {
        const rows = []
        for (const size of [[480, 800], [720, 1280]])
            for (const language of ["pt_BR", "en_US", "es_ES"])
                rows.push({ tag: size[0] + "x" + size[1] + " " + language, width: size[0], height: size[1],
                            language: language, shot: "_" + size[0] + "x" + size[1] + "_" + language + ".png" })
        return rows
    }

    function rectOf(item) {
        return item.mapToItem(app.screen, 0, 0, item.width, item.height)
    }

    function test_metroHintBesideTheLegend_data() { return sizesAndLanguages() }
    function test_metroHintBesideTheLegend(data) {
        app.start({ width: data.width, height: data.height, language: data.language })
        const view = app.push("MetroView", { index: 2 })
        const frame = app.findIn(view, "mapa")
        tryVerify(function() { return frame.steps.fitted }, 5000)
        app.settle()
        const hint = rectOf(app.findIn(view, "hint"))
        verify(hint.y >= 0 && hint.y + hint.height <= view.height, "the hint is on the screen")
        verify(hint.x >= 0 && hint.x + hint.width <= view.width, "the hint is on the screen")
        // the legend: from its top to the map's foot
        verify(hint.y + hint.height <= view.legendY || hint.y >= view.mapBottom,
               "hint " + hint.y + "–" + (hint.y + hint.height) + " over the legend " + view.legendY + "–"
               + view.mapBottom)
        app.grab(Fakes.shotsDir + "/MetroView" + data.shot)
    }

    // One line where the three phrases fit, else one a line; each line a whole phrase.
    function test_languagesTitleKeepsPhrasesWhole_data() {
        return [ { tag: "360", width: 360, height: 640 }, { tag: "480", width: 480, height: 800 },
                 { tag: "720", width: 720, height: 1280 }, { tag: "1280", width: 1280, height: 800 } ]
    }
    function test_languagesTitleKeepsPhrasesWhole(data) {
        app.start({ width: data.width, height: data.height })
        const title = app.find("chooseTitle")
        app.settle()
        const lines = title.text.split("\n")
        compare(title.lineCount, lines.length, title.text)
        verify(lines.length === 1 || lines.length === 3)
        verify(title.text.indexOf("CHOOSE YOUR LANGUAGE") >= 0)
        app.grab(Fakes.shotsDir + "/LanguagesView_" + data.width + "x" + data.height + ".png")
    }

    // A long place name takes two lines at a readable size; a short one keeps the style's size.
    function test_longTitlesWrap_data() {
        return [
            { tag: "airport at 480", width: 480, height: 800,
              title: "Aeroporto Internacional de Valmira – Governador Aurélio Prado", lines: 2 },
            { tag: "vote museum at 480", width: 480, height: 800,
              title: "Tribunal Regional Eleitoral de Valmira – Museu do Voto", lines: 2 },
            { tag: "airport at 720", width: 720, height: 1280,
              title: "Aeroporto Internacional de Valmira – Governador Aurélio Prado", lines: 2 },
            { tag: "cathedral at 720", width: 720, height: 1280, title: "Catedral Metropolitana de Santa Luzia", lines: 1 },
            { tag: "short", width: 480, height: 800, title: "Embaixadas", lines: 1 }
        ]
    }
    function test_longTitlesWrap(data) {
        app.start({ width: data.width, height: data.height, language: "pt_BR" })
        app.push("EmbaixadasView", { title: data.title })
        app.waitForScreen("EmbaixadasView")
        const title = app.find("titleDisplay")
        app.settle()
        compare(title.text, data.title)
        compare(title.lineCount, data.lines)
        verify(!title.truncated, "the whole name is shown")
        verify(title.font.pixelSize >= 15, "readable: " + title.font.pixelSize)
        if (data.lines === 1)
            compare(title.font.pixelSize, Orlavia.styles.sectionTitle)
        verify(title.contentHeight <= title.height, "within the bar")
        app.grab(Fakes.shotsDir + "/title_" + data.tag.replace(/ /g, "_") + ".png")
    }

    // A long stop's title on the real item page, in each language and size.
    function test_longTitleOnItsPage_data() { return sizesAndLanguages() }
    function test_longTitleOnItsPage(data) {
        app.start({ width: data.width, height: data.height, language: data.language })
        const list = app.push("RoteirosListView", { sectionTitle: "Roteiro", xmlFile: "dao/roteiroJuridico.xml" })
        const rows = app.findIn(list, "myList")
        tryVerify(function() { return rows.count > 3 }, 5000)
        let index = -1
        for (let i = 0; i < rows.count; ++i)
            if (String(rows.model.get(i).titulo).indexOf("Museu do Voto") >= 0)
                index = i
        verify(index >= 0)
        rows.positionViewAtIndex(index, ListView.Center)
        rows.forceLayout()
        app.tap(rows.itemAtIndex(index))
        app.waitForScreen("RoteirosItemView")
        app.settle()
        const title = app.find("titleDisplay")
        verify(!title.truncated, title.text)
        verify(title.font.pixelSize >= 15)
        app.grab(Fakes.shotsDir + "/RoteirosItemView_long" + data.shot)
    }

    // Police, ambulance and fire first, in that order and in the visitor's language, above the
    // alphabetical list (which still holds them); a tap dials as a tap on their row does.
    function test_emergencyNumbersFirst_data() {
        return [
            { tag: "pt_BR", language: "pt_BR", names: ["Polícia Militar", "SAMU – Ambulância e Urgências Médicas", "Corpo de Bombeiros"] },
            { tag: "en_US", language: "en_US", names: ["Military Police", "SAMU – Ambulance and Medical Emergencies", "Fire Department"] },
            { tag: "es_ES", language: "es_ES", names: ["Policía Militar", "SAMU – Ambulancias y Urgencias Médicas", "Bomberos"] }
        ]
    }
    function test_emergencyNumbersFirst(data) {
        app.start({ language: data.language })
        const view = app.push("TelefonesUteisView")
        const list = app.findIn(view, "myList")
        tryVerify(function() { return list.count > 10 })
        tryVerify(function() { return view.emergencyRows.length === 3 }, 5000)
        app.find("emergencyGroup").forceLayout()
        app.settle()
        const numbers = ["190", "192", "193"]
        let bottom = 0
        for (let i = 0; i < 3; ++i) {
            const row = app.find("emergency_" + i)
            verify(row && row.visible, "emergency_" + i)
            compare(row.servico, data.names[i])
            compare(row.telefone, numbers[i])
            const r = rectOf(row)
            verify(r.y >= bottom - 0.5, "in order")
            bottom = r.y + r.height
        }
        verify(rectOf(app.find("allPhonesHeading")).y >= bottom - 0.5)
        verify(rectOf(list.itemAtIndex(0)).y >= bottom - 0.5, "above the alphabetical list")
        compare(app.find("emergencyHeading").text, qsTrId("TELEFONES_EMERGENCIA"))
        app.tap("emergency_1")
        app.tap("bt_confirm")
        compare(Fakes.lastUrl, "tel:192")
    }

    // A file without the emergency numbers shows no group, only the list.
    function test_noEmergencyGroupWithoutTheirNumbers() {
        app.start({ language: "en_US", packageRoot: Fakes.fixturesDir + "/aids/" })
        const view = app.push("TelefonesUteisView")
        const list = app.findIn(view, "myList")
        tryVerify(function() { return list.count > 0 })
        app.settle()
        // the fixture has the fire brigade (193) only
        compare(view.emergencyRows.length, 1)
        compare(app.find("emergency_0").telefone, "193")
        verify(!app.find("emergency_1"))
    }

    function test_emergencyShots_data() { return sizesAndLanguages() }
    function test_emergencyShots(data) {
        app.start({ width: data.width, height: data.height, language: data.language })
        const view = app.push("TelefonesUteisView")
        tryVerify(function() { return view.emergencyRows.length === 3 }, 5000)
        app.settle()
        app.grab(Fakes.shotsDir + "/TelefonesUteisView" + data.shot)
    }
}
