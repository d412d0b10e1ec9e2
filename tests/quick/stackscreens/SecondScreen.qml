import QtQuick
import Orlavia

Screen {
    title: "Second"
    onInitialize: if (screenData && screenData.log) screenData.log.record("Second:init")
    onCreationComplete: if (screenData && screenData.log) screenData.log.record("Second:complete:" + width)
}
