import QtQuick
import Orlavia

// One of the two font buttons: a letter with a small plus or minus sign.
Item {
    id: control
    property string label: "A"
    property string sign: "+"
    signal clicked()
    width: 44
    height: 40

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: area.pressed ? "#7A1518" : "transparent"
        border.color: Theme.accent
        border.width: 1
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
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: control.clicked()
    }
}
