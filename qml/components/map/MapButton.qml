import QtQuick
import QtQuick.Templates as T
import Orlavia

// A round white button floating over the map: a glyph, or the target of "centre on me".
T.AbstractButton {
    id: button
    property string glyph: ""
    property bool target: false
    property bool lit: false
    property color fill: Theme.white
    property color edge: "#33000000"
    implicitWidth: 46
    implicitHeight: 46
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()

    background: Rectangle {
        radius: width / 2
        color: button.pressed ? Qt.darker(button.fill, 1.1) : button.fill
        border.color: button.edge
        border.width: 1
    }
    contentItem: Item {
        Text {
            anchors.centerIn: parent
            visible: !button.target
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
