import QtQuick
import Orlavia

// A section of a city guide detail page: a card with a gold heading over its text. A tappable
// section (a phone number, a link) shows its text as a link and, optionally, an icon at its right.
Rectangle {
    id: section
    property string heading: ""
    property string text: ""
    property bool tappable: false
    property string hint: ""           // a small line below the text, for tappable sections
    property url icon: ""
    property string textStyle: tappable ? "urlLink" : "body"
    property string labelName: ""      // objectName of the text label
    readonly property alias label: body
    default property alias extra: column.data
    signal tapped()

    width: parent ? parent.width : 0
    height: Math.max(column.height + 30, iconImage.visible ? 64 : 0)
    radius: 10
    color: "#995A0A0C"
    border.color: "#55F2B544"
    border.width: 1

    Column {
        id: column
        x: 16
        y: (section.height - height) / 2
        width: section.width - 32 - (iconImage.visible ? iconImage.width + 12 : 0)
        spacing: 6

        AppText {
            objectName: "heading"
            width: parent.width
            visible: section.heading !== ""
            text: section.heading.toUpperCase()
            styleName: "caption"
            color: Theme.accent
            font.bold: true
            font.letterSpacing: 1.2
        }
        AppText {
            id: body
            objectName: section.labelName
            width: parent.width
            visible: text !== ""
            text: section.text
            styleName: section.textStyle
        }
        AppText {
            width: parent.width
            visible: section.hint !== ""
            text: section.hint
            styleName: "caption"
        }
    }

    Image {
        id: iconImage
        visible: String(section.icon) !== ""
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        source: section.icon
        sourceSize.width: 72
        sourceSize.height: 72
    }

    MouseArea {
        anchors.fill: parent
        enabled: section.tappable
        Accessible.role: Accessible.Button
        Accessible.name: section.text
        Accessible.onPressAction: if (enabled) clicked(null)
        onClicked: section.tapped()
    }
}
