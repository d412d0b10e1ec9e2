import QtQuick
import Orlavia

// A button whose look is chosen by style name ("redButton", "greenButton", "disabledButton") or by
// skin name ("grey", "transport", "flatGreen", "close"). The skin's state follows the button.
//
// The taps, the keys (space, enter), the pressed and hovered states and what a screen reader
// announces come from the app's TapButton, `control`. It sits inside an item rather than being the
// root so that the button's own properties (`icon`, `text`) stay those every screen writes.
Item {
    id: button
    property string styleName: "greenButton"
    property string text: ""
    property url icon: ""
    // What a screen reader announces: the caption, or a name given for a button without one.
    property string accessibleName: text
    readonly property alias pressed: control.pressed
    readonly property alias control: control
    signal clicked()

    implicitWidth: 200
    implicitHeight: 48
    opacity: enabled ? 1 : (styleName === "disabledButton" ? 1 : 0.9)

    readonly property var skins: ({
        "redButton": redSkin,
        "greenButton": greenSkin,
        "disabledButton": disabledSkin,
        "grey": greySkin,
        "transport": transportSkin,
        "flatGreen": flatGreenSkin,
        "close": closeSkin
    })

    Component { id: redSkin; RedButtonSkin {} }
    Component { id: greenSkin; GreenButtonSkin {} }
    Component { id: disabledSkin; DisabledButtonSkin {} }
    Component { id: greySkin; GreyButtonSkin {} }
    Component { id: transportSkin; TransportButtonSkin {} }
    Component { id: flatGreenSkin; FlatGreenButtonSkin {} }
    Component { id: closeSkin; CloseButtonSkin {} }

    TapButton {
        id: control
        anchors.fill: parent
        text: button.text
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: button.accessibleName
        Accessible.onPressAction: if (enabled) clicked()
        onClicked: button.clicked()
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()

        Loader {
            id: skinLoader
            anchors.fill: parent
            sourceComponent: button.skins[button.styleName] || greenSkin
            onLoaded: {
                item.label = Qt.binding(function() { return button.text })
                item.icon = Qt.binding(function() { return button.icon })
                item.state = Qt.binding(function() {
                    return !button.enabled ? "disabled" : control.down ? "down" : control.hovered ? "over" : "up"
                })
            }
        }

        // The keyboard focus shows as a ring around the face.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: 8
            color: "transparent"
            border.color: Theme.accent
            border.width: 2
            visible: control.visualFocus
        }
    }
    readonly property alias skin: skinLoader.item
}
