import QtQuick
import Orlavia

// The base of every screen of the stack. The stack sets screenData, then emits initialize (the screen
// is set up, before its first layout) and creationComplete (laid out, before the visitor can touch it).
Item {
    id: screen
    property var screenData
    property string title: ""
    property bool actionBarVisible: true
    property string navigationContent: "back"  // or "menu"
    property string destructionPolicy: "auto"  // "never": kept alive while covered
    property color backgroundColor: "transparent"

    signal initialize()
    signal creationComplete()

    function toggleMenu() {}

    Rectangle {
        anchors.fill: parent
        color: screen.backgroundColor
        z: -1
    }
}
