import QtQuick
import Orlavia

// The photo gallery: the pictures of the content server's gallery page, two thumbnails abreast; a tap
// opens the photo.
OnlineListScreen {
    id: view
    title: qsTrId("GALERIA_FOTOS")

    list: photos

    readonly property PhotoList photos: PhotoList {
        url: Orlavia.setting("contentHost") + "/orlavia/api/get_page/?slug=galeria-de-fotos"
    }
    listView: PhotoGrid {
        objectName: "myList"
        model: view.photos
        thumbnailWidth: view.photos.thumbnailWidth(view.width)
        onRowTapped: function (index) { view.viewPhoto(index) }
    }

    function viewPhoto(index) {
        if (index < 0 || index >= photos.count)
            return
        Orlavia.push("FotosItemView", photos.get(index))
    }
}
