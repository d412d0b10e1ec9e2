import QtQuick
import Orlavia

// A thin bar at the right edge of a scrolling list showing where the visitor is in it.
Rectangle {
    id: bar
    property Flickable flickable
    readonly property bool scrolls: flickable && flickable.visibleArea.heightRatio < 1
    visible: scrolls
    x: flickable ? flickable.x + flickable.width - width - 3 : 0
    y: flickable ? flickable.y + flickable.visibleArea.yPosition * flickable.height : 0
    width: 4
    height: flickable ? Math.max(24, flickable.visibleArea.heightRatio * flickable.height) : 0
    radius: 2
    color: Theme.accent
    opacity: flickable && flickable.moving ? 0.8 : 0.35
    Behavior on opacity { NumberAnimation { duration: 200 } }
}
