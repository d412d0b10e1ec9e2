pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The list of an online screen (news posts, videos): a MediaRow per row of its model, whose roles
// give the picture (thumbnail) and the title. A tap reports the row's position.
ListView {
    id: list
    signal rowTapped(int index)
    property bool playable: false

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    delegate: MediaRow {
        id: row
        objectName: "row_" + index
        playable: list.playable
        onClicked: list.rowTapped(row.index)
    }
}
