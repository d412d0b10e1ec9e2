import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// Useful phones, useful phrases with their recordings, and the tourist service centres.
TestCase {
    id: testCase
    name: "Aids"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    readonly property string fixture: Fakes.fixturesDir + "/aids/"

    // Opens the help menu's entry (1 phones, 2 phrases, 5 centres) and waits for its rows.
    function openFromMenu(row, screen) {
        app.push("AjudaTuristasView", { title: "Help" })
        const menu = app.find("myList")
        tryVerify(function() { return menu.count === 6 })
        menu.forceLayout()
        app.tap(menu.itemAtIndex(row))
        const view = app.waitForScreen(screen)
        tryVerify(function() { return app.find("xmlData").status === CatalogueRequest.Ready })
        return view
    }

    function showRow(i) {
        const list = app.find("myList")
        list.positionViewAtIndex(i, ListView.Contain)
        list.forceLayout()
        const row = list.itemAtIndex(i)
        verify(row, "no row " + i)
        return row
    }

    function texts(field) {
        const records = app.find("xmlData").records
        const out = []
        for (let i = 0; i < records.count; ++i)
            out.push(records.text(i, field))
        return out
    }

    // ---- Useful phones

    function test_phonesSortedInTheVisitorsLanguage_data() {
        return [
            { tag: "Spanish", language: "es_ES", first: "Aeropuerto", names: ["Aeropuerto", "Bomberos", "Objetos perdidos", "Zoológico"] },
            { tag: "English", language: "en_US", first: "Airport", names: ["Airport", "Fire Brigade", "Lost and found", "Zoo"] }
        ]
    }
    function test_phonesSortedInTheVisitorsLanguage(data) {
        app.start({ language: data.language, packageRoot: fixture })
        openFromMenu(1, "TelefonesUteisView")
        compare(texts("servico"), data.names)
        compare(app.findIn(showRow(0), "servico").text, data.first)
        compare(app.findIn(showRow(0), "phoneNumber").text, "(61) 3364-9000/3364-9001")
    }

    function test_dialsTheFirstNumber_data() {
        return [
            { tag: "slash with spaces", telefone: "(61) 3325-5000 / 3325-5001", url: "tel:(61) 3325-5000" },
            { tag: "slash without spaces", telefone: "(61) 3403-2014/3403-2015", url: "tel:(61) 3403-2014" },
            { tag: "three digits", telefone: "190", url: "tel:190" },
            { tag: "free phone", telefone: "0800 600 2014", url: "tel:0800 600 2014" }
        ]
    }
    function test_dialsTheFirstNumber(data) {
        app.start({ language: "en_US" })
        openFromMenu(1, "TelefonesUteisView")
        const row = texts("telefone").indexOf(data.telefone)
        verify(row >= 0, "a row with " + data.telefone)
        app.tap(showRow(row))
        const dialog = app.find("ConfirmationDialogSkin")
        verify(dialog && dialog.opened !== false)
        compare(app.find("message").text, "Would you like to call this number?")
        compare(Fakes.openedUrls.length, 0)
        app.tap("bt_confirm")
        compare(Fakes.openedUrls.length, 1)
        compare(Fakes.lastUrl, data.url)
        tryVerify(function() { return app.find("ConfirmationDialogSkin") === null })
    }

    function test_cancelDialsNothing() {
        app.start({ language: "pt_BR", packageRoot: fixture })
        openFromMenu(1, "TelefonesUteisView")
        app.tap(showRow(3))  // Zoológico
        app.tap("bt_cancel")
        tryVerify(function() { return app.find("ConfirmationDialogSkin") === null })
        compare(Fakes.openedUrls.length, 0)
        // the next confirmed call dials the row that opened it
        app.tap(showRow(2))  // Bombeiros
        app.tap("bt_confirm")
        compare(Fakes.openedUrls.length, 1)
        compare(Fakes.lastUrl, "tel:193")
    }

    // While the question is open it holds the whole window: the back key and the action bar's back
    // icon (under its dimming) leave the screen and the question where they are.
    function test_dialogHoldsTheWindow() {
        app.start({ language: "pt_BR", packageRoot: fixture })
        openFromMenu(1, "TelefonesUteisView")
        app.tap(showRow(2))  // Bombeiros
        const dialog = app.find("ConfirmationDialogSkin")
        verify(dialog && dialog.opened)
        const bar = Fakes.mapRect(app.find("actionBar"), app.window.contentItem)
        const dim = Fakes.mapRect(dialog, app.window.contentItem)
        verify(dim.y <= bar.y && dim.height >= app.window.height, "the dimming covers the action bar")
        keyClick(Qt.Key_Escape)
        app.back()
        app.settle()
        compare(app.screenName, "TelefonesUteisView")
        verify(dialog.opened)
        compare(Fakes.openedUrls.length, 0)
        app.tap("bt_cancel")
        tryVerify(function() { return app.find("ConfirmationDialogSkin") === null })
        keyClick(Qt.Key_Escape)
        tryCompare(app, "screenName", "AjudaTuristasView") // the key is the screen's again
    }

    function test_rowWithoutANumberOpensNoDialog() {
        app.start({ language: "en_US", packageRoot: fixture })
        openFromMenu(1, "TelefonesUteisView")
        app.tap(showRow(2))  // Lost and found: no number
        app.settle()
        compare(app.find("ConfirmationDialogSkin"), null)
    }

    // ---- Useful phrases

    function openPhrases(language) {
        app.start({ language: language })
        return openFromMenu(2, "FrasesUteisView")
    }

    function test_phrasesToggleAndGuide() {
        const view = openPhrases("en_US")
        compare(view._language, "en_US")
        compare(app.find("bt_en_US").Accessible.name, "English")
        compare(app.find("bt_es_ES").Accessible.name, "Spanish")
        compare(texts("frase").slice(0, 3), ["Good morning!", "Good afternoon!", "Good evening!"])
        app.tap("bt_es_ES")
        compare(view._language, "es_ES")
        tryCompare(app.find("xmlData").records, "count", 64)
        tryVerify(function() { return texts("frase")[0] === "¡Buenos días!" })
        app.tap(showRow(0))
        compare(Fakes.playedSounds.length, 1)
        verify(Fakes.playedSounds[0].endsWith("assets/mp3/frase_001.mp3"), Fakes.playedSounds[0])
        verify(view.isPlaying)
        compare(app.find("phrase").text, "Bom dia!")
        compare(app.find("pronunciation").text, "bohng JEE-ah")  // the app's language, not the toggle's
    }

    function test_portugueseVisitorSeesPortuguesePhrasesWithoutGuide() {
        const view = openPhrases("pt_BR")
        compare(view._language, "pt_BR")
        compare(texts("frase")[0], "Bom dia!")
        app.tap(showRow(1))
        compare(app.find("phrase").text, "Boa tarde!")
        compare(app.find("pronunciation").visible, false)
    }

    // The popup on the stage, in device pixels: 480 x 800 at density 160 is a stage of 480 x 800.
    function test_popupGeometry_data() {
        return [
            { tag: "with a pronunciation", language: "es_ES", extra: 270 },
            { tag: "without", language: "pt_BR", extra: 245 }
        ]
    }
    function test_popupGeometry(data) {
        openPhrases(data.language)
        app.tap(showRow(3))
        const stage = Orlavia.stage
        const panel = app.find("panel")
        const phrase = app.find("phrase")
        const guide = app.find("pronunciation")
        const height = phrase.height + (data.extra === 270 ? guide.height : 0) + data.extra
        compare(Fakes.mapRect(panel, stage), Qt.rect(96, 200, 288, height))
        compare(Fakes.mapRect(app.find("backdrop"), stage), Qt.rect(0, 0, 480, 800))
        compare(Fakes.mapRect(phrase, panel), Qt.rect(30, 60, 228, phrase.height))
        compare(Fakes.mapRect(app.find("soundSquare"), panel), Qt.rect(108, phrase.height + 100, 72, 72))
        if (data.extra === 270)
            compare(Fakes.mapRect(guide, panel), Qt.rect(30, phrase.height + 200, 228, guide.height))
        const close = Fakes.mapRect(app.find("closeBttn"), stage)
        compare(Qt.point(close.x + close.width / 2, close.y + close.height / 2), Qt.point(384, 200))
        compare(close.width, 60)
        // above the whole app, the action bar included
        verify(app.find("phrasePopup").parent === stage)
    }

    function test_panelPlaysAgainOnlyAfterTheEnd() {
        const view = openPhrases("en_US")
        app.tap(showRow(4))
        compare(Fakes.playedSounds.length, 1)
        app.tap("panel")
        app.tap("phrase")
        compare(Fakes.playedSounds.length, 1)  // still playing: ignored
        Fakes.finishSound()
        verify(!view.isPlaying)
        app.tap("panel")
        compare(Fakes.playedSounds.length, 2)
        compare(Fakes.playedSounds[1], Fakes.playedSounds[0])
        verify(view.isPlaying)
    }

    function test_closingSilences_data() {
        return [{ tag: "close button", control: "closeBttn" }, { tag: "backdrop", control: "backdrop" }]
    }
    function test_closingSilences(data) {
        const view = openPhrases("en_US")
        app.tap(showRow(0))
        verify(Fakes.soundPlaying)
        const stops = Fakes.soundStops
        app.tap(data.control, 10, 10)
        compare(Fakes.soundStops, stops + 1)
        verify(!Fakes.soundPlaying)
        verify(!view.isPlaying)
        tryVerify(function() { return app.find("phrasePopup") === null })
        // the next phrase plays normally
        app.tap(showRow(2))
        compare(Fakes.playedSounds.length, 2)
        verify(Fakes.playedSounds[1].endsWith("frase_003.mp3"))
    }

    // Leaving the screen with the popup open (the device's back key) takes the popup and the sound along.
    function test_leavingWithThePopupOpen() {
        openPhrases("en_US")
        app.tap(showRow(0))
        verify(app.find("phrasePopup"))
        Orlavia.backButton()
        app.waitForScreen("AjudaTuristasView")
        tryVerify(function() { return app.find("phrasePopup") === null })
        verify(!Fakes.soundPlaying)
    }

    // ---- Tourist service centres

    function test_centresInFileOrderInEveryLanguage_data() {
        return [{ tag: "pt", language: "pt_BR", hours: "06h às 23h" }, { tag: "es", language: "es_ES", hours: "6:00 a 23:00" },
                { tag: "en", language: "en_US", hours: "6 am – 11 pm" }]
    }
    function test_centresInFileOrderInEveryLanguage(data) {
        app.start({ language: data.language })
        const view = openFromMenu(5, "CATs")
        compare(Orlavia.currentView, view)
        compare(texts("endereco"), ["Praça dos Três Sinos", "Aeroporto – saguão de desembarque", "Rodoviária Central",
                                    "Arena Valmira – portão 3", "Torre de TV"])
        compare(app.findIn(showRow(1), "horario").text, data.hours)
    }

    function test_thirdCentreOpensItsMapAndBackDisposesIt() {
        app.start({ language: "en_US" })
        openFromMenu(5, "CATs")
        const mapa = texts("mapa")[2]
        app.tap(app.findIn(showRow(2), "mapLabel"))
        const map = app.waitForScreen("MapaWebView")
        compare(map.screenData, { title: "Tourist Service Centres", map: mapa })
        compare(app.find("titleDisplay").text, "Tourist Service Centres")
        compare(Fakes.webViews.length, 1)
        compare(Fakes.webViews[0].view.url, mapa)
        verify(Orlavia.mapaView !== null)
        app.back()
        app.waitForScreen("CATs")
        compare(Orlavia.mapaView, null)
        compare(Fakes.liveWebViews.length, 0)
        verify(Fakes.webViews[0].view.disposed)
    }

    function test_screenshots_data() {
        const rows = []
        for (const size of [[480, 800], [720, 1280]]) {
            rows.push({ tag: "phones " + size[0], row: 1, screen: "TelefonesUteisView", language: "pt_BR", size: size })
            rows.push({ tag: "phrases " + size[0], row: 2, screen: "FrasesUteisView", language: "en_US", size: size })
            for (const language of ["pt_BR", "en_US", "es_ES"])
                rows.push({ tag: "centres " + size[0] + " " + language, row: 5, screen: "CATs", language: language,
                            size: size, shot: "CATs_" + language })
        }
        return rows
    }
    function test_screenshots(data) {
        app.start({ language: data.language, width: data.size[0], height: data.size[1] })
        openFromMenu(data.row, data.screen)
        const suffix = "_" + data.size[0] + "x" + data.size[1] + ".png"
        app.grab(Fakes.shotsDir + "/" + (data.shot || data.screen) + suffix)
        if (data.screen === "TelefonesUteisView") {
            app.tap(showRow(0))
            app.grab(Fakes.shotsDir + "/" + data.screen + "_dialog" + suffix)
            app.tap("bt_cancel")
        } else if (data.screen === "FrasesUteisView") {
            app.tap(showRow(3))
            app.grab(Fakes.shotsDir + "/" + data.screen + "_popup" + suffix)
        }
    }
}
