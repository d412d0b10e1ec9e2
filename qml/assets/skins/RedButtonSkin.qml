import QtQuick
import Orlavia

ButtonSkin {
    upColor: "#D04A57"
    downColor: Theme.red
}
