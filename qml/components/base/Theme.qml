pragma Singleton
import QtQuick
import Orlavia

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

    // The maker's logo, 434 x 612 at full size: the largest scale (at most 1) at which the language
    // screen can show it in a window of this size, above its three buttons (54 high, 14 apart, under
    // at least one line of title) and within its side margins. The logo's one picture is rasterised
    // at this scale (LogoPicture), and no screen shows it larger.
    function logoFit(width, height) {
        if (!(width > 0 && height > 0))
            return 1
        const buttons = 3 * 54 + 3 * 14 + Number(Orlavia.styles.label) * 1.2
        const room = height - Math.max(32, height * 0.07) - buttons - 48
        return Math.max(0.05, Math.min(1, room / 612, (width - 80) / 434))
    }
    function logoRaster(fit) {
        return Qt.size(Math.ceil(434 * fit), Math.ceil(612 * fit))
    }
}
