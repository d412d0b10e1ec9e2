import QtQuick
import Orlavia

// A button whose look is chosen by style name ("redButton", "greenButton", "disabledButton") or by
// skin name ("grey", "transport", "flatGreen", "close"). The skin's state follows the button.
Item {
    id: button
    property string styleName: "greenButton"
    property string text: ""
    property url icon: ""
    property bool pressed: area.pressed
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

    Loader {
        id: skinLoader
        anchors.fill: parent
        sourceComponent: button.skins[button.styleName] || greenSkin
        onLoaded: {
            item.label = Qt.binding(function() { return button.text })
            item.icon = Qt.binding(function() { return button.icon })
            item.state = Qt.binding(function() {
                return !button.enabled ? "disabled" : area.pressed ? "down" : area.containsMouse ? "over" : "up"
            })
        }
    }
    readonly property alias skin: skinLoader.item

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
