import QtQuick
import Orlavia

// Tourist information: the directories and the fixed information pages. Every entry carries the same
// chevron, at the application's icon size.
Screen {
    id: view
    title: myList.titleOf(screenData, qsTrId("INFORMACOES_TURISTICAS"))

    // Read once, when the screen is created: a later change of the application's size is not followed.
    property int iconSize: 0
    Component.onCompleted: iconSize = Math.max(0, Math.floor(Orlavia.iconSize))

    property var itemList: []
    readonly property string icon: "../assets/img/icons/light/appbar.chevron.right.png"
    readonly property var table: [
        { key: "AEROPORTO", target: "AeroportoView" },
        { key: "AGENCIAS_TURISMO", target: "AgenciasTurismoView" },
        { key: "ALUGUEL_CARROS", target: "AluguelDeCarrosView" },
        { key: "BARES_RESTAURANTES", target: "BaresRestaurantesView" },
        { key: "CASA_CAMBIO", target: "CasasCambioView" },
        { key: "CENTRO_CONVENCOES", target: "CentroConvencoesView" },
        { key: "CIAS_AEREAS", target: "CompanhiasAereasView" },
        { key: "CIAS_AEREAS_NACIONAIS", target: "CompanhiasAereasNacionaisView" },
        { key: "SETOR_EMBAIXADAS", target: "EmbaixadasView" },
        { key: "FEIRAS", target: "FeirasView" },
        { key: "GUIAS_TURISTICOS", target: "GuiasTuristicosView" },
        { key: "MEIOS_HOSPEDAGEM", target: "MeiosHospedagemView" },
        { key: "ONIBUS_DE_DOIS_ANDARES", target: "OnibusDoisAndaresView" },
        { key: "TAXI_AEREO", target: "TaxiAereoView" }
    ]

    SectionMenuList {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        // The chevron is drawn dark: a gold disc behind it keeps it readable on the dark screen.
        iconBackdrop: Theme.accent
        onRowTapped: function (index) { view.menuClick(index) }
    }

    onInitialize: initData()

    function initData() {
        itemList = myList.entriesOf(table.map(function (row) { return { key: row.key, icon: view.icon } }),
                                    iconSize)
        myList.model = itemList
    }

    function targetOf(index) {
        return index >= 0 && index < table.length ? table[index].target : ""
    }

    function screenDataFor(index) {
        return { title: itemList[index].name }
    }

    function menuClick(index) {
        if (index < 0 || index >= itemList.length)
            return
        Orlavia.push(targetOf(index), screenDataFor(index))
    }
}
