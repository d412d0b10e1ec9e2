import QtQuick
import QtQuick.Templates as T
import Orlavia

// A filter of a list: a rounded chip, filled when chosen.
T.AbstractButton {
    id: chip
    property bool chosen: false
    implicitWidth: contentItem.implicitWidth + 28
    implicitHeight: 36
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: chosen
    Accessible.name: text
    Accessible.onPressAction: chip.clicked()
    background: Rectangle {
        radius: height / 2
        color: chip.chosen ? Theme.accent : "transparent"
        border.color: Theme.accent
        border.width: 1.5
    }
    contentItem: Text {
        text: chip.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: chip.chosen ? Theme.backgroundDeep : Theme.text
        font.pixelSize: Orlavia.styles.caption
        font.bold: chip.chosen
    }
}
