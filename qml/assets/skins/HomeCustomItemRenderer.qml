import QtQuick
import Orlavia

// A tile of the home screen: fills its grid cell; its face `buttonFill` holds the icon and the caption
// one above the other. It draws no highlight of its own.
Item {
    id: tile
    objectName: "HomeCustomItemRenderer"
    property var entry: ({})
    signal clicked()

    Rectangle {
        id: buttonFill
        objectName: "buttonFill"
        anchors.fill: parent
        anchors.margins: 0
        radius: 14
        color: area.pressed ? "#E0F2B544" : "#C8430203"
        border.color: Theme.accent
        border.width: 1.5

        Column {
            anchors.centerIn: parent
            width: parent.width - 16
            spacing: 10
            Image {
                objectName: "icon"
                anchors.horizontalCenter: parent.horizontalCenter
                source: tile.entry && tile.entry.icon ? Orlavia.asset(tile.entry.icon) : ""
                width: Math.min(72, buttonFill.height * 0.45)
                height: width
                // decoded at the largest size shown (the window's pixel ratio is applied on top)
                sourceSize.width: 72
                sourceSize.height: 72
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "caption"
                width: parent.width
                text: tile.entry ? (tile.entry.title || "") : ""
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: Orlavia.styles.tile
                font.bold: true
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: tile.entry ? (tile.entry.title || "") : ""
        Accessible.onPressAction: if (enabled) clicked(null)
        onClicked: tile.clicked()
    }
}
