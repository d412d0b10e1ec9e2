import QtQuick
import Orlavia

// What every button skin shares: the face `rectButton`, a label and an icon, the four states "up",
// "over", "down" and "disabled" (the skin starts disabled until its button sets a state), and the
// density rule for the corners, applied once when the skin initialises.
Item {
    id: skin
    property string label: ""
    property url icon: ""
    property color upColor: "#3C3F47"
    property color upColor2: upColor      // second gradient colour, for gradient fills
    property color downColor: upColor
    property bool gradientFill: false
    property bool iconFirst: false         // draw the icon before the label
    property bool sideBySide: false        // icon and label in a row rather than stacked
    property bool densityRule: true
    property real cornerRadius: 0
    property color labelColor: "#FFFFFF"
    property real labelSize: Orlavia.styles.button
    readonly property bool pressedLook: state === "down"

    state: "disabled"
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" }
    ]

    Rectangle {
        id: rectButton
        objectName: "rectButton"
        anchors.fill: parent
        radius: skin.cornerRadius
        color: skin.pressedLook ? skin.downColor : skin.upColor
        gradient: skin.gradientFill ? fill : null
        opacity: skin.state === "disabled" && skin.disabledFades ? 0.55 : 1
        Gradient {
            id: fill
            GradientStop { position: 0; color: skin.pressedLook ? skin.downColor : skin.upColor }
            GradientStop { position: 1; color: skin.pressedLook ? skin.downColor : skin.upColor2 }
        }
    }
    property bool disabledFades: false

    Item {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12

        Row {
            anchors.centerIn: parent
            spacing: 10
            visible: skin.sideBySide || skin.iconFirst || skin.icon == ""
            layoutDirection: Qt.LeftToRight
            Image {
                objectName: "iconDisplay"
                source: skin.icon
                visible: skin.icon != ""
                width: visible ? Math.min(32, skin.height - 12) : 0
                height: width
                sourceSize.width: 64
                sourceSize.height: 64
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "labelDisplay"
                text: skin.label
                color: skin.labelColor
                font.pixelSize: skin.labelSize
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
                // room for the icon only when there is one
                width: Math.min(implicitWidth, content.width - (skin.icon != "" ? 32 + parent.spacing : 0))
                elide: Text.ElideRight
            }
        }
        // Label first, icon after it at the right edge.
        Item {
            anchors.fill: parent
            visible: !(skin.sideBySide || skin.iconFirst || skin.icon == "")
            Text {
                objectName: "labelDisplay"
                anchors.left: parent.left
                anchors.right: trailingIcon.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: skin.label
                color: skin.labelColor
                font.pixelSize: skin.labelSize
                font.bold: true
                elide: Text.ElideRight
            }
            Image {
                id: trailingIcon
                objectName: "iconDisplay"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                source: skin.icon
                width: Math.min(32, skin.height - 12)
                height: width
                sourceSize.width: 64
                sourceSize.height: 64
            }
        }
    }

    function densityCorner() {
        const ratio = Orlavia.densityRatio
        if (ratio === 1)
            return 6
        if (ratio === 2)
            return 3
        return 4
    }

    Component.onCompleted: if (densityRule) cornerRadius = densityCorner()
}
