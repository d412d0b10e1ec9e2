import QtQuick
import Orlavia

// Tourist information: the directories and the fixed information pages. Every entry carries the same
// chevron, at the application's icon size.
SectionMenu {
    id: view
    defaultTitle: qsTrId("INFORMACOES_TURISTICAS")
    dataKind: "title"
    // Read once, when the screen is created: a later change of the application's size is not followed.
    iconSize: 0
    Component.onCompleted: iconSize = Math.max(0, Math.floor(Orlavia.iconSize))
    entryIcon: "../assets/img/icons/light/appbar.chevron.right.png"
    // The chevron is drawn dark: a gold disc behind it keeps it readable on the dark screen.
    iconBackdrop: Theme.accent
    // Directories and fixed pages only: each is got ready while the menu is read.
    prepareEntries: true
    table: [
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
}
