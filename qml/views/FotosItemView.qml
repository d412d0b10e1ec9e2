import QtQuick
import Orlavia

// A photo of the gallery at screen width on black, its caption below it as it comes; only the
// loading group shows until the picture has loaded.
Screen {
    id: view
    readonly property var photo: screenData && typeof screenData === "object" ? screenData : ({})
    title: qsTrId("GALERIA_FOTOS")
    backgroundColor: "#000000"

    Item {
        id: content
        objectName: "content"
        anchors.fill: parent

        GuideLoadingIndicator {
            id: loading
            objectName: "loading"
            anchors.fill: parent
            visible: photo_image.status !== Image.Ready
        }

        Flickable {
            id: gallery_screen
            objectName: "gallery_screen"
            visible: photo_image.status === Image.Ready
            width: visible ? parent.width : 0
            height: visible ? parent.height : 0
            contentWidth: width
            contentHeight: column.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: gallery_screen.width
                // Centred on the screen when it fits, scrolled when a tall photo and its caption do not.
                y: Math.max(0, (gallery_screen.height - height) / 2)
                spacing: 14
                bottomPadding: 18

                Image {
                    id: photo_image
                    objectName: "photo_image"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 0
                    height: 0
                    asynchronous: true
                    fillMode: Image.PreserveAspectFit
                    onStatusChanged: view.imageLoaded()
                }

                AppText {
                    id: photo_title
                    objectName: "photo_title"
                    x: 18
                    width: parent.width - 36
                    visible: false
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.text
                }
            }
        }
    }

    onCreationComplete: init()

    function init() {
        photo_title.visible = false
        if (typeof photo.url === "string" && photo.url !== "")
            photo_image.source = photo.url
        if (typeof photo.title === "string" && photo.title !== "")
            photo_title.text = photo.title
    }

    function imageLoaded() {
        if (photo_image.status !== Image.Ready)
            return
        Orlavia.resizeImage(photo_image)
        photo_title.visible = photo_title.text !== ""
    }
}
