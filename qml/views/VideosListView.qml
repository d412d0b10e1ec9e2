import QtQuick
import Orlavia

// The tourism office's videos: thumbnail and title per video; a tap hands the video's mobile player
// page to the system, which plays it outside the app.
OnlineListScreen {
    id: view
    title: qsTrId("GALERIA_VIDEOS")

    list: videos

    readonly property VideoList videos: VideoList {
        url: Orlavia.setting("videoHost") + "/feeds/api/users/Sorvelo/uploads?v=2&alt=jsonc"
    }
    listView: MediaList {
        objectName: "myList"
        model: view.videos
        playable: true
        onRowTapped: function (index) { view.myList_clickHandler(index) }
    }

    // Only web addresses reach the system: the list keeps a player address only when it is one.
    function myList_clickHandler(index) {
        const player = videos.text(index, "player")
        if (player !== "")
            Orlavia.openURL(player, "_self")
    }
}
