import QtQuick
import Orlavia

// The bike path map: the whole network (index 0) or the central area's paths (any other index), drawn
// from overlay files. The page waits off the stage for six seconds, over the app's own city map.
WebMapScreen {
    id: view
    readonly property var index: screenData && typeof screenData === "object" ? screenData.index : undefined
    title: titleFrom(screenData, qsTrId(index === 0 ? "MALHA_CICLOVIARIA" : "TORVELA"))
    backgroundColor: Theme.transportBackground
    registration: "cicloviaView"
    revealDelay: Orlavia.delay(6000)

    onInitialize: openMap(MapAddresses.bikeMap(index))
}
