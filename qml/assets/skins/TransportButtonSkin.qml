import QtQuick

ButtonSkin {
    sideBySide: true
    upColor: "#C8414F"
    downColor: "#B53745"
}
