import QtQuick
import Orlavia

// Photos and videos: the tourism office's photo gallery and its video list.
Screen {
    id: view
    title: myList.titleOf(screenData, qsTrId("FOTOS_VIDEOS"))

    property var itemList: []
    readonly property var table: [
        { key: "GALERIA_FOTOS", icon: "../assets/img/icons/appbar.image.gallery.png", target: "FotosListView" },
        { key: "GALERIA_VIDEOS", icon: "../assets/img/icons/appbar.video.gallery.png", target: "VideosListView" }
    ]

    SectionMenuList {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        onRowTapped: function (index) { view.menuClick(index) }
    }

    onInitialize: initData()

    function initData() {
        itemList = myList.entriesOf(table, 48)
        myList.model = itemList
    }

    function targetOf(index) {
        return index >= 0 && index < table.length ? table[index].target : ""
    }

    function screenDataFor(index) {
        return { index: index, title: itemList[index].name }
    }

    function menuClick(index) {
        if (index < 0 || index >= itemList.length)
            return
        Orlavia.push(targetOf(index), screenDataFor(index))
    }
}
