import QtQuick
import Orlavia

// One end of a bus search: a caption ("From", "To"), the chosen area or a prompt, and a marker; the
// whole card is one tap target. A group not yet available looks dimmed; its taps still reach the screen, which decides.
Rectangle {
    id: group
    property string caption: ""
    property string labelName: "label"
    property alias text: label.text
    readonly property alias label: label
    property bool chosen: false
    property bool available: true
    property bool destination: false
    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: caption + ": " + label.text
    Accessible.onPressAction: area.clicked(null)
    width: parent ? parent.width : 300
    height: Math.max(76, texts.height + 28)
    radius: Theme.cardRadius
    color: area.pressed && group.available ? Qt.lighter(Theme.transportCard, 1.25) : Theme.transportCard
    border.color: Theme.transportCardBorder
    border.width: 1
    opacity: group.available ? 1 : 0.55

    // origin: a ring; destination: a filled dot
    Rectangle {
        id: marker
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        radius: 9
        color: group.destination ? Theme.accent : "transparent"
        border.color: Theme.accent
        border.width: 4
    }
    Column {
        id: texts
        anchors.left: marker.right
        anchors.leftMargin: 16
        anchors.right: chevron.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            width: parent.width
            text: group.caption.toUpperCase()
            styleName: "caption"
            font.letterSpacing: 1.2
        }
        AppText {
            id: label
            objectName: group.labelName
            width: parent.width
            styleName: "titulo"
            font.bold: group.chosen
            color: group.chosen ? Theme.text : Theme.textSecondary
        }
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
        opacity: 0.6
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: group.clicked()
    }
}
