import QtQuick
import Orlavia

// The scrolling body of a fixed information page: its cards one under the other, centred, with room
// around them.
Flickable {
    id: page
    default property alias content: column.data
    readonly property real columnWidth: column.width

    clip: true
    contentWidth: width
    contentHeight: column.height + 40
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        x: Math.round((page.width - width) / 2)
        y: 16
        width: Math.min(page.width - 32, 680)
        spacing: 14
    }
}
