import QtQuick
import Orlavia

ButtonSkin {
    upColor: "#13C2A9"
    downColor: Theme.green
}
