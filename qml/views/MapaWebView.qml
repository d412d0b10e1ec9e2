import QtQuick
import Orlavia

// The general web map: a map link handed over (an attraction, the tourist service centres) or, without
// one, the city centre. The page waits off the stage for three seconds, over the app's own city map.
WebMapScreen {
    id: view
    title: titleFrom(screenData, qsTrId("MAPA"))
    registration: "mapaView"
    revealDelay: Orlavia.delay(3000)
    linkPosition: screenData && typeof screenData.map === "string" ? Geo.linkPosition(screenData.map) : ({})

    onCreationComplete: openMap(MapAddresses.mapaAddress(screenData ? screenData.map : undefined))
}
