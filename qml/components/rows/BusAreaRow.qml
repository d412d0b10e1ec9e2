import QtQuick
import Orlavia

// An area of the bus picker: its name as the catalogue writes it, checked when it is the current
// choice.
Item {
    id: row
    property string text: ""
    property bool checked: false
    signal clicked()

    Accessible.role: Accessible.ListItem
    Accessible.name: text
    Accessible.onPressAction: area.clicked(null)
    width: ListView.view ? ListView.view.width : 300
    height: Math.max(56, label.height + 26)

    Rectangle {
        anchors.fill: parent
        color: area.pressed ? "#33FFFFFF" : "transparent"
    }
    Image {
        id: mark
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        source: row.checked ? Orlavia.IconChecked : Orlavia.IconUnchecked
        sourceSize.width: 60
        sourceSize.height: 60
        opacity: row.checked ? 1 : 0.45
    }
    AppText {
        id: label
        objectName: "area"
        anchors.left: mark.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: row.text
        styleName: "listItem"
        font.bold: row.checked
        color: row.checked ? Theme.accent : Theme.text
    }
    Rectangle {
        anchors.bottom: parent.bottom
        x: 16
        width: row.width - 16
        height: 1
        color: Theme.white
        opacity: 0.10
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: row.clicked()
    }
}
