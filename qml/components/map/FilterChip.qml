import QtQuick
import Orlavia

// A filter of a list: a rounded chip, filled when chosen.
TapButton {
    id: chip
    property bool chosen: false
    implicitWidth: label.implicitWidth + 28
    implicitHeight: 36
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: chosen
    Accessible.name: text
    Accessible.onPressAction: chip.clicked()
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: chip.chosen ? Theme.accent : "transparent"
        border.color: Theme.accent
        border.width: 1.5
    }
    Text {
        id: label
        anchors.fill: parent
        text: chip.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: chip.chosen ? Theme.backgroundDeep : Theme.text
        font.pixelSize: Orlavia.styles.caption
        font.bold: chip.chosen
    }
}
