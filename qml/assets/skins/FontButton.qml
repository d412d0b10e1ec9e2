import QtQuick
import Orlavia

// One of the two font buttons: a letter with a small plus or minus sign. `text` is not drawn: it is
// the name a screen reader announces.
TapButton {
    id: control
    property string label: "A"
    property string sign: "+"
    width: 44
    height: 40
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    Accessible.onPressAction: if (enabled) clicked()

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: control.pressed ? "#7A1518" : "transparent"
        border.color: Theme.accent
        border.width: control.visualFocus ? 2 : 1
        opacity: 0.95
    }
    Row {
        anchors.centerIn: parent
        spacing: 1
        Text {
            text: control.label
            color: Theme.text
            font.pixelSize: control.sign === "+" ? 20 : 16
            font.bold: true
            anchors.baseline: parent.bottom
        }
        Text {
            text: control.sign
            color: Theme.accent
            font.pixelSize: 16
            font.bold: true
        }
    }
}
