import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The maker's logo on the language screen and over the home tiles: 434 x 612 where the screen has
// room, smaller in the same proportion where it has not; pictures decoded once at a fixed size.
TestCase {
    id: testCase
    name: "Logos"
    when: windowShown

    AppHarness { id: app; testCase: testCase }

    function cleanup() { app.stop() }

    function logoOf(screen) {
        return app.find(screen === "LanguagesView" ? "LanguagesView_logoLusca" : "ContentView_logoLusca")
    }

    function open(data) {
        app.start({ width: data.width, height: data.height })
        if (data.screen === "HomeView") {
            app.chooseLanguage("pt_BR")
            tryVerify(function() { return app.find("tile_0") !== null })
        }
    }

    function test_logoSize_data() {
        return [
            { tag: "languages 320x480", screen: "LanguagesView", width: 320, height: 480, full: false },
            { tag: "languages 480x800", screen: "LanguagesView", width: 480, height: 800, full: false },
            { tag: "languages 720x1280", screen: "LanguagesView", width: 720, height: 1280, full: true },
            { tag: "languages 1080x1920", screen: "LanguagesView", width: 1080, height: 1920, full: true },
            { tag: "home 480x800", screen: "HomeView", width: 480, height: 800, full: false },
            { tag: "home 720x1280", screen: "HomeView", width: 720, height: 1280, full: true },
            { tag: "home 1080x1920", screen: "HomeView", width: 1080, height: 1920, full: true }
        ]
    }
    function test_logoSize(data) {
        open(data)
        const logo = logoOf(data.screen)
        verify(logo)
        if (data.full) {
            compare(logo.width, 434)
            compare(logo.height, 612)
        } else {
            verify(logo.width < 434 && logo.width > 0, "scaled down: " + logo.width)
            fuzzyCompare(logo.width / logo.height, 434 / 612, 0.001)
        }
        // Inside the screen, above the buttons or the tiles, once laid out.
        const below = app.find(data.screen === "LanguagesView" ? "bt_portuguese" : "navButtons")
        tryVerify(function() {
            const top = logo.mapToItem(app.screen, 0, 0)
            return Math.abs(top.x + logo.width / 2 - app.screen.width / 2) < 1 && top.x >= 0 && top.y >= 0
                && top.y + logo.height <= below.mapToItem(app.screen, 0, 0).y
        }, 2000, "centred, within the screen, above " + below.objectName)
    }

    // The pictures are decoded at one fixed size whatever the layout does, so never twice.
    function test_picturesDecodedOnceAtAFixedSize_data() {
        return [ { tag: "languages", screen: "LanguagesView" }, { tag: "home", screen: "HomeView" } ]
    }
    function test_picturesDecodedOnceAtAFixedSize(data) {
        open({ screen: data.screen, width: 480, height: 800 })
        const logo = logoOf(data.screen)
        compare(logo.sourceSize, Qt.size(434, 612))
        tryCompare(logo, "status", Image.Ready)
        const background = app.findAll("background").filter(function (b) { return b.visible })
        verify(background.length > 0)
        // The background at the window's size (what it covers), whatever the screen's.
        for (const b of background) {
            compare(b.sourceSize, Qt.size(app.window.width, app.window.height))
            tryCompare(b, "status", Image.Ready)
            verify(b.implicitWidth <= Math.max(app.window.width, app.window.height) * Screen.devicePixelRatio * 2)
        }
        app.grab(Fakes.shotsDir + "/logo_" + data.screen + "_480x800.png")
    }
}
