import QtQuick
import Orlavia

// One side of the converter: its caption, the currency's code as a badge and its name; the whole card
// is tapped to pick another currency.
Rectangle {
    id: card
    property string caption: ""
    property string code: ""
    property string name: ""
    property string nameObjectName: ""
    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: caption + ": " + name
    Accessible.onPressAction: area.clicked(null)
    height: 76
    radius: Theme.cardRadius
    color: area.pressed ? Theme.cardSolid : Theme.card
    border.color: Theme.cardBorder

    Rectangle {
        id: badge
        x: Theme.cardPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 62
        height: 40
        radius: 6
        color: Theme.accent
        AppText {
            anchors.centerIn: parent
            styleName: "titulo"
            text: card.code
            color: Theme.backgroundDeep
        }
    }

    Column {
        anchors.left: badge.right
        anchors.leftMargin: 14
        anchors.right: chevron.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            width: parent.width
            styleName: "caption"
            text: card.caption
        }
        AppText {
            objectName: card.nameObjectName
            width: parent.width
            styleName: "titulo"
            text: card.name
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    Image {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        sourceSize.width: 56
        sourceSize.height: 56
        source: Orlavia.asset("assets/img/icons/appbar.chevron.right.png")
        opacity: 0.8
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: card.tapped()
    }
}
