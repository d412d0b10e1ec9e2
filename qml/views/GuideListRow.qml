import QtQuick
import Orlavia

// A row of the city guide's lists: one label and a chevron, a thin rule below.
Item {
    id: row
    property alias text: label.text
    signal clicked()

    width: ListView.view ? ListView.view.width : 300
    height: Math.max(60, label.implicitHeight + 30)

    Rectangle {
        anchors.fill: parent
        color: area.pressed ? "#33FFFFFF" : "transparent"
    }
    AppText {
        id: label
        objectName: "label"
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: chevron.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        styleName: "listItem"
        maximumLineCount: 3
        elide: Text.ElideRight
    }
    Image {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        source: Orlavia.asset("assets/img/icons/appbar.chevron.right.png")
        sourceSize.width: 56
        sourceSize.height: 56
        opacity: 0.55
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        height: 1
        color: "#FFFFFF"
        opacity: 0.12
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: row.clicked()
    }
}
