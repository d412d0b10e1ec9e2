import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// A random walk of the whole app from the language screen: with a fixed seed, thousands of steps of
// taps on whatever is visible and enabled (controls never tried first, then those that lead to the
// screens seen least; the back icon and the language button among them), the device's back key and
// scrolls of the lists, with the fakes supplying positions to the tour's stops. After every step: no
// QML warning, the stack never empty, and no embedded web view live unless the top screen is a map
// screen. At the end every screen of qml/views has been seen, and the tour walked past its first
// stop. ORLAVIA_WALK_SEED and ORLAVIA_WALK_STEPS choose another walk; timers and animations run on
// the clock, so a seed is repeated closely rather than exactly.
TestCase {
    id: testCase
    name: "Walk"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }
    // Screens the walk cannot reach: no news category has the slug that opens the tournament's
    // categories, and a post or a photo opens only from an answer of the content server, which the
    // walk has none of (tst_online covers them against servers of its own).
    readonly property var unreachable: ["DuranteACopaCategoriasView", "NoticiasItemView", "FotosItemView"]

    property int seed: Number(Fakes.env("ORLAVIA_WALK_SEED")) || 20140612
    property int steps: Number(Fakes.env("ORLAVIA_WALK_STEPS")) || 9000
    property int state: 0
    // ORLAVIA_WALK_MEMORY set: the walk starts at the home screen and returns to it at the end, and
    // logs the resident memory at both (bench/memory_walk reads the line).
    readonly property bool memoryMode: Fakes.env("ORLAVIA_WALK_MEMORY") !== ""
    property var outcomes: ({})     // control key -> the screen its last tap led to
    property var reached: ({})
    property var recent: []
    property int furthestStop: 0
    property int starTaps: 0        // taps on a favourite's star

    // mulberry32: the same choices on every machine for one seed.
    function random() {
        state = (state + 0x6D2B79F5) | 0
        let t = Math.imul(state ^ (state >>> 15), 1 | state)
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296
    }
    function pick(list) { return list[Math.floor(random() * list.length)] }

    // A control's key on its screen: its objectName, or else its type and where it stands (in its
    // list's content when it is in one), so that it is the same control whatever the language and
    // wherever the list is scrolled.
    // On the tour's screens the key carries the tour's step too: each stop's check-in, next button
    // and row is a control never tried, as it is to the visitor, and the walk goes on through the tour
    // rather than treating the second stop's check-in as the first one's, already known.
    function keyOf(where, item) {
        const screen = where.indexOf("VisitaGuiada") === 0 && chrome.indexOf(item.objectName) < 0
                ? where + "#" + Orlavia.step : where
        if (item.objectName !== "")
            return screen + "|" + item.objectName
        const type = Fakes.controlName(item).split("/")[0]
        for (let p = item.parent; p; p = p.parent) {
            if (p.contentItem !== undefined && p.contentY !== undefined && p.contentHeight !== undefined) {
                const at = item.mapToItem(p.contentItem, item.width / 2, item.height / 2)
                return screen + "|" + type + "@" + Math.round(at.x / 40) + "," + Math.round(at.y / 40) + "~"
                        + (p.objectName || "list")
            }
        }
        const r = Fakes.mapRect(item)
        return screen + "|" + type + "@" + Math.round((r.x + r.width / 2) / 40) + ","
                + Math.round((r.y + r.height / 2) / 40)
    }
    // Rows of one list (row_0, row_1, ... or one type at one column of a list) are one kind of
    // control: once a few were tried and all led to the same screen, the others are not new. The
    // entries of a menu lead to different screens and stay new until tried.
    function kindOf(key) {
        return key.replace(/_[0-9]+$/, "_#").replace(/@([0-9-]+),[0-9-]+~/, "@$1~")
    }
    property var triedKinds: ({})   // kind -> { taps, outcomes: { screen: true } }
    function isNew(key) {
        if (key in outcomes)
            return false
        const kind = triedKinds[kindOf(key)]
        return !kind || kind.taps < 2 || Object.keys(kind.outcomes).length > 1
    }
    function learn(key, screen) {
        if (!(key in outcomes)) {
            const kind = triedKinds[kindOf(key)] || (triedKinds[kindOf(key)] = { taps: 0, outcomes: {} })
            kind.taps += 1
            kind.outcomes[screen] = true
        }
        outcomes[key] = screen
    }

    function isMapScreen(screen) {
        return !!screen && screen.webView !== undefined && screen.registration !== undefined
    }

    function note(action) {
        recent.push(app.screenName + ": " + action)
        if (recent.length > 20)
            recent.shift()
    }

    function context(stepIndex) {
        return "seed " + seed + ", step " + stepIndex + "\n  " + recent.join("\n  ")
    }

    property var visits: ({})       // screen -> times it came on top
    property string lastTop: ""
    function markReached() {
        const name = app.screenName
        if (name !== lastTop) { visits[name] = (visits[name] || 0) + 1; lastTop = name }
        if (name === "")
            return
        // Screens shown as parts of this one (the home screen's tiles, and its side menu, which the
        // home screen makes after its first frame): looked for after every step.
        const first = !reached[name]
        reached[name] = true
        for (const type of Fakes.qmlTypesBelow(first ? app.window : app.screen))
            reached[type] = true
    }

    // The tour's stop screens name their stop's position: walk to it now and then, or stay away.
    function feedPositions() {
        const screen = app.screen
        if (!screen || Fakes.activeLocationSources === 0)
            return
        const lat = Number(screen.latitude), lon = Number(screen.longitude)
        if (!isFinite(lat) || !isFinite(lon) || lat === 0 || lon === 0)
            return
        if (random() < 0.7)
            Fakes.sendPosition(lat + 0.00002, lon, 8)
        else
            Fakes.sendPosition(lat + 0.02, lon - 0.02, random() < 0.5 ? 12 : 900)
    }

    // Controls never tapped are tried first (the action bar's, which stand on every screen, less
    // eagerly); a control that led to a screen with controls still untried is tapped again readily,
    // as a way there; any other the more readily the less its screen has been seen. A short list (a
    // menu) is paged through to find what lies below its fold, and paged again while some control
    // seen there is still untried; long lists (the directories) get a jump now and then. Now and
    // then also: the device's back key.
    readonly property var chrome: ["leftIcon", "menuIcon", "languageButton", "decreaseFont", "increaseFont"]
    property var untriedOn: ({})    // screen -> controls not yet tapped there, when last on it
    property var known: ({})        // screen -> { key: true } for every control seen there
    property var pagedToEnd: ({})   // screen|language|list -> paged down to its end once
    function listKey(screen, list) {
        return screen + "|" + Orlavia.locale + "|" + (list.objectName || "list")
    }
    function isChrome(key) {
        return chrome.indexOf(key.slice(key.indexOf("|") + 1)) >= 0
    }
    function isShort(list) {
        return list.contentHeight <= 4 * list.height && list.contentWidth <= 4 * list.width
    }
    readonly property int wellKnown: 100
    function weightOf(key) {
        if (isNew(key))
            return isChrome(key) ? 1 : 6
        const target = outcomes[key]
        if (target === undefined)
            return 0.5
        const seen = visits[target] || 0
        // A way to a screen with controls still untried, the less readily the more often it was
        // taken: screens built anew for each record (a favourite's page) keep showing controls never
        // tried where they stand, and would hold the walk between them and the list that opens them.
        // Past a hundred visits such a screen counts as well known.
        if ((untriedOn[target] || 0) > 0 && target !== app.screenName && seen < wellKnown)
            return 3 / (1 + seen / 25)
        return 1 / ((1 + seen) * (1 + seen))
    }

    // One page down the list, or back to its top from its end.
    function page(screen, list) {
        const room = Math.max(0, list.contentHeight - list.height)
        const across = Math.max(0, list.contentWidth - list.width)
        const y = list.contentY - list.originY, x = list.contentX - list.originX
        if (y >= room && x >= across) {
            list.contentY = list.originY
            list.contentX = list.originX
        } else {
            const down = Math.min(room, y + Math.round(list.height * 0.8))
            const right = Math.min(across, x + Math.round(list.width * 0.8))
            list.contentY = list.originY + down
            list.contentX = list.originX + right
            if (down >= room && right >= across)
                pagedToEnd[listKey(screen, list)] = true
        }
        note("page " + (list.objectName || "list") + " to " + Math.round(list.contentY))
    }

    function takeStep() {
        const screen = app.screenName
        const controls = Fakes.tappables(app.window)
        const keys = controls.map(function (item) { return keyOf(screen, item) })
        const untried = keys.some(isNew)
        const lists = Fakes.scrollables(app.window)
        const menus = lists.filter(isShort)
        const unpaged = menus.filter(function (l) { return !pagedToEnd[listKey(screen, l)] })
        const seenHere = known[screen] || (known[screen] = {})
        for (const k of keys)
            seenHere[k] = true
        let hidden = 0
        for (const k in seenHere) {
            if (isNew(k) && !isChrome(k) && keys.indexOf(k) < 0)
                ++hidden
        }
        untriedOn[screen] = keys.filter(function (k) { return isNew(k) && !isChrome(k) }).length
                + (menus.length > 0 ? hidden : 0) + unpaged.length
        const r = random()
        if (controls.length === 0 || (app.depth > 1 && r < (untried ? 0.01 : 0.05))) {
            app.root.forceActiveFocus()
            keyClick(Qt.Key_Back)
            note("device back key")
            return ""
        }
        // Below the fold of a menu: what was never seen there, or seen and never tried.
        if (!untried && menus.length > 0 && (unpaged.length > 0 || hidden > 0) && random() < 0.8) {
            page(screen, unpaged.length > 0 ? pick(unpaged) : pick(menus))
            return ""
        }
        // A visitor scrolls a list to see what lies below the fold: a jump to any position of it.
        if (lists.length > 0 && random() < (untried ? 0.08 : 0.5)) {
            const list = pick(lists)
            const room = Math.max(0, list.contentHeight - list.height)
            const across = Math.max(0, list.contentWidth - list.width)
            // To the end, back to the start, or anywhere between.
            const where = random()
            const at = where < 0.4 ? 1 : where < 0.6 ? 0 : random()
            if (room > 0)
                list.contentY = list.originY + Math.round(at * room)
            if (across > 0)
                list.contentX = list.originX + Math.round(at * across)
            note("scroll " + (list.objectName || "list") + " to " + Math.round(list.contentY))
            return ""
        }
        // Controls that share a key (one named control on every row of a list) weigh together as
        // much as one: a screen of many such rows does not hold the walk by their number.
        const sharing = {}
        for (const k of keys)
            sharing[k] = (sharing[k] || 0) + 1
        let total = 0
        const weights = keys.map(function (k) { const w = weightOf(k) / sharing[k]; total += w; return w })
        let x = random() * total
        let index = 0
        while (index < controls.length - 1 && x >= weights[index]) {
            x -= weights[index]
            ++index
        }
        const item = controls[index]
        note("tap " + keys[index])
        mouseClick(item, item.width / 2, item.height / 2)
        return keys[index]
    }

    // Records decode on a worker thread and pictures load on their own: each step waits for what
    // it started, so one seed always takes the same walk.
    function settle() {
        Fakes.waitForLoads(app.window, 10000)
        Fakes.settle(app.window)
    }

    function check(stepIndex, warningsBefore) {
        if (Fakes.qmlWarningCount() !== warningsBefore)
            fail("QML warning after " + context(stepIndex) + "\n" + Fakes.qmlWarnings().join("\n"))
        if (app.depth < 1)
            fail("empty stack after " + context(stepIndex))
        const live = Fakes.liveWebViews
        if (live.length > 0 && !isMapScreen(app.screen))
            fail("web view " + live[0].url + " live over " + app.screenName + " after " + context(stepIndex))
    }

    // Back to the home screen from wherever the walk is, as the visitor would: popups closed, the
    // back key, Portuguese on the language screen, the side menu closed; then the discarded screens'
    // time to go. The resident memory there, in kB.
    function residentAtHome() {
        for (let i = 0; i < 100 && app.screenName !== "HomeView"; ++i) {
            if (Orlavia.callOverlay)
                Orlavia.closePopup()
            else if (app.screenName === "LanguagesView")
                app.chooseLanguage("pt_BR")
            else
                Orlavia.backButton()
            settle()
        }
        compare(app.screenName, "HomeView", "back home")
        app.screen.closeMenu()
        wait(1500)
        settle()
        return Fakes.residentKb()
    }

    function test_walk() {
        Fakes.watchQmlWarnings()
        state = seed
        outcomes = {}
        untriedOn = {}
        pagedToEnd = {}
        known = {}
        triedKinds = {}
        visits = {}
        furthestStop = 0
        lastTop = ""
        reached = {}
        recent = []
        app.start({ width: 480, height: 800 })
        const homeBefore = memoryMode ? residentAtHome() : 0
        const warnings = Fakes.qmlWarningCount()
        check(0, warnings)
        markReached()
        for (let i = 1; i <= steps; ++i) {
            const tapped = takeStep()
            wait(0) // delivers what the step posted (a queued push, a catalogue read before) first
            settle()
            if (tapped !== "")
                learn(tapped, app.screenName)
            if (tapped.indexOf("favouriteStar") >= 0)
                ++starTaps
            feedPositions()
            furthestStop = Math.max(furthestStop, Orlavia.step)
            check(i, warnings)
            markReached()
        }
        if (memoryMode)
            console.log("walk memory: home before " + homeBefore + " kB, home after " + residentAtHome()
                        + " kB, peak " + Fakes.residentKb(true) + " kB")
        console.log("walk of seed " + seed + ": " + steps + " steps, tour step reached " + furthestStop
                    + ", screens seen " + JSON.stringify(visits))
        const missing = Fakes.viewNames().filter(function (v) {
            return !reached[v] && testCase.unreachable.indexOf(v) < 0
        })
        // The positions the fakes supply take the visitor through the tour's check-ins.
        verify(furthestStop >= 2, "the tour never got past its first stop")
        verify(starTaps > 0, "no favourite's star tapped")
        verify(missing.length === 0, "not reached in " + steps + " steps (seed " + seed + "): " + missing.join(", "))
    }
}
