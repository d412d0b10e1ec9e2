import QtQuick
import Orlavia

// One stop of the guided tour. While the visitor walks towards it, the screen shows the stop's
// address and bus line and the distance from the device's position; within 50 m it shows the
// description and the check-in button; after the check-in it offers the next stop, or, after the
// fifth, the end of the tour.
Screen {
    id: view
    title: qsTrId("VISITA_GUIADA")

    // The visit's rules: phases, the updates that count, arrival and check-in
    TourStop {
        id: tour
        locale: Orlavia.locale
        onWatchingChanged: view.watchChanged()
    }

    // The location watch handed over by the stop list, while the screen holds it
    property LocationSource geo: null
    readonly property int geoCheckCount: tour.geoCheckCount
    // The stop's position, as read at initialisation
    readonly property real latitude: tour.latitude
    readonly property real longitude: tour.longitude
    readonly property bool showLocating: tour.phase === TourStop.Locating && tour.hasPosition
                                         && (tour.watching || tour.denied)

    Connections {
        target: tour.watching ? view.geo : null
        function onPositionUpdated(latitude, longitude, accuracy) { view.onUpdate(latitude, longitude, accuracy) }
    }
    Connections {
        target: view.geo
        function onDeniedChanged() { view.geoStatusHandler() }
    }
    // A minute without a usable fix: the location counts as unavailable (a wait of the app's timers,
    // which tests shorten).
    Timer {
        objectName: "noFixTimer"
        interval: Orlavia.delay(60000)
        running: tour.watching && tour.phase === TourStop.Locating && !tour.unavailable
        onTriggered: tour.noFixInTime()
    }

    Flickable {
        id: flick
        objectName: "flick"
        anchors.top: parent.top
        anchors.bottom: footer.top
        width: parent.width
        contentWidth: width
        contentHeight: conteudo.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: conteudo
            objectName: "conteudo"
            width: flick.width

            Image {
                id: place_image
                objectName: "place_image"
                width: conteudo.width
                fillMode: Image.PreserveAspectCrop
                source: tour.photo !== "" ? Orlavia.asset(tour.photo) : ""
                onStatusChanged: if (status === Image.Ready) Orlavia.resizeImage(place_image)
            }

            Column {
                id: body
                objectName: "body"
                x: 20
                width: conteudo.width - 40
                topPadding: 18
                bottomPadding: 20
                spacing: 14

                // The end of the tour: a seal above the closing words
                Item {
                    objectName: "finishedSeal"
                    width: parent.width
                    height: 84
                    visible: tour.phase === TourStop.Finished
                    Rectangle {
                        anchors.centerIn: parent
                        width: 76
                        height: 76
                        radius: 38
                        color: Theme.backgroundDeep
                        border.color: Theme.accent
                        border.width: 3
                        Image {
                            anchors.centerIn: parent
                            width: 48
                            height: 48
                            source: Orlavia.IconChecked
                            sourceSize.width: 96
                            sourceSize.height: 96
                        }
                    }
                }

                Column {
                    width: parent.width
                    spacing: 4
                    AppText {
                        objectName: "place_stage"
                        width: parent.width
                        styleName: "caption"
                        color: Theme.accent
                        font.bold: true
                        font.capitalization: Font.AllUppercase
                        font.letterSpacing: 1
                        visible: tour.stopIndex >= 0 && tour.phase !== TourStop.Finished
                        text: qsTrId("TOUR_PARADA").arg(tour.stopIndex + 1).arg(TourGeo.stopCount)
                    }
                    AppText {
                        id: place_title
                        objectName: "place_title"
                        width: parent.width
                        styleName: "heading"
                        horizontalAlignment: tour.phase === TourStop.Finished ? Text.AlignHCenter : Text.AlignLeft
                        visible: text !== ""
                        text: tour.title
                    }
                }

                // The distance while the visitor approaches
                Rectangle {
                    id: distanceCard
                    width: parent.width
                    height: distanceRow.height + 24
                    radius: 10
                    color: Theme.backgroundDeep
                    border.color: Qt.rgba(0xF2 / 255, 0xB5 / 255, 0x44 / 255, 0.45)
                    visible: tour.phase === TourStop.Approaching || view.showLocating

                    Row {
                        id: distanceRow
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 32
                        spacing: 14
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 36
                            height: 36
                            source: Orlavia.asset("assets/img/icons/appbar.location.round.png")
                            sourceSize.width: 72
                            sourceSize.height: 72
                        }
                        AppText {
                            id: place_distance
                            objectName: "place_distance"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 50
                            styleName: "titulo"
                            // "Distance:\n" and the metres: two lines, no blank one below
                            maximumLineCount: 2
                            visible: tour.phase === TourStop.Approaching
                            text: tour.distanceText
                        }
                        AppText {
                            id: locating
                            objectName: "place_locating"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 50
                            styleName: "caption"
                            visible: view.showLocating
                            text: tour.locatingText
                        }
                    }
                }

                // Without a location the visitor says where they are: the same check-in.
                AppButton {
                    id: place_here
                    objectName: "place_here"
                    width: parent.width
                    height: 56
                    styleName: "greenButton"
                    text: qsTrId("TOUR_ESTOU_AQUI")
                    icon: Orlavia.asset("assets/img/icons/appbar.checked.png")
                    visible: view.showLocating && tour.unavailable
                    onClicked: view.placeCheckIn()
                }

                AppButton {
                    id: place_checkin
                    objectName: "place_checkin"
                    width: parent.width
                    height: 56
                    styleName: "greenButton"
                    text: qsTrId("FAZER_CHECKIN")
                    icon: Orlavia.asset("assets/img/icons/appbar.checked.png")
                    visible: tour.phase === TourStop.Arrived
                    onClicked: view.placeCheckIn()
                }

                Rectangle {
                    id: contentCard
                    width: parent.width
                    // a closing line break adds no blank line at the foot of the card
                    height: place_content.implicitHeight + 32
                            - (place_content.text.endsWith("\n") ? contentMetrics.height * place_content.lineHeight : 0)
                    radius: 10
                    color: Qt.rgba(0x5A / 255, 0x0A / 255, 0x0C / 255, 0.6)
                    visible: place_content.text !== ""

                    FontMetrics {
                        id: contentMetrics
                        font: place_content.font
                    }
                    AppText {
                        id: place_content
                        objectName: "place_content"
                        x: 16
                        y: 16
                        width: parent.width - 32
                        styleName: "body"
                        lineHeight: 1.25
                        horizontalAlignment: tour.phase === TourStop.Finished ? Text.AlignHCenter : Text.AlignLeft
                        text: tour.content
                    }
                }

                AppButton {
                    id: place_map
                    objectName: "place_map"
                    width: parent.width
                    height: 52
                    styleName: "grey"
                    text: qsTrId("VER_MAPA")
                    icon: Orlavia.asset("assets/img/icons/appbar.map.png")
                    visible: tour.hasPosition && tour.phase <= TourStop.Arrived
                    onClicked: view.viewMapPlace()
                }

            }
        }
    }

    // After the check-in, the next (or finish) button stands at the foot of the screen, below the
    // description however long it is.
    Item {
        id: footer
        objectName: "footer"
        anchors.bottom: parent.bottom
        width: parent.width
        readonly property bool shown: tour.phase === TourStop.CheckedIn
        height: shown ? view.nextButtonHeight + 32 : 0
        visible: shown
        Rectangle {
            anchors.fill: parent
            color: Theme.backgroundDeep
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.accent
                opacity: 0.35
            }
        }
        // Named only while it is shown: before the check-in and after the end there is none.
        AppButton {
            id: next
            objectName: footer.shown ? (tour.lastStop ? "end_tour" : "btNext") : ""
            x: 20
            y: 16
            width: view.width - 40
            height: view.nextButtonHeight
            styleName: "redButton"
            text: tour.nextCaption
            icon: Orlavia.asset(tour.lastStop ? "assets/img/icons/appbar.checked.png"
                                              : "assets/img/icons/appbar.arrow.right.png")
            onClicked: tour.lastStop ? view.endTour() : view.nextPlace()
        }
    }
    readonly property real nextButtonHeight: 60
    readonly property Item btNext: footer.shown ? next : null

    function distanceBetween2Points(lat1, lon1, lat2, lon2) {
        return TourGeo.distanceBetween2Points(lat1, lon1, lat2, lon2)
    }

    function onUpdate(latitude, longitude, accuracy) { tour.positionUpdate(latitude, longitude, accuracy) }

    function geoStatusHandler() { if (geo) tour.accessChanged(geo.denied) }

    function viewMapPlace() { Orlavia.openURL(tour.mapLink) }

    // The tour step is an unsigned number, a type the linter of this Qt does not know.
    // qmllint disable type
    function placeCheckIn() { Orlavia.step = tour.checkIn(Orlavia.step) }
    // qmllint enable type

    function nextPlace() { Orlavia.pop() }

    function endTour() {
        tour.finish()
        flick.contentY = 0
    }

    // Starts the watch the rules ask for, or ends it and, past arrival, lets go of it.
    function watchChanged() {
        if (!geo)
            return
        if (tour.watching) {
            geo.updateInterval = TourGeo.geoLocationTimeout
            geo.startUpdates()
        } else {
            geo.stopUpdates()
            if (tour.phase >= TourStop.Arrived)
                geo = null
        }
    }

    onInitialize: {
        tour.place = screenData && screenData.place ? screenData.place : null
        if (tour.hasPosition && screenData.geo) {
            geo = screenData.geo
            tour.start(geo.denied)
        }
    }

    // A stop left before arrival ends its watch.
    Component.onDestruction: if (geo && tour.watching) geo.stopUpdates()
}
