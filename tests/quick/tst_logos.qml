import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The maker's logo on the language screen and over the home tiles: 434 x 612 where the screen has
// room, smaller in the same proportion where it has not; pictures decoded once at a fixed size, the
// logo's at the size the language screen shows it, never smaller than any screen shows it.
TestCase {
    id: testCase
    name: "Logos"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    Component { id: aheadComponent; PicturesAhead { } }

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
        // Its picture at least as large as shown (never blurred by scaling up), and no larger than
        // the language screen can show it: rasterised whole for a large window only.
        tryCompare(logo, "status", Image.Ready)
        verify(logo.sourceSize.width >= Math.floor(logo.width) && logo.sourceSize.height >= Math.floor(logo.height),
               "picture " + logo.sourceSize + " for " + logo.width + " x " + logo.height)
        compare(logo.sourceSize.width === 434, data.width >= 720)
    }

    // Where the language screen has little room (its title on three lines, a short window), its logo
    // comes close to the size its picture is made at: the picture is not made far larger than shown.
    function test_logoPictureNotFarLargerThanShown_data() {
        return [ { tag: "480x800", width: 480, height: 800 }, { tag: "480x640", width: 480, height: 640 },
                 { tag: "720x1280", width: 720, height: 1280 } ]
    }
    function test_logoPictureNotFarLargerThanShown(data) {
        open({ screen: "LanguagesView", width: data.width, height: data.height })
        const logo = logoOf("LanguagesView")
        tryVerify(function() { return logo.width > 0 })
        verify(logo.sourceSize.width <= logo.width * 1.2, logo.sourceSize.width + " for " + logo.width)
    }

    // The pictures are decoded at one fixed size whatever the layout does, so never twice.
    function test_picturesDecodedOnceAtAFixedSize_data() {
        return [ { tag: "languages", screen: "LanguagesView" }, { tag: "home", screen: "HomeView" } ]
    }
    function test_picturesDecodedOnceAtAFixedSize(data) {
        open({ screen: data.screen, width: 480, height: 800 })
        const logo = logoOf(data.screen)
        const made = Qt.size(logo.sourceSize.width, logo.sourceSize.height)
        verify(made.width > 0 && made.width < 434)
        tryCompare(logo, "status", Image.Ready)
        const background = app.findAll("background").filter(function (b) { return b.visible })
        verify(background.length > 0)
        // The background at the window's size (what it covers), whatever the screen's.
        for (const b of background) {
            compare(b.sourceSize, Qt.size(app.window.width, app.window.height))
            tryCompare(b, "status", Image.Ready)
            verify(b.implicitWidth <= Math.max(app.window.width, app.window.height) * Screen.devicePixelRatio * 2)
        }
        // The side menu's logo (the menu is made after the home screen's first frame) is the same
        // picture, shown smaller.
        if (data.screen === "HomeView") {
            tryVerify(function() { return app.find("left_pane_menu") !== null })
            const menuLogo = app.findIn(app.find("left_pane_menu"), "menuLogo")
            compare(menuLogo.sourceSize, made)
            verify(menuLogo.width <= made.width)
        }
        compare(logo.sourceSize, made)
        app.grab(Fakes.shotsDir + "/logo_" + data.screen + "_480x800.png")
    }

    // The window holds the first screens' pictures ahead, decoded off the interface thread while the
    // app starts: each one held is a picture those screens ask for (the same file, size and fill, so
    // the same entry of the picture cache), and each packaged picture they show is held. A picture
    // held that no screen asks for is decoded for nothing; one shown that is not held is decoded on
    // the interface thread while the screen is made.
    function pictureKey(p) {
        return p.source + " " + p.sourceSize.width + "x" + p.sourceSize.height + " fill " + p.fillMode
    }
    function shownKeys() {
        const packaged = Orlavia.asset("assets/")
        const keys = {}
        for (const p of Fakes.pictures(app.root)) {
            if (!p.source.startsWith(packaged))
                continue
            verify(p.cache, "shared through the picture cache: " + pictureKey(p))
            keys[pictureKey(p)] = true
        }
        return keys
    }
    function test_picturesAheadAreTheFirstScreens_data() {
        return [ { tag: "480x800", width: 480, height: 800 }, { tag: "720x1280", width: 720, height: 1280 } ]
    }
    function test_picturesAheadAreTheFirstScreens(data) {
        app.start({ width: data.width, height: data.height })
        const ahead = createTemporaryObject(aheadComponent, app.window.contentItem)
        const held = Fakes.pictures(ahead).map(pictureKey)
        verify(held.length > 0)
        const languages = shownKeys()
        app.chooseLanguage("pt_BR")
        tryVerify(function() { return app.find("tile_3") !== null && app.find("menuEntry_6") !== null })
        verify(Fakes.waitForLoads(app.window))
        const home = shownKeys()
        for (const key of held)
            verify(languages[key] || home[key], "held, and asked for by a first screen: " + key)
        for (const key of Object.keys(languages).concat(Object.keys(home)))
            verify(held.indexOf(key) >= 0, "shown by a first screen, and held ahead: " + key)
        for (const p of Fakes.pictures(ahead))
            tryCompare(p.item, "status", Image.Ready, 5000, pictureKey(p))
    }
}
