import QtQuick
import Orlavia

// Bike paths: the whole network and the central area on the bike-path map, and the companion app.
Screen {
    id: view
    title: myList.titleOf(screenData, qsTrId("CICLOVIAS"))
    backgroundColor: Theme.transportBackground

    property var itemList: []
    readonly property var table: [
        { key: "MALHA_CICLOVIARIA", target: "CicloviasMalhaView" },
        { key: "TORVELA", target: "CicloviasMalhaView" },
        { key: "APP_PEDALORA", target: "AppPedaloraView" }
    ]

    SectionMenuList {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        onRowTapped: function (index) { view.menuClick(index) }
    }

    onInitialize: initData()

    function initData() {
        itemList = myList.entriesOf(table, 0)
        myList.model = itemList
    }

    function targetOf(index) {
        return index >= 0 && index < table.length ? table[index].target : ""
    }

    // The map screen tells the whole network (0) from the central area (1) by the index alone.
    function screenDataFor(index) {
        return { index: index }
    }

    function menuClick(index) {
        if (index < 0 || index >= itemList.length)
            return
        Orlavia.push(targetOf(index), screenDataFor(index))
    }
}
