import QtQuick
import Orlavia

ButtonSkin {
    sideBySide: true
    upColor: "#C8414F"
    downColor: Theme.red
}
