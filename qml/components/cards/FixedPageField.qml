import QtQuick
import Orlavia

// One field of a fixed information page: a small icon, the field's caption, then its value labels.
// A tappable field reacts to a tap anywhere on it.
Item {
    id: field
    property string caption: ""
    property string icon: ""
    property bool tappable: false
    default property alias content: values.data
    signal clicked()

    width: parent ? parent.width : 0
    height: Math.max(picture.visible ? picture.height + 4 : 0, values.height)

    Image {
        id: picture
        y: 2
        width: 26
        height: 26
        visible: field.icon !== ""
        source: field.icon !== "" ? Orlavia.asset(field.icon) : ""
        sourceSize.width: 64
        sourceSize.height: 64
        fillMode: Image.PreserveAspectFit
        opacity: 0.9
    }

    Column {
        id: values
        x: picture.visible ? 40 : 0
        width: field.width - x
        spacing: 3

        AppText {
            width: parent.width
            visible: field.caption !== ""
            text: field.caption
            styleName: "caption"
            font.letterSpacing: 0.6
        }
    }

    MouseArea {
        anchors.fill: parent
        z: 1
        enabled: field.tappable
        visible: field.tappable
        Accessible.role: Accessible.Button
        Accessible.name: field.caption
        Accessible.onPressAction: if (enabled) clicked(null)
        onClicked: field.clicked()
    }
}
