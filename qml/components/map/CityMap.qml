import QtQuick
import Orlavia

// The packaged city map with its controls: every place as a pin (a tap shows its card, a tap on the card
// opens its page), an optional marked position, the visitor's dot, zoom buttons, "centre on me", a
// plain line about the location (locating, denied, outside the city) and one for a notice of the
// screen's own (the online map unavailable).
Item {
    id: root
    property bool showPlaces: true
    property bool watchLocation: true
    // Whether the screen that holds the map is the one on show: the location is watched only then.
    property bool shown: true
    property string notice: ""
    property bool hasMarker: false
    property real markerLatitude: 0
    property real markerLongitude: 0
    readonly property alias map: map
    readonly property alias watch: watch
    readonly property alias places: places
    clip: true

    PlaceList {
        id: places
        objectName: "mapPlaces"
        packageRoot: Orlavia.packagePath("")
        locale: Orlavia.locale
    }

    LocationWatch {
        id: watch
        shown: root.watchLocation && root.shown && root.visible
        onPositionChanged: {
            places.setFix(latitude, longitude)
            if (root.following)
                map.centerOn(latitude, longitude)
        }
    }
    property bool following: false

    MapView {
        id: map
        objectName: "cityMap"
        anchors.fill: parent
        places: root.showPlaces ? places : null
        hasMarker: root.hasMarker
        markerLatitude: root.markerLatitude
        markerLongitude: root.markerLongitude
        hasPosition: watch.hasFix
        positionLatitude: watch.latitude
        positionLongitude: watch.longitude
        positionAccuracy: watch.accuracy
        onPinTapped: function (row) { root.following = false }
        onViewChanged: if (pressedByVisitor) root.following = false
        property bool pressedByVisitor: false
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTrId("MAPA")
        Accessible.onPressAction: press()
    }

    Component.onCompleted: {
        if (root.watchLocation)
            watch.source = Orlavia.createLocationSource(root)
    }

    // Lines at the top: the screen's notice, then the location's state.
    Column {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        spacing: 6
        MapNotice {
            objectName: "mapNotice"
            text: root.notice
            visible: root.notice !== ""
        }
        MapNotice {
            objectName: "locationNotice"
            visible: root.watchLocation && text !== ""
            text: watch.status === LocationWatch.Locating ? qsTrId("LOCALIZANDO")
                : watch.status === LocationWatch.Denied ? qsTrId("LOCALIZACAO_NEGADA")
                : watch.status === LocationWatch.Outside ? qsTrId("FORA_DA_CIDADE") : ""
        }
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.bottom: card.visible ? card.top : parent.bottom
        anchors.bottomMargin: 16
        spacing: 10
        MapButton {
            objectName: "zoomIn"
            glyph: "+"
            text: qsTrId("MAPA_APROXIMAR")
            enabled: map.zoom < map.maxZoom
            onClicked: map.zoomAt(2, map.width / 2, map.height / 2)
        }
        MapButton {
            objectName: "zoomOut"
            glyph: "−"
            text: qsTrId("MAPA_AFASTAR")
            enabled: map.zoom > map.minZoom
            onClicked: map.zoomAt(0.5, map.width / 2, map.height / 2)
        }
        MapButton {
            objectName: "centreOnMe"
            visible: root.watchLocation
            target: true
            lit: root.following
            text: qsTrId("CENTRALIZAR_EM_MIM")
            onClicked: {
                if (watch.hasFix) {
                    root.following = true
                    map.centerOn(watch.latitude, watch.longitude, Math.max(map.zoom, 0.6))
                }
            }
        }
    }

    // The card of the tapped pin.
    MapPlaceCard {
        id: card
        objectName: "pinCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        row: map.selected
        places: places
        visible: map.selected >= 0
    }
}
