import QtQuick

ButtonSkin {
    gradientFill: true
    iconFirst: true
    upColor: "#5D616B"
    upColor2: "#474A52"
    downColor: "#3C3F47"
}
