import QtQuick

// A round close button: once created, the face's radii become half its width and height.
ButtonSkin {
    id: skin
    densityRule: false
    iconFirst: true
    upColor: "#A10113"
    downColor: "#A10113"
    property real radiusX: 0
    property real radiusY: 0
    Component.onCompleted: {
        radiusX = width / 2
        radiusY = height / 2
        cornerRadius = Math.min(radiusX, radiusY)
    }
}
