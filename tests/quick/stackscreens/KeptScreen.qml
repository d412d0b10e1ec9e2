import QtQuick
import Orlavia

Screen {
    title: "Kept"
    destructionPolicy: "never"
    property int visits: 0
    onInitialize: if (screenData && screenData.log) screenData.log.record("Kept:init")
}
