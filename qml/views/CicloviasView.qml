import QtQuick
import Orlavia

// Bike paths: the whole network and the central area on the bike-path map, and the companion app.
SectionMenu {
    id: view
    defaultTitle: qsTrId("CICLOVIAS")
    backgroundColor: Theme.transportBackground
    iconSize: 0
    // The map screen tells the whole network (0) from the central area (1) by the index alone.
    dataKind: "index"
    table: [
        { key: "MALHA_CICLOVIARIA", target: "CicloviasMalhaView" },
        { key: "TORVELA", target: "CicloviasMalhaView" },
        { key: "APP_PEDALORA", target: "AppPedaloraView" }
    ]
}
