import QtQuick
import Orlavia

// The city map of the app's own, offline: every place with a position as a pin, the visitor's dot.
// Opened on a place (screenData.latitude / longitude) or on the city centre.
Screen {
    id: view
    title: screenData && typeof screenData.title === "string" && screenData.title !== ""
           ? screenData.title : qsTrId("MAPA")
    backgroundColor: Theme.transportBackground

    CityMap {
        id: cityMap
        objectName: "cityMapView"
        anchors.fill: parent
        shown: Orlavia.stack ? Orlavia.stack.currentItem === view : true
    }

    onInitialize: {
        const lat = screenData && typeof screenData.latitude === "number" ? screenData.latitude
                  : Number(Orlavia.setting("cityLat"))
        const lon = screenData && typeof screenData.longitude === "number" ? screenData.longitude
                  : Number(Orlavia.setting("cityLon"))
        const zoom = screenData && typeof screenData.latitude === "number" ? 0.5 : 0.09
        cityMap.map.centerOn(lat, lon, zoom)
    }
}
