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
        // Every run starts with an empty HTTP cache, unless it reads what an earlier run kept.
        if (!o.keepCache)
            Fakes.clearCache()
        if (o.timerScale)
            Fakes.timerScale = o.timerScale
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
            // Gone before the test goes on: a window whose deletion is still pending when the
            // test file itself is torn down outlives the context it was made in, which Qt does not
            // survive.
            testCase.wait(0)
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
    // the action bar, an open overlay or dialog) carries no Accessible.role and Accessible.name, or
    // when a screen reader's press action on it (through QAccessible) does not do what a tap does;
    // `what` names the place in the message (the top screen by default).
    //
    // Each control is tapped once and pressed once, from the same start: before each, the app is
    // brought back to where it stands now (overlays closed, the same screens on the stack, the top
    // one created anew with its screen data, the shared fields and font sizes as they were). A place
    // a test built on top of its screen (an open menu, a dialog, a phase of the tour) is rebuilt by
    // `reopen`, which then pushes the top screen itself and sets it up.
    function checkAccessible(what, reopen) {
        // A list's rows made asynchronously are tappable before their bindings are all in (a slow
        // run, under the sanitizers, catches some): a control counts as unnamed when it stays so.
        let unnamed = Fakes.unnamedControls(window)
        for (let tries = 0; unnamed.length > 0 && tries < 40; ++tries) {
            testCase.wait(50)
            unnamed = Fakes.unnamedControls(window)
        }
        let message = (what || screenName) + ": " + unnamed.length + " controls without an accessible name"
        for (let i = 0; i < unnamed.length; ++i)
            message += (i === 0 ? ": " : "; ") + unnamed[i]
        testCase.verify(unnamed.length === 0, message)
        checkPressActions(what || screenName, reopen)
    }

    // The screens on the stack, each with the screen data it was shown with: noted whenever a screen
    // comes on top, so that a covered (and discarded) screen can be pushed again.
    property var path: []
    property Connections stackWatch: Connections {
        target: Orlavia.stack
        function onCurrentItemChanged() { harness.notePath() }
        function onDepthChanged() { harness.notePath() }
    }
    function notePath() {
        const d = depth
        const top = screen as ScreenBase
        const list = path.slice(0, d)
        if (d > 0 && top && (list.length < d || list[d - 1].item !== top))
            list[d - 1] = { name: screenName, data: top.screenData, item: top }
        path = list
    }

    // Where the app stands: the stack, the shared fields, the font sizes and the locale.
    function place() {
        const fonts = {}
        for (const name of Orlavia.styleDeclarations())
            fonts[name] = Orlavia.styles[name]
        notePath()
        return {
            path: path.slice(0, depth),
            locale: Orlavia.locale,
            fonts: fonts,
            favourites: Favourites.snapshot(),
            fields: { step: Orlavia.step, busOrigem: Orlavia.busOrigem, busDestino: Orlavia.busDestino,
                      busData: Orlavia.busData, currencyToConvertFrom: Orlavia.currencyToConvertFrom,
                      currencyToConvertTo: Orlavia.currencyToConvertTo,
                      amountToConvertFrom: Orlavia.amountToConvertFrom }
        }
    }

    function goBackTo(where, reopen) {
        if (Orlavia.calling)
            Orlavia.closePopup()
        if (Fakes.soundPlaying)
            Orlavia.stopSound()
        notePath()
        // Down to the deepest screen below the top that both stacks share.
        let shared = 0
        while (shared < where.path.length - 1 && shared < path.length
               && path[shared].name === where.path[shared].name)
            ++shared
        while (depth > Math.max(1, shared)) {
            Orlavia.pop()
            notePath()
        }
        if (Orlavia.locale !== where.locale)
            Orlavia.setLocale(where.locale)
        for (const name in where.fonts)
            Orlavia.setFontSize(name, where.fonts[name])
        for (const field in where.fields)
            Orlavia[field] = where.fields[field]
        Favourites.restore(where.favourites)
        const last = reopen ? where.path.length - 1 : where.path.length
        for (let i = depth; i < last; ++i)
            push(where.path[i].name, where.path[i].data)
        if (reopen)
            reopen()
        settledOutcome(marks())
        notePath()
        testCase.verify(screenName === where.path[where.path.length - 1].name,
                        "back on " + where.path[where.path.length - 1].name + ", found " + screenName)
    }

    // What an action did, since `mark`: the screens and the top one's data, what went to the
    // platform (addresses, calls, sounds, web views), the shared fields, the menu's slide and the
    // texts in view.
    function outcome(mark) {
        const names = []
        for (let i = 0; i < depth; ++i)
            names.push(Orlavia.stack.screenName(i))
        const fonts = []
        for (const name of Orlavia.styleDeclarations())
            fonts.push(Orlavia.styles[name])
        const toast = find("favouritesToast")
        const plain = function (key, value) {
            return value && typeof value === "object" && value.objectName !== undefined ? "(object)" : value
        }
        return JSON.stringify({
            stack: names,
            data: screen ? JSON.stringify((screen as ScreenBase).screenData, plain) : "",
            urls: Fakes.openedUrls.slice(mark.urls),
            sounds: Fakes.playedSounds.slice(mark.sounds),
            stops: Fakes.soundStops - mark.stops,
            playing: Fakes.soundPlaying,
            call: Orlavia.calling ? Orlavia.pendingCall : "",
            webViews: Fakes.liveWebViews.map(function (v) { return String(v.url) }),
            menu: find("application") ? find("application").x : 0,
            locale: Orlavia.locale,
            fonts: fonts,
            favourites: Favourites.snapshot().map(function (f) { return f.file + " " + f.key }),
            fields: [Orlavia.step, Orlavia.busOrigem, Orlavia.busDestino, Orlavia.currencyToConvertFrom,
                     Orlavia.currencyToConvertTo, Orlavia.amountToConvertFrom],
            // The favourites' short confirmation shows for a moment after a star's tap: whether it is
            // still up when the app comes to rest depends on the machine's speed, and the star's
            // effect is in `favourites` above.
            texts: Fakes.visibleTexts(window, true).filter(function (t) {
                return !toast || toast.text === "" || t !== toast.text
            })
        }, plain)
    }

    // The outcome once the app has come to rest: no file or picture loading, and the same outcome
    // for a few turns of the event loop (an animation, a queued push, a dialog opening).
    function settledOutcome(mark) {
        let last = ""
        let same = 0
        for (let i = 0; i < 400 && same < 3; ++i) {
            testCase.wait(10)
            Fakes.settle(window)
            if (Fakes.pendingLoads(window) > 0) {
                same = 0
                continue
            }
            const now = outcome(mark)
            same = now === last ? same + 1 : 0
            last = now
        }
        return last
    }

    // The controls a screen reader can press now, each with a key that finds it again when its
    // screen is built anew: its name, and which of the controls of that name it is.
    function pressableControls() {
        const found = []
        const seen = {}
        for (const control of Fakes.tappables(window)) {
            if (!control.enabled)
                continue  // a mouse area switched off: the tap goes to what lies below it
            // Controls marked ignored are no controls, a dialog's or pane's own area takes taps only
            // to keep them from what lies below, and a text field is focused, not pressed.
            if (notPressed.indexOf(Fakes.screenReaderRole(control)) >= 0)
                continue
            const name = Fakes.controlName(control)
            seen[name] = (seen[name] || 0) + 1
            found.push({ key: name + "#" + seen[name], control: control })
        }
        return found
    }

    readonly property var notPressed: [Accessible.NoRole, Accessible.Dialog, Accessible.AlertMessage,
        Accessible.PopupMenu, Accessible.Pane, Accessible.Window, Accessible.Client, Accessible.Grouping,
        Accessible.EditableText]

    function controlByKey(key) {
        let found = null
        let present = []
        // Up to 15 s: a control that stands only after a request failed (a retry button) comes late
        // on a slow build.
        for (let i = 0; i < 750 && !found; ++i) {
            if (i > 0)
                testCase.wait(20)
            present = pressableControls()
            const match = present.filter(function (c) { return c.key === key })
            found = match.length > 0 ? match[0].control : null
        }
        if (!found)
            testCase.fail("the control " + key + " is not back on " + screenName + ", found: "
                          + present.map(function (c) { return c.key }).join(", "))
        return found
    }

    // Where two outcomes differ, briefly.
    function difference(tapped, pressed) {
        const a = JSON.parse(tapped), b = JSON.parse(pressed)
        const parts = []
        for (const key in a) {
            const x = String(JSON.stringify(a[key])), y = String(JSON.stringify(b[key]))
            if (x !== y)
                parts.push(key + " after a tap " + x.slice(0, 160) + ", after the press " + y.slice(0, 160))
        }
        return parts.join("; ")
    }

    function marks() {
        return { urls: Fakes.openedUrls.length, sounds: Fakes.playedSounds.length, stops: Fakes.soundStops }
    }

    function checkPressActions(what, reopen) {
        settledOutcome(marks())  // pictures loaded: the controls stand where they will stay
        const where = place()
        const keys = pressableControls().map(function (c) { return c.key })
        const failures = []
        for (const key of keys) {
            goBackTo(where, reopen)
            let control = controlByKey(key)
            const point = Fakes.tapPoint(control)
            if (!point)
                continue  // drawn over everywhere: a visitor cannot tap it now
            let mark = marks()
            testCase.mouseClick(control, point.x, point.y)
            const tapped = settledOutcome(mark)

            goBackTo(where, reopen)
            control = controlByKey(key)
            mark = marks()
            const offered = Fakes.pressAction(control)
            const pressed = settledOutcome(mark)
            if (!offered)
                failures.push(key + ": no press action")
            else if (pressed !== tapped)
                failures.push(key + ": " + difference(tapped, pressed))
        }
        goBackTo(where, reopen)
        testCase.verify(failures.length === 0, what + ": " + failures.length + " of " + keys.length
                        + " controls act otherwise on a screen reader's press:\n" + failures.join("\n"))
    }

    // Saves a PNG of the whole window.
    // Saves the window as it is once the packaged pictures and catalogues it shows have loaded.
    function grab(path) {
        testCase.tryVerify(function() { return Fakes.pendingLoads(harness.window) === 0 }, 5000,
                           "pictures or catalogues still loading for " + path)
        settle()
        const image = testCase.grabImage(window.contentItem)
        image.save(path)
    }

    // Waits for the next frame of the window: events, bindings and layout done, and drawn.
    function settle() {
        window.update()  // a screen that does not change draws no new frame to wait for
        testCase.waitForRendering(window.contentItem)
    }
}
