import QtQuick
import Orlavia

// The row of the section menus: the entry's icon at its own size, then its caption. Its states do not
// change the row; the list's own highlight stays on.
Item {
    id: row
    objectName: "CustomListItemRenderer"
    property var entry: ({})
    property bool showChevron: true
    signal clicked()
    width: ListView.view ? ListView.view.width : 300
    height: Math.max(64, (entry && entry.icon ? entry.icon.height : 0) + 20, caption.implicitHeight + 24)
    state: "normal"
    states: [State { name: "normal" }, State { name: "hovered" }, State { name: "selected" }]

    Rectangle {
        anchors.fill: parent
        color: area.pressed ? "#33FFFFFF" : "transparent"
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        Image {
            id: picture
            objectName: "icon"
            visible: !!(row.entry && row.entry.icon)
            source: row.entry && row.entry.icon ? Orlavia.asset(row.entry.icon.src) : ""
            width: row.entry && row.entry.icon ? row.entry.icon.width : 0
            height: row.entry && row.entry.icon ? row.entry.icon.height : 0
            sourceSize.width: 96
            sourceSize.height: 96
            fillMode: Image.PreserveAspectFit
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: caption
            objectName: "label"
            text: row.entry ? (row.entry.name || "") : ""
            color: Theme.text
            font.pixelSize: Orlavia.styles.listItem
            wrapMode: Text.WordWrap
            width: parent.width - (picture.visible ? picture.width + parent.spacing : 0)
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: parent.right
        height: 1
        color: "#FFFFFF"
        opacity: 0.12
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: caption.text
        Accessible.onPressAction: if (enabled) clicked(null)
        onClicked: row.clicked()
    }
}
