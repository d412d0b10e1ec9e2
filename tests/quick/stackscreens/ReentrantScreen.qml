import QtQuick
import Orlavia

// Calls the stack from its own start-up code: screenData names the moment ("completed",
// "initialize", "creationComplete"), the call ("push", "pop", "clear"), the stack and the log.
Screen {
    id: view
    title: "Reentrant"

    function act(moment) {
        const d = view.screenData
        if (!d || !d.log || d.moment !== moment || d.log.acted)
            return
        d.log.acted = true
        if (d.action === "push")
            d.stack.push("SecondScreen", { log: d.log })
        else if (d.action === "pop")
            d.stack.pop()
        else
            d.stack.clear()
        // The call waits for the transition under way: this screen is still the top.
        d.log.record("after " + d.action + ":" + d.stack.depth + ":" + (d.stack.currentItem === view))
    }

    Component.onCompleted: act("completed")
    onInitialize: {
        if (screenData && screenData.log) screenData.log.record("Reentrant:init")
        act("initialize")
    }
    onCreationComplete: {
        if (screenData && screenData.log) screenData.log.record("Reentrant:complete")
        act("creationComplete")
    }
}
