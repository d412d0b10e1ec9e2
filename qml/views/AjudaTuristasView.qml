import QtQuick
import Orlavia

// Help for tourists: tourist information, useful phones and phrases, transport, the currency
// converter and the tourist service centres.
Screen {
    id: view
    title: myList.titleOf(screenData, qsTrId("AJUDA_TURISTAS"))

    property var itemList: []
    readonly property var table: [
        { key: "INFORMACOES_TURISTICAS", icon: "../assets/img/icons/appbar.information.circle.png",
          target: "InformacoesTuristicasView" },
        { key: "TELEFONES_UTEIS", icon: "../assets/img/icons/appbar.phone.png", target: "TelefonesUteisView" },
        { key: "FRASES_UTEIS", icon: "../assets/img/icons/appbar.chat.png", target: "FrasesUteisView" },
        { key: "TRANSPORTES", icon: "../assets/img/icons/appbar.transit.bus.png", target: "TransportesView" },
        { key: "CONVERSOR_DE_MOEDAS", icon: "../assets/img/icons/appbar.money.png", target: "ConversorMoedas" },
        { key: "CATS", icon: "../assets/img/icons/appbar.cat.png", target: "CATs" }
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
