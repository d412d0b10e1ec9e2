import QtQuick
import Orlavia

// A card of a fixed information page: an optional gold heading in small capitals over its content.
Rectangle {
    id: card
    property string heading: ""
    default property alias content: body.data

    width: parent ? parent.width : 0
    height: body.height + 36
    radius: 12
    color: "#995A0A0C"
    border.color: "#66F2B544"
    border.width: 1

    Column {
        id: body
        x: 18
        y: 18
        width: card.width - 36
        spacing: 12

        AppText {
            objectName: "cardHeading"
            width: parent.width
            visible: card.heading !== ""
            text: card.heading.toUpperCase()
            styleName: "label"
            color: Theme.accent
            font.bold: true
            font.letterSpacing: 1.4
        }
    }
}
