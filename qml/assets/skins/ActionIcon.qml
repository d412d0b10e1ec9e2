import QtQuick

// A tappable picture of the action bar.
Item {
    id: control
    property alias source: image.source
    signal clicked()
    width: 48
    height: 48

    Rectangle {
        anchors.centerIn: parent
        width: 42
        height: 42
        radius: 21
        color: "#FFFFFF"
        opacity: area.pressed ? 0.18 : 0
    }
    Image {
        id: image
        anchors.centerIn: parent
        width: 32
        height: 32
        sourceSize.width: 64
        sourceSize.height: 64
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: control.clicked()
    }
}
