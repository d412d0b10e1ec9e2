import QtQuick
import Orlavia

// The taxi map: a map link handed over or, without one, a search for taxis around the city centre.
// It shows as soon as its page has loaded, with no loading group.
WebMapScreen {
    id: view
    title: titleFrom(screenData, qsTrId("TAXIS"))
    backgroundColor: Theme.transportBackground
    registration: "taxiView"
    revealDelay: 0
    loadingGroup: false
    linkPosition: screenData && typeof screenData.map === "string" ? Geo.linkPosition(screenData.map) : ({})

    onInitialize: openMap(MapAddresses.taxiAddress(screenData ? screenData.map : undefined))
}
