import QtQuick

// Flat face with a picture; its corners are as laid out.
ButtonSkin {
    densityRule: false
    iconFirst: true
    upColor: "#00BFA8"
    downColor: "#00A592"
}
