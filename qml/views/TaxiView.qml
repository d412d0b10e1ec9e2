import QtQuick
import Orlavia

// The taxi map: a map link handed over or, without one, a search for taxis around the city centre.
// It shows at once, with no loading group.
WebMapScreen {
    id: view
    title: titleFrom(screenData, qsTrId("TAXIS"))
    backgroundColor: Theme.transportBackground
    registration: "taxiView"
    revealDelay: 0

    onInitialize: openMap(MapAddresses.taxiAddress(screenData ? screenData.map : undefined))
}
