import QtQuick
import Orlavia

// The round mark of a kind of place, as its pins on the map show it: a star for an attraction, a
// pennant for a route venue, an "i" for a service centre, a walker's step for a tour stop.
Rectangle {
    id: badge
    property int kind: 1
    width: 34
    height: 34
    radius: 17
    color: kind === 1 ? "#E04F3A" : kind === 2 ? "#7B52C0" : kind === 4 ? "#1E7FD6" : "#E89A10"
    border.color: Qt.darker(color, 1.3)
    Text {
        anchors.centerIn: parent
        text: badge.kind === 1 ? "★" : badge.kind === 2 ? "⚑" : badge.kind === 4 ? "i" : "●"
        color: Theme.white
        font.pixelSize: badge.kind === 4 ? 19 : badge.kind === 8 ? 12 : 17
        font.bold: true
    }
}
