import QtQuick
import Orlavia

// The tourism office's videos: thumbnail and title per video; a tap hands the video's mobile player
// page to the system, which plays it outside the app.
Screen {
    id: view
    title: qsTrId("GALERIA_VIDEOS")
    destructionPolicy: ScreenBase.Never

    VideoList {
        id: videos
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
            visible: videos.state === OnlineList.Loading
            width: parent.width
            height: visible ? parent.height : 0
        }

        MediaList {
            id: myList
            objectName: "myList"
            visible: videos.state !== OnlineList.Loading
            width: visible ? parent.width : 0
            height: visible ? parent.height : 0
            model: videos
            playable: true
            onRowTapped: function (index) { view.myList_clickHandler(index) }
        }
    }

    onCreationComplete: init()

    function init() {
        xmlData.url = Orlavia.setting("videoHost") + "/feeds/api/users/Sorvelo/uploads?v=2&alt=jsonc"
        xmlData.send()
    }

    function xmlData_resultHandler(body) {
        videos.load(body)
    }

    // Only web addresses reach the system: the list keeps a player address only when it is one.
    function myList_clickHandler(index) {
        const player = videos.text(index, "player")
        if (player !== "")
            Orlavia.openURL(player, "_self")
    }
}
