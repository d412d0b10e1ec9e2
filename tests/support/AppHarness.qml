import QtQuick
import QtQuick.Window
import QtTest
import Orlavia
import OrlaviaTest

// Starts the whole app in a window of its own, at a chosen size and density, with the platform fakes
// in place; finds controls by objectName, taps them, and saves screenshots.
//
//   AppHarness { id: app; testCase: myTestCase }
//   app.start({ width: 480, height: 800, density: 160, dpi: 160, packageRoot: "/path/to/package/" })
QtObject {
    id: harness
    property TestCase testCase
    property var window: null  // the test window (its root is the app's frame)
    readonly property Item root: window ? window.root : null
    readonly property Item screen: Orlavia.stack ? Orlavia.stack.currentItem : null
    readonly property string screenName: Orlavia.stack && Orlavia.stack.depth > 0
                                         ? Orlavia.stack.screenName(Orlavia.stack.depth - 1) : ""
    readonly property int depth: Orlavia.stack ? Orlavia.stack.depth : 0

    property Component windowComponent: Component {
        Window {
            id: w
            property alias root: appRoot
            visible: true
            color: Orlavia.backgroundColor
            AppRoot {
                id: appRoot
                anchors.fill: parent
            }
        }
    }

    // options: width, height (application units, default 480 x 800), density (density class, 160),
    // dpi (the screen's dots per inch, 160), packageRoot (a folder holding dao/ and assets/; the app's
    // own package when empty), language ("pt_BR", "en_US", "es_ES": chosen on the language screen),
    // settings (build settings by name: hosts of the online services on 127.0.0.1).
    function start(options) {
        stop()
        const o = options || {}
        Fakes.reset()
        Fakes.densityClass = o.density || 160
        Fakes.dpi = o.dpi || 160
        Orlavia.reset()
        Orlavia.packageRoot = o.packageRoot || ""
        // Every start with an empty favourites file of its own, never the user's.
        Favourites.openTemporary()
        testCase.tryVerify(function() { return Favourites.loaded }, 5000)
        // Build settings for this run, e.g. { contentHost: server.origin } for a server of the test's own.
        const settings = o.settings || {}
        for (const name in settings)
            Orlavia.overrideSetting(name, settings[name])
        window = windowComponent.createObject(null, { width: o.width || 480, height: o.height || 800 })
        testCase.tryVerify(function() { return harness.screenName === "LanguagesView" }, 5000)
        testCase.waitForRendering(window.contentItem)
        if (o.language)
            chooseLanguage(o.language)
        return window
    }

    function stop() {
        if (window) {
            Orlavia.reset()
            window.destroy()
            window = null
        }
    }

    function chooseLanguage(code) {
        const button = code === "pt_BR" ? "bt_portuguese" : code === "en_US" ? "bt_english" : "bt_spanish"
        tap(button)
        testCase.tryVerify(function() { return harness.screenName === "HomeView" }, 5000)
    }

    function find(name) {
        return window ? Fakes.findObject(window, name) : null
    }

    function findAll(name) {
        return window ? Fakes.findAll(window, name) : []
    }

    function findIn(item, name) {
        return Fakes.findObject(item, name)
    }

    // Taps the control (an objectName or an item) at its centre, or at (x, y) within it.
    function tap(target, x, y) {
        const item = typeof target === "string" ? find(target) : target
        testCase.verify(item, "no control " + target)
        Fakes.settle(harness.window)
        scrollIntoView(item)
        testCase.mouseClick(item, x === undefined ? item.width / 2 : x, y === undefined ? item.height / 2 : y)
        return item
    }

    // Scrolls the flickables around item so that its centre is on screen, as a visitor would before
    // tapping it.
    function scrollIntoView(item) {
        for (let p = item.parent; p; p = p.parent) {
            if (p.contentY === undefined || p.contentHeight === undefined || p.contentItem === undefined)
                continue
            const centre = item.mapToItem(p.contentItem, item.width / 2, item.height / 2).y
            if (centre < p.contentY || centre > p.contentY + p.height) {
                const top = Math.max(0, Math.min(centre - p.height / 2, p.contentHeight - p.height))
                p.contentY = top
                Fakes.settle(harness.window)
            }
        }
    }

    // Waits until the top screen is the named one.
    function waitForScreen(name, timeout) {
        testCase.tryVerify(function() { return harness.screenName === name }, timeout || 5000,
                           "screen " + name + " expected, found " + harness.screenName)
        return screen
    }

    function push(name, data) {
        testCase.verify(Orlavia.push(name, data), "no screen " + name)
        return screen
    }

    function back() {
        tap("leftIcon")
    }

    // Fails the test when a control that a visitor can tap in the window as it is now (the screen,
    // the action bar, an open overlay or dialog) carries no Accessible.role and Accessible.name;
    // `what` names the place in the message (the top screen by default).
    function checkAccessible(what) {
        const unnamed = Fakes.unnamedControls(window)
        let message = (what || screenName) + ": " + unnamed.length + " controls without an accessible name"
        for (let i = 0; i < unnamed.length; ++i)
            message += (i === 0 ? ": " : "; ") + unnamed[i]
        testCase.verify(unnamed.length === 0, message)
    }

    // Saves a PNG of the whole window.
    function grab(path) {
        window.update()  // a screen that does not change draws no new frame to wait for
        testCase.waitForRendering(window.contentItem)
        const image = testCase.grabImage(window.contentItem)
        image.save(path)
    }
}
