pragma Singleton
import QtQuick

// The app's palette and the sizes its screens share.
QtObject {
    // Palette
    readonly property color background: "#430203"
    readonly property color backgroundDeep: "#2E0102"
    readonly property color card: Qt.rgba(0x5A / 255, 0x0A / 255, 0x0C / 255, 0.6)
    readonly property color cardSolid: "#5A0A0C"
    readonly property color cardBorder: "#22F2B544"
    readonly property color accent: "#F2B544"          // gold: titles, links, highlights
    readonly property color text: "#FFF6EC"
    readonly property color textSecondary: "#E8C9B8"
    readonly property color green: "#00AF9B"
    readonly property color red: "#B53745"
    readonly property color transportBackground: "#1E222B"
    readonly property color transportCard: "#282D38"       // cards and groups of the transport screens
    readonly property color transportCardBorder: "#3A4150"
    readonly property color phrasebookBackground: "#3F4858"
    readonly property color white: "#FFFFFF"

    // Shared sizes (application units)
    readonly property int margin: 12
    readonly property int cardPadding: 16
    readonly property int cardRadius: 8
    readonly property int rowHeight: 56
    readonly property int thumbnailWidth: 100
    readonly property int thumbnailHeight: 60
}
