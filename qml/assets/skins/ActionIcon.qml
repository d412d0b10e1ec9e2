import QtQuick
import Orlavia

// A tappable picture of the action bar. `text` is not drawn: it is the name a screen reader
// announces for the picture.
TapButton {
    id: control
    property alias source: image.source
    width: 48
    height: 48
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    Accessible.onPressAction: if (enabled) clicked()

    Rectangle {
        anchors.centerIn: parent
        width: 42
        height: 42
        radius: 21
        color: "#FFFFFF"
        opacity: control.pressed ? 0.18 : 0
    }
    Rectangle {
        anchors.centerIn: parent
        width: 44
        height: 44
        radius: 22
        color: "transparent"
        border.color: Theme.accent
        border.width: 2
        visible: control.visualFocus
    }
    Image {
        id: image
        anchors.centerIn: parent
        width: 32
        height: 32
        sourceSize.width: 64
        sourceSize.height: 64
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
