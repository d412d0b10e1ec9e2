import QtQuick
import QtTest
import Orlavia

// The screen stack's rules: covered screens are discarded and created anew with the same screen data
// on return; a screen that keeps itself alive is not; pop to first re-creates the first screen.
TestCase {
    id: testCase
    name: "ScreenStack"
    when: windowShown
    width: 400
    height: 600

    QtObject {
        id: log
        property var entries: []
        property bool acted: false
        property QtObject prepared: null   // the last screen got ready off stage
        function record(entry) { entries = entries.concat([entry]) }
        function clear() { entries = []; acted = false; prepared = null }
    }

    Component {
        id: stackComponent
        ScreenStack {
            width: 400
            height: 600
            screensUrl: Qt.resolvedUrl("stackscreens/")
        }
    }

    // An object only the script engine owns, that says when it goes.
    Component {
        id: litterComponent
        QtObject {
            Component.onDestruction: log.record("collected")
        }
    }

    function makeStack() {
        log.clear()
        // No parent: the test case item itself is not visible, and visibility is what is checked.
        return createTemporaryObject(stackComponent, null)
    }

    function test_moments() {
        const stack = makeStack()
        verify(stack.push("FirstScreen", { log: log }))
        compare(log.entries, ["First:init", "First:complete:400"])
    }

    function test_coveredScreenIsRecreatedOnReturn() {
        const stack = makeStack()
        stack.push("FirstScreen", { log: log })
        const first = stack.currentItem
        stack.push("SecondScreen", { log: log })
        compare(stack.depth, 2)
        tryVerify(function() { return first === null || first.parent === null })
        log.clear()
        stack.pop()
        compare(log.entries, ["First:init", "First:complete:400"])
        compare(stack.currentItem.title, "First")
        verify(stack.currentItem.screenData.log === log)
    }

    // What the screens left to the script engine goes once the stack has stood still for a second,
    // with nothing else asking for memory; not while the visitor moves on.
    function test_garbageGoesOnceTheStackStandsStill() {
        const stack = makeStack()
        stack.push("FirstScreen", { log: log })
        stack.push("SecondScreen", { log: log })
        litterComponent.createObject(null) // no reference kept: garbage
        stack.pop()
        log.clear()
        wait(500)
        compare(log.entries, [], "not at once")
        tryCompare(log, "entries", ["collected"], 2000)
    }

    function test_keptScreenIsNotRecreated() {
        const stack = makeStack()
        stack.push("KeptScreen", { log: log })
        const kept = stack.currentItem
        kept.visits = 7
        stack.push("SecondScreen", { log: log })
        verify(!kept.visible)
        log.clear()
        stack.pop()
        compare(log.entries, [])
        verify(stack.currentItem === kept)
        compare(kept.visits, 7)
        verify(kept.visible)
    }

    function test_popToFirstRecreatesFirst() {
        const stack = makeStack()
        stack.push("FirstScreen", { log: log })
        stack.push("KeptScreen", { log: log })
        stack.push("SecondScreen", { log: log })
        log.clear()
        stack.popToFirst()
        compare(stack.depth, 1)
        compare(log.entries, ["First:init", "First:complete:400"])
    }

    function test_unknownScreenChangesNothing() {
        const stack = makeStack()
        stack.push("FirstScreen", { log: log })
        verify(!stack.push("NoSuchScreen"))
        compare(stack.depth, 1)
        compare(stack.currentItem.title, "First")
    }

    function test_popOnFirstScreenStays() {
        const stack = makeStack()
        stack.push("FirstScreen", { log: log })
        stack.pop()
        compare(stack.depth, 1)
    }

    // destroy() takes effect once the event loop runs: waits until the object is gone.
    function destroyNow(object) {
        let gone = false
        object.Component.destruction.connect(function() { gone = true })
        object.destroy()
        tryVerify(function() { return gone }, 5000)
    }

    function test_objectDataThatWentAwayIsNull() {
        const stack = makeStack()
        const holder = Qt.createQmlObject("import QtQuick; Item {}", testCase)
        stack.push("FirstScreen", { log: log })
        stack.push("SecondScreen", holder)
        verify(stack.currentItem.screenData === holder)
        stack.push("FirstScreen", { log: log })
        destroyNow(holder)
        stack.pop()
        compare(stack.currentItem.screenData, null)
    }

    // A screen that pushes, pops or clears from its own start-up code: the call runs once the
    // transition that creates the screen is over, and the stack stays consistent.
    function test_startUpCallsWaitForTheTransition_data() {
        const rows = []
        const ends = {
            push: { depth: 3, title: "Second", tail: ["Second:init", "Second:complete:400"] },
            pop: { depth: 1, title: "First", tail: ["First:init", "First:complete:400"] },
            clear: { depth: 0, title: "", tail: [] }
        }
        for (const moment of ["completed", "initialize", "creationComplete"]) {
            for (const action of ["push", "pop", "clear"])
                rows.push({ tag: action + " from " + moment, moment: moment, action: action,
                            depth: ends[action].depth, title: ends[action].title, tail: ends[action].tail })
        }
        return rows
    }
    function test_startUpCallsWaitForTheTransition(data) {
        const stack = makeStack()
        stack.push("FirstScreen", { log: log })
        log.clear()
        verify(stack.push("ReentrantScreen", { log: log, stack: stack, moment: data.moment, action: data.action }))
        const during = "after " + data.action + ":2:true"
        // The screen's own start-up runs to its end before the call it made.
        const ownEnd = log.entries.indexOf("Reentrant:complete")
        verify(ownEnd >= 0, JSON.stringify(log.entries))
        verify(log.entries.indexOf(during) >= 0, JSON.stringify(log.entries))
        compare(log.entries.slice(ownEnd + (data.moment === "creationComplete" ? 2 : 1)), data.tail)
        compare(stack.depth, data.depth)
        if (data.depth === 0) {
            compare(stack.currentItem, null)
        } else {
            verify(stack.currentItem === stack.itemAt(stack.depth - 1))
            compare(stack.currentItem.title, data.title)
            verify(stack.currentItem.visible)
        }
        // Nothing discarded is left on the stack's items (they go once the event loop runs).
        tryVerify(function() {
            let shown = 0
            for (let i = 0; i < stack.children.length; ++i)
                if (stack.children[i].visible) ++shown
            return shown === (data.depth === 0 ? 0 : 1)
        }, 5000, "a discarded screen is still shown")
    }

    // The home screen hands itself on as screen data and may be gone while the screen it opened
    // still reads that data (a title binding re-evaluated on a change of language).
    function test_objectDataThatGoesAwayWhileShownReadsAsGone() {
        const stack = makeStack()
        const holder = Qt.createQmlObject("import QtQuick; Item { objectName: 'holder' }", testCase)
        stack.push("FirstScreen", { log: log })
        stack.push("SecondScreen", holder)
        const shown = stack.currentItem
        compare(shown.screenData.objectName, "holder")
        destroyNow(holder)
        const data = shown.screenData
        verify(!data || data.objectName === undefined)
    }

    function test_pushFromAStackSignalWaits() {
        const stack = makeStack()
        let pushed = false
        const push = function() {
            if (!pushed) { pushed = true; stack.push("SecondScreen", { log: log }) }
        }
        stack.depthChanged.connect(push)
        stack.push("FirstScreen", { log: log })
        stack.depthChanged.disconnect(push)
        compare(stack.depth, 2)
        compare(stack.currentItem.title, "Second")
    }

    // A preparable screen is created off stage at the stack's size and told it is prepared (never
    // initialised or completed, never on the stack); asked again while it is kept, nothing happens.
    // Other screens are only compiled, once. Its push with equal data shows that very item, its
    // moments running then; other prepared screens go.
    function test_prepareGetsAScreenReadyOffStage() {
        const stack = makeStack()
        stack.push("FirstScreen", { log: log })
        log.clear()
        stack.prepare("PreparedScreen", { log: log, title: "Agencies" })
        compare(log.entries, ["Prepared:prepared:400"])
        compare(stack.depth, 1)
        compare(stack.currentItem.title, "First")
        stack.prepare("PreparedScreen", { log: log })
        stack.prepare("FirstScreen", { log: log })
        stack.prepare("NoSuchScreen")
        compare(log.entries, ["Prepared:prepared:400"])
        const prepared = preparedOf(stack)
        verify(prepared)
        stack.width = 300
        compare(prepared.width, 300)

        // A fresh record with the same values, as a menu's tap hands it on.
        verify(stack.push("PreparedScreen", { title: "Agencies", log: log }))
        compare(stack.currentItem, prepared)
        compare(stack.depth, 2)
        verify(prepared.visible)
        compare(prepared.parent, stack)
        compare(log.entries.slice(1), ["Prepared:init", "Prepared:complete"])
        compare(prepared.screenData.title, "Agencies")
        wait(50)
        compare(stack.currentItem, prepared, "the shown screen stays")

        // Back on the first screen, it may be got ready again.
        stack.pop()
        tryVerify(function () { return log.entries.indexOf("Prepared:gone") >= 0 }, 3000)
        log.clear()
        stack.prepare("PreparedScreen", { log: log })
        compare(log.entries, ["Prepared:prepared:300"])
    }

    // Kept for a push with equal data only: any change of the stack but that push discards it.
    function test_preparedGoesWhenTheStackChanges_data() {
        return [
            { tag: "pushed with other data", change: function (stack) { stack.push("PreparedScreen", { log: log, title: "other" }) } },
            { tag: "pushed with no data", change: function (stack) { stack.push("PreparedScreen") } },
            { tag: "another screen pushed", change: function (stack) { stack.push("SecondScreen", { log: log }) } },
            { tag: "pop", change: function (stack) { stack.pop() } },
            { tag: "pop to first", change: function (stack) { stack.popToFirst() } },
            { tag: "clear", change: function (stack) { stack.clear() } },
        ]
    }

    function test_preparedGoesWhenTheStackChanges(data) {
        const stack = makeStack()
        stack.push("FirstScreen", { log: log })
        stack.push("FirstScreen", { log: log })
        stack.prepare("PreparedScreen", { log: log, title: "Agencies" })
        const prepared = preparedOf(stack)
        verify(prepared)
        log.clear()
        data.change(stack)
        verify(stack.currentItem !== prepared)
        tryVerify(function () { return log.entries.indexOf("Prepared:gone") >= 0 }, 3000, "discarded")
        verify(stack.push("PreparedScreen", { log: log, title: "Agencies" }))
        verify(stack.currentItem.visible)
        compare(log.entries.slice(-2), ["Prepared:init", "Prepared:complete"])
    }

    function preparedOf(stack) {
        // Off stage, the screen is no child item of the stack: it tells the log who it is.
        return log.prepared
    }

    function aheadOf(stack, title) {
        for (let i = 0; i < stack.children.length; ++i) {
            const child = stack.children[i]
            if (child && child.title === title && !child.visible)
                return child
        }
        return null
    }

    // A screen created ahead runs its moments at once, hidden and disabled at the stack's size beside
    // the current screen, and its next push with no data shows that very item without running them
    // again.
    function test_createdAheadIsShownByItsPush() {
        const stack = makeStack()
        stack.push("FirstScreen", { log: log })
        stack.createAhead("SecondScreen")
        const ahead = aheadOf(stack, "Second")
        verify(ahead)
        verify(!ahead.enabled)
        compare(ahead.width, 400)
        compare(stack.depth, 1)
        compare(stack.currentItem.title, "First")
        stack.width = 300
        compare(ahead.width, 300)
        // Asked again, the same one stays.
        stack.createAhead("SecondScreen")
        compare(aheadOf(stack, "Second"), ahead)

        verify(stack.push("SecondScreen"))
        compare(stack.currentItem, ahead)
        verify(ahead.visible)
        verify(ahead.enabled)
        compare(ahead.width, 300)
        compare(stack.depth, 2)
        // Only once: back on the first screen, a push creates the screen anew.
        stack.pop()
        verify(stack.push("SecondScreen"))
        verify(stack.currentItem !== ahead)
    }

    // Any other change of the stack discards the screen created ahead.
    function test_createdAheadGoesWhenTheStackChanges_data() {
        return [
            { tag: "another screen pushed", change: function (stack) { stack.push("KeptScreen", { log: log }) } },
            { tag: "pushed with data", change: function (stack) { stack.push("SecondScreen", { log: log }) } },
            { tag: "another created ahead", change: function (stack) { stack.createAhead("KeptScreen") } },
            { tag: "pop", change: function (stack) { stack.pop() } },
            { tag: "pop to first", change: function (stack) { stack.popToFirst() } },
            { tag: "clear", change: function (stack) { stack.clear() } },
        ]
    }

    function test_createdAheadGoesWhenTheStackChanges(data) {
        const stack = makeStack()
        stack.push("FirstScreen", { log: log })
        stack.push("FirstScreen", { log: log })
        stack.createAhead("SecondScreen")
        let ahead = aheadOf(stack, "Second")
        verify(ahead)
        data.change(stack)
        verify(stack.currentItem !== ahead)
        tryVerify(function () { return ahead === null || ahead.parent === null }, 3000, "discarded")
        verify(stack.push("SecondScreen"))
        verify(stack.currentItem !== ahead)
        verify(stack.currentItem.visible)
    }
}
