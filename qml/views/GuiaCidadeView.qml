import QtQuick
import Orlavia

// The city guide: attractions, themed routes, the guided walking tour, the city map and bike paths.
SectionMenu {
    id: view
    defaultTitle: qsTrId("GUIA_CIDADE")
    // The entry record itself travels as the title; the guided tour takes no screen data.
    dataKind: "entry"
    table: [
        { key: "ATRATIVOS_VALMIRA", icon: "../assets/img/icons/icone_atrativos.png", target: "AtrativosValmiraView" },
        { key: "ROTEIROS", icon: "../assets/img/icons/appbar.location.round.png", target: "RoteirosView" },
        { key: "VISITA_GUIADA", icon: "../assets/img/icons/appbar.map.gps.png", target: "VisitaGuiadaView", noData: true },
        { key: "MAPA", icon: "../assets/img/icons/appbar.map.png", target: "MapaWebView" },
        { key: "CICLOVIAS", icon: "../assets/img/icons/appbar.bike.png", target: "CicloviasView" }
    ]

    // The general map is made anew on every visit: its web view goes when the visitor is back here.
    onInitialize: {
        if (Orlavia.mapaView)
            Orlavia.disposeWebView("mapaView")
    }
}
