import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The device's back key (Escape on the desktop) does what the back icon does after every step of a
// walk through each kind of screen, whatever control the visitor tapped last: a language, a home
// tile, a menu row, a directory row, the search, the language button.
TestCase {
    id: testCase
    name: "BackKey"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    function firstRow() {
        const list = app.findIn(app.screen, "myList")
        tryVerify(function() { return list && list.count > 0 }, 5000)
        list.positionViewAtIndex(0, ListView.Beginning)
        return list.itemAtIndex(0)
    }

    function shown(name) {
        tryVerify(function() { return app.find(name) !== null && app.find(name).visible }, 5000, name + " shown")
        return app.find(name)
    }

    // Each step taps a control and leads to the named screen.
    readonly property var steps: [
        { tap: function() { app.tap("bt_english") }, screen: "HomeView" },
        { tap: function() { app.tap(testCase.shown("tile_0")) }, screen: "GuiaCidadeView" },
        { tap: function() { app.tap(testCase.shown("row_0")) }, screen: "AtrativosValmiraView" },
        { tap: function() { app.tap(testCase.firstRow()) }, screen: "AtrativosValmiraItemView" },
        { tap: function() { app.tap("languageButton") }, screen: "LanguagesView" },
        { tap: function() { app.tap("bt_spanish") }, screen: "HomeView" },
        { tap: function() { app.tap("bt_busca") }, screen: "BuscaView" }
    ]

    function test_backKeyAfterEveryStep() {
        app.start()
        for (const step of steps) {
            step.tap()
            app.waitForScreen(step.screen)
            const depth = app.depth
            if (depth < 2)
                continue  // on the first screen the key is the system's
            const below = Orlavia.stack.screenName(depth - 2)
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return app.depth === depth - 1 }, 3000,
                      "the back key after the tap that opened " + step.screen)
            app.waitForScreen(below)
            // and on again, by the same tap
            step.tap()
            app.waitForScreen(step.screen)
        }
    }
}
