import QtQuick

ButtonSkin {
    gradientFill: true
    upColor: "#6F727A"
    upColor2: "#55585F"
    downColor: "#3C3F47"
    labelColor: "#D8D9DC"
}
