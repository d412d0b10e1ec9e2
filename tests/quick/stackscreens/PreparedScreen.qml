import QtQuick
import Orlavia

// A screen the stack may get ready off stage.
Screen {
    id: screen
    title: "Prepared"
    preparable: true
    // Kept apart from screenData, which is no longer readable while the screen goes.
    property QtObject log: screenData && screenData.log ? screenData.log : null
    onInitialize: if (log) log.record("Prepared:init")
    onCreationComplete: if (log) log.record("Prepared:complete")
    onPrepared: {
        if (!log)
            return
        log.record("Prepared:prepared:" + width + (parent ? ":on stage" : ""))
        log.prepared = screen
    }
    Component.onDestruction: if (log) log.record("Prepared:gone")
}
