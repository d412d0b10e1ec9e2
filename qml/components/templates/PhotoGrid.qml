pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The gallery's thumbnails, two abreast, each as wide as thumbnailWidth and as high as its row's
// thumbnailHeight, its picture cropped to fill the box. A tap reports the thumbnail's position.
Flickable {
    id: grid
    signal rowTapped(int index)
    property alias model: repeater.model
    property int thumbnailWidth: 0
    readonly property int count: repeater.count

    contentWidth: width
    contentHeight: thumbnails.height + 10
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Flow {
        id: thumbnails
        x: Math.max(0, (grid.width - 2 * grid.thumbnailWidth - spacing) / 2)
        y: 5
        width: 2 * grid.thumbnailWidth + spacing
        spacing: 5

        Repeater {
            id: repeater
            delegate: Item {
                id: cell
                required property int index
                required property string thumbnail
                required property real thumbnailHeight
                objectName: "row_" + index
                width: grid.thumbnailWidth
                height: thumbnailHeight
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("GALERIA_FOTOS") + " " + (index + 1)
                Accessible.onPressAction: grid.rowTapped(cell.index)

                Rectangle {
                    anchors.fill: parent
                    color: Theme.backgroundDeep
                    radius: 3
                }
                Image {
                    objectName: "gallery_image"
                    anchors.fill: parent
                    source: cell.thumbnail
                    asynchronous: true
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: 480
                    clip: true
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: grid.rowTapped(cell.index)
                }
            }
        }
    }
}
