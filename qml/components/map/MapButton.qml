import QtQuick
import Orlavia

// A round white button floating over the map: a glyph, the target of "centre on me", or a picture
// filling it.
TapButton {
    id: button
    property string glyph: ""
    property bool target: false
    property bool lit: false
    property url picture: ""
    property color fill: Theme.white
    property color edge: "#33000000"
    implicitWidth: 46
    implicitHeight: 46
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.pressed ? Qt.darker(button.fill, 1.1) : button.fill
        border.color: button.edge
        border.width: 1
    }
    Item {
        anchors.fill: parent
        Image {
            anchors.fill: parent
            visible: button.picture != ""
            source: button.picture
            sourceSize.width: 56
            sourceSize.height: 56
            fillMode: Image.PreserveAspectFit
        }
        Text {
            anchors.centerIn: parent
            visible: !button.target && button.picture == ""
            text: button.glyph
            font.pixelSize: 26
            font.bold: true
            color: "#444444"
        }
        Item {
            anchors.centerIn: parent
            visible: button.target
            width: 22
            height: 22
            Rectangle {
                anchors.centerIn: parent
                width: 18; height: 18; radius: 9
                color: "transparent"
                border.width: 2.5
                border.color: button.lit ? "#1A73E8" : "#555555"
            }
            Rectangle {
                anchors.centerIn: parent
                width: 7; height: 7; radius: 3.5
                color: button.lit ? "#1A73E8" : "#555555"
            }
            Rectangle { x: 10; y: 0; width: 2; height: 4; color: button.lit ? "#1A73E8" : "#555555" }
            Rectangle { x: 10; y: 18; width: 2; height: 4; color: button.lit ? "#1A73E8" : "#555555" }
            Rectangle { x: 0; y: 10; width: 4; height: 2; color: button.lit ? "#1A73E8" : "#555555" }
            Rectangle { x: 18; y: 10; width: 4; height: 2; color: button.lit ? "#1A73E8" : "#555555" }
        }
    }
}
