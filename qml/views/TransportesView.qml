import QtQuick
import Orlavia

// Transport: city bus lines, the executive airport bus, the metro and taxis.
Screen {
    id: view
    title: myList.titleOf(screenData, qsTrId("TRANSPORTES"))
    backgroundColor: Theme.transportBackground

    readonly property string assetsPath: "../assets/img/icons"
    property var itemList: []
    readonly property var table: [
        { key: "LINHAS_ONIBUS", icon: assetsPath + "/appbar.transit.bus.png", target: "LinhasOnibusView" },
        { key: "ONIBUS_EXECUTIVO", icon: assetsPath + "/appbar.transit.executive.bus.png",
          target: "OnibusExecutivoView" },
        { key: "METRO", icon: assetsPath + "/appbar.train.png", target: "MetroView" },
        { key: "TAXIS", icon: assetsPath + "/appbar.transit.car.png", target: "TaxiView" }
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
