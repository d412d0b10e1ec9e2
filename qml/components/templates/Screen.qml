import QtQuick
import Orlavia

// The base of every screen of the stack: ScreenBase (C++) holds what the stack reads (screenData,
// title, actionBarVisible, navigationContent, destructionPolicy) and emits initialize and
// creationComplete; this adds the screen's background and the menu hook of the action bar.
ScreenBase {
    id: screen
    property color backgroundColor: "transparent"

    function toggleMenu() {}

    Rectangle {
        anchors.fill: parent
        color: screen.backgroundColor
        z: -1
    }
}
