import QtQuick
import Orlavia

Screen {
    title: "First"
    onInitialize: if (screenData && screenData.log) screenData.log.record("First:init")
    onCreationComplete: if (screenData && screenData.log) screenData.log.record("First:complete:" + width)
}
