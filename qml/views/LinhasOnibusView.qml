import QtQuick
import Orlavia

// The bus section: lines by region, or a search by origin and destination. It stays alive while
// those screens are shown, so going back finds it as it was.
Screen {
    id: view
    title: myList.titleOf(screenData, qsTrId("LINHAS_ONIBUS"))
    backgroundColor: Theme.transportBackground
    destructionPolicy: "never"

    readonly property string assetsPath: "../assets/img/icons"
    property var itemList: []
    readonly property var table: [
        { key: "LINHAS_POR_REGIAO", icon: assetsPath + "/appbar.map.png", target: "LinhasOnibusItemView" },
        { key: "ENCONTRAR_LINHAS", icon: assetsPath + "/appbar.map.gps.png", target: "LinhasOnibusTypeSelectionView" }
    ]

    AppText {
        id: heading
        objectName: "heading"
        x: 20
        y: 20
        width: parent.width - 40
        text: qsTrId("ONIBUS_COMO_BUSCAR")
        styleName: "label"
        color: Theme.accent
        font.bold: true
        font.letterSpacing: 0.6
    }

    SectionMenuList {
        id: myList
        objectName: "myList"
        anchors.top: heading.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        onRowTapped: function (index) { view.menuClick(index) }
    }

    onInitialize: initData()

    function initData() {
        itemList = myList.entriesOf(table, 40)
        myList.model = itemList
    }

    function menuClick(index) {
        if (index < 0 || index >= table.length)
            return
        Orlavia.push(table[index].target)
    }
}
