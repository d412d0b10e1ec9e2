pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The loading group of the city guide's screens: a turning ring of gold dots and the loading text,
// centred in the area it fills.
Item {
    id: indicator
    property string text: qsTrId("CARREGANDO")
    property bool running: visible

    Column {
        anchors.centerIn: parent
        spacing: 18

        Item {
            id: spinner
            objectName: "spinner"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56

            Repeater {
                model: 10
                Rectangle {
                    required property int index
                    readonly property real angle: index * 2 * Math.PI / 10
                    width: 9
                    height: 9
                    radius: 4.5
                    color: Theme.accent
                    opacity: 0.15 + 0.85 * index / 9
                    x: spinner.width / 2 + Math.sin(angle) * (spinner.width / 2 - 6) - width / 2
                    y: spinner.height / 2 - Math.cos(angle) * (spinner.height / 2 - 6) - height / 2
                }
            }

            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 1100
                loops: Animation.Infinite
                running: indicator.running
            }
        }

        AppText {
            objectName: "loadingText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: indicator.text
            styleName: "label"
            color: Theme.textSecondary
            font.letterSpacing: 1
        }
    }
}
