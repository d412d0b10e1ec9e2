import QtQuick
import Orlavia

Screen {
    title: "Kept"
    destructionPolicy: ScreenBase.Never
    property int visits: 0
    onInitialize: if (screenData && screenData.log) screenData.log.record("Kept:init")
}
