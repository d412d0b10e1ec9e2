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
        function record(entry) { entries = entries.concat([entry]) }
        function clear() { entries = [] }
    }

    Component {
        id: stackComponent
        ScreenStack {
            width: 400
            height: 600
            screensUrl: Qt.resolvedUrl("stackscreens/")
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

    function test_objectDataThatWentAwayIsNull() {
        const stack = makeStack()
        const holder = Qt.createQmlObject("import QtQuick; Item {}", testCase)
        stack.push("FirstScreen", { log: log })
        stack.push("SecondScreen", holder)
        verify(stack.currentItem.screenData === holder)
        stack.push("FirstScreen", { log: log })
        holder.destroy()
        wait(0)
        stack.pop()
        compare(stack.currentItem.screenData, null)
    }
}
