import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The app's shell as a visitor meets it: languages, home screen, side menu, action bar.
TestCase {
    id: testCase
    name: "Shell"
    when: windowShown

    AppHarness { id: app; testCase: testCase }

    function cleanup() { app.stop() }

    function test_startsOnLanguageScreenInPortuguese() {
        app.start()
        compare(app.screenName, "LanguagesView")
        compare(Orlavia.locale, "pt_BR")
        compare(app.find("actionBar").visible, false)
        compare(Orlavia.iconSize, 48)
    }

    function test_languageButtons_data() {
        return [
            { tag: "portuguese", button: "bt_portuguese", locale: "pt_BR", tile: "Guia da Cidade" },
            { tag: "english", button: "bt_english", locale: "en_US", tile: "City Guide" },
            { tag: "spanish", button: "bt_spanish", locale: "es_ES", tile: "Guía de la Ciudad" }
        ]
    }
    function test_languageButtons(data) {
        app.start()
        app.tap(data.button)
        app.waitForScreen("HomeView")
        compare(Orlavia.locale, data.locale)
        tryVerify(function() { return app.find("tile_0") !== null })
        compare(app.find("tile_0").entry.title, data.tile)
        verify(app.find("actionBar").visible)
        verify(app.find("menuIcon").visible)
        verify(!app.find("leftIcon").visible)
    }

    function test_fontButtons_data() {
        return [ { tag: "480", width: 480, visible: false }, { tag: "481", width: 481, visible: true } ]
    }
    function test_fontButtons(data) {
        app.start({ width: data.width, language: "pt_BR" })
        compare(app.find("decreaseFont").visible, data.visible)
        compare(app.find("increaseFont").visible, data.visible)
        verify(app.find("languageButton").visible)
    }

    function test_fontButtonsResizeText() {
        app.start({ width: 720, height: 1280, language: "pt_BR" })
        const before = Orlavia.styles.body
        app.tap("increaseFont")
        compare(Orlavia.styles.body, before + 1)
        app.tap("decreaseFont")
        app.tap("decreaseFont")
        compare(Orlavia.styles.body, before - 1)
    }

    function test_tileColumns() {
        app.start({ width: 480, language: "pt_BR" })
        compare(app.find("tlNavButtons").columnWidth, 215)
    }

    function test_tileTargets_data() {
        return [
            { tag: "no selection", index: -1, screen: "FotosVideosListView" },
            { tag: "0", index: 0, screen: "GuiaCidadeView" },
            { tag: "1", index: 1, screen: "AjudaTuristasView" },
            { tag: "2", index: 2, screen: "NoticiasCategoriasView" },
            { tag: "3", index: 3, screen: "FotosVideosListView" },
            { tag: "7", index: 7, screen: "FotosVideosListView" }
        ]
    }
    function test_tileTargets(data) {
        app.start({ language: "pt_BR" })
        compare(app.find("content_view").targetOf(data.index), data.screen)
    }

    function test_sideMenuToggleAndMidSlideTap() {
        app.start({ language: "en_US" })
        const application = app.find("application")
        compare(application.x, 0)
        app.tap("menuIcon")
        // A second tap while the slide runs (the position is no longer 0) ends it and plays the
        // closing movement.
        tryVerify(function() { return application.x !== 0 }, 2000)
        app.screen.toggleMenu()
        tryCompare(application, "x", 0, 2000)
        app.screen.toggleMenu()
        tryVerify(function() { return application.x === app.screen.menuWidth }, 2000)
        verify(app.find("left_pane_menu").visible)
        // The first entry only closes the menu.
        app.find("left_pane_menu").menuClick(0)
        tryCompare(application, "x", 0, 2000)
        compare(app.screenName, "HomeView")
    }

    // The side menu is made after the home screen's first frame; a tap on the menu icon before then
    // (in the same turn of the event loop as the push) makes it at once and opens it.
    function test_sideMenuOpenedBeforeItIsMade() {
        app.start()
        // As the language screen's button does.
        Orlavia.setLocale("pt_BR")
        app.push("HomeView")
        compare(app.screenName, "HomeView")
        compare(app.find("left_pane_menu"), null, "not made before the home screen's first frame")
        app.screen.toggleMenu()
        const menu = app.find("left_pane_menu")
        verify(menu !== null, "made by the tap")
        const application = app.find("application")
        tryVerify(function() { return application.x === app.screen.menuWidth }, 2000)
        verify(menu.visible)
        verify(app.find("menuEntry_6") !== null)
    }

    // A tap on the side menu's list below its entries selects none and closes the menu all the same.
    function test_sideMenuTapBelowTheEntriesCloses() {
        app.start({ language: "pt_BR" })
        const application = app.find("application")
        app.tap("menuIcon")
        tryVerify(function() { return application.x === app.screen.menuWidth }, 2000)
        const list = app.findIn(app.find("left_pane_menu"), "list")
        const last = app.find("menuEntry_6")  // the last entry: the favourites
        const below = Fakes.mapRect(last, list)
        verify(below.y + below.height + 40 < list.height, "room below the entries")
        app.tap(list, list.width / 2, below.y + below.height + 30)
        tryCompare(application, "x", 0, 2000)
        compare(app.screenName, "HomeView")
        compare(app.depth, 2)
    }

    function test_languageRoundTrip() {
        app.start({ language: "en_US" })
        app.tap("languageButton")
        app.waitForScreen("LanguagesView")
        compare(app.depth, 1)
        app.tap("bt_spanish")
        app.waitForScreen("HomeView")
        compare(Orlavia.locale, "es_ES")
        tryVerify(function() { return app.find("tile_1") !== null })
        compare(app.find("tile_1").entry.title, "Ayuda al Turista")
    }

    function test_screenshots_data() {
        return [ { tag: "480x800", width: 480, height: 800 }, { tag: "720x1280", width: 720, height: 1280 } ]
    }
    function test_screenshots(data) {
        app.start({ width: data.width, height: data.height })
        app.grab(Fakes.shotsDir + "/languages_" + data.tag + ".png")
        app.chooseLanguage("pt_BR")
        app.grab(Fakes.shotsDir + "/home_" + data.tag + ".png")
        app.tap("menuIcon")
        tryVerify(function() { return !app.find("mx_contentSlideRight").running }, 5000)
        app.grab(Fakes.shotsDir + "/home_menu_" + data.tag + ".png")
        Orlavia.discar("+55 61 3325-5000")
        app.grab(Fakes.shotsDir + "/call_overlay_" + data.tag + ".png")
    }

    function test_tileTapRightAfterChoosingLanguage() {
        app.start({ language: "pt_BR" })
        tryVerify(function() { return app.find("tile_0") !== null })
        app.tap("tile_0")
        app.waitForScreen("GuiaCidadeView")
    }

    function test_fontBandThroughTheButtons() {
        app.start({ width: 720, height: 1280, language: "pt_BR" })
        Orlavia.setFontSize("probe14", 14)
        Orlavia.setFontSize("probe24", 24)
        Orlavia.setFontSize("probe11", 11)
        verify(Orlavia.styleDeclarations().indexOf("probe14") >= 0)
        for (let i = 0; i < 6; ++i)
            app.tap("increaseFont")
        compare(Orlavia.styles.probe14, 19)
        compare(Orlavia.styles.probe24, 24)
        compare(Orlavia.styles.probe11, 17)
        for (let i = 0; i < 9; ++i)
            app.tap("decreaseFont")
        compare(Orlavia.styles.probe14, 12)
        compare(Orlavia.styles.probe11, 12)
        app.start()
        compare(Orlavia.styleDeclarations().indexOf("probe14"), -1)
    }

    function test_deviceBackKey() {
        app.start({ language: "pt_BR" })
        app.push("AjudaTuristasView", {})
        Orlavia.discar("190")
        app.root.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return Orlavia.callOverlay === null })
        compare(app.screenName, "AjudaTuristasView")
        keyClick(Qt.Key_Escape)
        app.waitForScreen("HomeView")
        keyClick(Qt.Key_Escape)
        app.waitForScreen("LanguagesView")
        keyClick(Qt.Key_Escape)
        compare(app.depth, 1)
    }
}
