import QtQuick
import Orlavia

// Photos and videos: the tourism office's photo gallery and its video list.
SectionMenu {
    id: view
    defaultTitle: qsTrId("FOTOS_VIDEOS")
    table: [
        { key: "GALERIA_FOTOS", icon: "../assets/img/icons/appbar.image.gallery.png", target: "FotosListView" },
        { key: "GALERIA_VIDEOS", icon: "../assets/img/icons/appbar.video.gallery.png", target: "VideosListView" }
    ]
}
