import QtQuick
import Orlavia

// The general web map: a map link handed over (an attraction, the tourist service centres) or, without
// one, the city centre. The page waits off the stage for three seconds while the loading group shows.
WebMapScreen {
    id: view
    title: titleFrom(screenData, qsTrId("MAPA"))
    registration: "mapaView"
    revealDelay: Orlavia.delay(3000)

    GuideLoadingIndicator {
        id: loading
        objectName: "loading"
        anchors.fill: parent
        visible: !view.revealed
    }

    onCreationComplete: openMap(MapAddresses.mapaAddress(screenData ? screenData.map : undefined))
}
