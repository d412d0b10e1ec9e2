import QtQuick

ButtonSkin {
    upColor: "#D04A57"
    downColor: "#B53745"
}
