import QtQuick
import Orlavia

// One plain line over the map, on a dark rounded band.
Rectangle {
    id: notice
    property alias text: label.text
    width: parent ? parent.width : 0
    height: label.implicitHeight + 14
    radius: 8
    color: "#E6202A36"
    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        color: Theme.white
        wrapMode: Text.WordWrap
        font.pixelSize: Orlavia.styles.caption
    }
}
