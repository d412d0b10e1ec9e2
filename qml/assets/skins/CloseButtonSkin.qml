import QtQuick

// A round close button: the face's radii are half its width and height, whatever size the button
// is finally given (a skin inside a button gets its size after it is created).
ButtonSkin {
    id: skin
    densityRule: false
    iconFirst: true
    upColor: "#A10113"
    downColor: "#A10113"
    readonly property real radiusX: width / 2
    readonly property real radiusY: height / 2
    cornerRadius: Math.min(radiusX, radiusY)
}
