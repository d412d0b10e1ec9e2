import QtQuick
import Orlavia

// The photo gallery: the pictures of the content server's gallery page, two thumbnails abreast; a tap
// opens the photo.
Screen {
    id: view
    title: qsTrId("GALERIA_FOTOS")
    destructionPolicy: ScreenBase.Never

    PhotoList {
        id: photos
    }

    HttpRequest {
        id: xmlData
        objectName: "xmlData"
        onComplete: function (body) { view.xmlData_resultHandler(body) }
    }

    Column {
        id: conteudo
        objectName: "conteudo"
        anchors.fill: parent

        GuideLoadingIndicator {
            id: loading
            objectName: "loading"
            visible: photos.state === OnlineList.Loading
            width: parent.width
            height: visible ? parent.height : 0
        }

        PhotoGrid {
            id: myList
            objectName: "myList"
            visible: photos.state !== OnlineList.Loading
            width: visible ? parent.width : 0
            height: visible ? parent.height : 0
            model: photos
            thumbnailWidth: photos.thumbnailWidth(view.width)
            onRowTapped: function (index) { view.viewPhoto(index) }
        }
    }

    onCreationComplete: init()

    function init() {
        xmlData.url = Orlavia.setting("contentHost") + "/orlavia/api/get_page/?slug=galeria-de-fotos"
        xmlData.send()
    }

    function xmlData_resultHandler(body) {
        photos.load(body)
    }

    function viewPhoto(index) {
        if (index < 0 || index >= photos.count)
            return
        Orlavia.push("FotosItemView", photos.get(index))
    }
}
