import QtQuick
import Orlavia

// The city guide: attractions, themed routes, the guided walking tour, the city map and bike paths.
Screen {
    id: view
    title: myList.titleOf(screenData, qsTrId("GUIA_CIDADE"))

    property int iconSize: 48
    property var itemList: []
    readonly property var table: [
        { key: "ATRATIVOS_VALMIRA", icon: "../assets/img/icons/icone_atrativos.png", target: "AtrativosValmiraView" },
        { key: "ROTEIROS", icon: "../assets/img/icons/appbar.location.round.png", target: "RoteirosView" },
        { key: "VISITA_GUIADA", icon: "../assets/img/icons/appbar.map.gps.png", target: "VisitaGuiadaView" },
        { key: "MAPA", icon: "../assets/img/icons/appbar.map.png", target: "MapaWebView" },
        { key: "CICLOVIAS", icon: "../assets/img/icons/appbar.bike.png", target: "CicloviasView" }
    ]
    readonly property int guidedTourIndex: 2

    SectionMenuList {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        onRowTapped: function (index) { view.menuClick(index) }
    }

    onInitialize: initData()

    function initData() {
        // The general map is made anew on every visit: its web view goes when the visitor is back here.
        if (Orlavia.mapaView)
            Orlavia.disposeWebView("mapaView")
        itemList = myList.entriesOf(table, iconSize)
        myList.model = itemList
    }

    function targetOf(index) {
        return index >= 0 && index < table.length ? table[index].target : ""
    }

    // The entry record itself travels as the title; the guided tour takes no screen data.
    function screenDataFor(index) {
        if (index === guidedTourIndex)
            return undefined
        return { index: index, title: itemList[index] }
    }

    function menuClick(index) {
        if (index < 0 || index >= itemList.length)
            return
        if (index === guidedTourIndex)
            Orlavia.push(targetOf(index))
        else
            Orlavia.push(targetOf(index), screenDataFor(index))
    }
}
