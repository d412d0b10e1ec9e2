import QtQuick

ButtonSkin {
    upColor: "#13C2A9"
    downColor: "#00AF9B"
}
