import QtQuick
import Orlavia

// The card of a place tapped on the map: its name, district and distance; a tap opens its page.
Rectangle {
    id: card
    property int row: -1
    property var places: null
    readonly property var place: row >= 0 && places ? places.get(row) : ({})
    height: column.implicitHeight + 24
    radius: 10
    color: Theme.white
    border.color: "#22000000"

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: chevron.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 3
        Text {
            objectName: "pinCardName"
            width: parent.width
            text: card.place.name || ""
            font.pixelSize: Orlavia.styles.listItem
            font.bold: true
            color: "#202124"
            wrapMode: Text.WordWrap
        }
        Text {
            objectName: "pinCardDetail"
            width: parent.width
            text: [card.place.section || "", card.place.district || "", card.place.distanceText || ""]
                  .filter(function (t) { return t !== "" }).join(" · ")
            visible: text !== ""
            font.pixelSize: Orlavia.styles.caption
            color: "#5F6368"
            wrapMode: Text.WordWrap
        }
    }
    Text {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: "›"
        font.pixelSize: 34
        color: "#9AA0A6"
    }
    MouseArea {
        objectName: "pinCardOpen"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: card.place.name || ""
        Accessible.onPressAction: card.open()
        onClicked: card.open()
    }
    function open() {
        if (!places || row < 0)
            return
        const target = places.target(row)
        if (target.screen)
            Orlavia.push(target.screen, target.data)
    }
}
