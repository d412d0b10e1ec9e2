import QtQuick
import Orlavia

// One stop of the guided tour. While the visitor walks towards it, the screen shows the stop's
// address and bus line and the distance from the device's position; within 50 m it shows the
// description and the check-in button; after the check-in it offers the next stop, or, after the
// fifth, the end of the tour.
Screen {
    id: view
    title: qsTrId("VISITA_GUIADA")

    // The stop, as read at initialisation
    property var place: null
    property string foto: ""
    property string titulo: ""
    property string descricao: ""
    property string endereco: ""
    property string transporte: ""
    property real latitude: 0
    property real longitude: 0
    readonly property bool hasPosition: isFinite(latitude) && isFinite(longitude) && latitude !== 0 && longitude !== 0
    readonly property int stopIndex: indexOfStop()

    // The location watch, while the screen holds one
    property QtObject geo: null
    property bool listening: false
    property bool denied: false
    property int geoCheckCount: 0
    property var position: null      // the visitor's last used position {latitude, longitude}

    // approaching -> arrived -> checkedIn -> finished
    property string phase: "approaching"
    property Item btNext: null
    readonly property bool showDistance: place_distance.text !== "" && phase === "approaching"
    readonly property bool showLocating: place_distance.text === "" && phase === "approaching" && hasPosition
                                         && (listening || denied)

    Connections {
        target: view.listening ? view.geo : null
        function onPositionUpdated(latitude, longitude, accuracy) { view.onUpdate(latitude, longitude, accuracy) }
    }
    Connections {
        target: view.geo
        function onDeniedChanged() { view.geoStatusHandler() }
    }

    Flickable {
        id: flick
        objectName: "flick"
        anchors.fill: parent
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
                    visible: view.phase === "finished"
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
                        visible: view.stopIndex >= 0 && view.phase !== "finished"
                        text: qsTrId("TOUR_PARADA").arg(view.stopIndex + 1).arg(TourGeo.stopCount)
                    }
                    AppText {
                        id: place_title
                        objectName: "place_title"
                        width: parent.width
                        styleName: "heading"
                        horizontalAlignment: view.phase === "finished" ? Text.AlignHCenter : Text.AlignLeft
                        visible: text !== ""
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
                    visible: view.showDistance || view.showLocating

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
                            // "Distância:\n" + metres + " metros\n": two lines, no blank one below
                            maximumLineCount: 2
                            visible: view.showDistance
                        }
                        AppText {
                            id: locating
                            objectName: "place_locating"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 50
                            styleName: "caption"
                            visible: view.showLocating
                            text: view.denied ? qsTrId("TOUR_SEM_LOCALIZACAO") : qsTrId("TOUR_LOCALIZANDO")
                        }
                    }
                }

                AppButton {
                    id: place_checkin
                    objectName: "place_checkin"
                    width: parent.width
                    height: 56
                    styleName: "greenButton"
                    text: qsTrId("FAZER_CHECKIN")
                    icon: Orlavia.asset("assets/img/icons/appbar.checked.png")
                    visible: false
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
                        horizontalAlignment: view.phase === "finished" ? Text.AlignHCenter : Text.AlignLeft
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
                    visible: view.hasPosition && (view.phase === "approaching" || view.phase === "arrived")
                    onClicked: view.viewMapPlace()
                }

                // Keeps the next button at the foot of the screen when the text above is short.
                Item {
                    id: nextSpacer
                    objectName: "nextSpacer"
                    width: parent.width
                    visible: view.btNext !== null
                    height: Math.max(0, flick.height - body.y - y - body.bottomPadding - body.spacing
                                        - view.nextButtonHeight)
                }
            }
        }
    }

    // The next (or finish) button: the full width, at the foot of the rest of the screen's height.
    Component {
        id: nextButton
        AppButton {
            width: body.width
            height: view.nextButtonHeight
            styleName: "redButton"
        }
    }
    readonly property real nextButtonHeight: 60

    function indexOfStop() {
        const stops = TourGeo.coordPlaces
        for (let i = 0; i < stops.length; ++i) {
            if (hasPosition && TourGeo.distanceBetween2Points(stops[i].latitude, stops[i].longitude,
                                                              latitude, longitude) <= TourGeo.distAccuracy)
                return i
        }
        return -1
    }

    function asNumber(value) {
        return value === undefined || value === null || String(value).trim() === "" ? NaN : Number(value)
    }

    function lineOf(transportes) {
        if (!transportes || transportes.transporte === undefined)
            return ""
        return Orlavia.asList(transportes.transporte).filter(function (t) { return t !== undefined && t !== "" })
                                                  .join("\n")
    }

    function stopListening() {
        if (listening && geo)
            geo.stopUpdates()
        listening = false
    }

    function onUpdate(lat, lon, accuracy) {
        if (!geo || !listening)
            return
        geoCheckCount += 1
        if (geoCheckCount <= 1)
            return
        if (accuracy > TourGeo.accuracy)
            return
        position = { latitude: lat, longitude: lon }
        const d = TourGeo.distanceBetween2Points(lat, lon, latitude, longitude)
        if (d > 0)
            place_distance.text = "Distância:\n" + d + " metros\n"
        if (d <= TourGeo.distAccuracy) {
            place_content.text = descricao
            place_checkin.visible = true
            phase = "arrived"
            stopListening()
            geo = null
        }
    }

    function geoStatusHandler() {
        if (!geo)
            return
        denied = geo.denied
        if (denied)
            stopListening()
    }

    function viewMapPlace() {
        Orlavia.openURL(TourGeo.mapLink(latitude, longitude))
    }

    function placeCheckIn() {
        if (Orlavia.step >= TourGeo.stopCount)
            return
        const current = TourGeo.coordPlaces[Orlavia.step]
        const d = TourGeo.distanceBetween2Points(current.latitude, current.longitude, latitude, longitude)
        if (!(d <= TourGeo.distAccuracy))
            return  // not the current stop (or a stop without a position)
        Orlavia.step = Orlavia.step + 1
        stopListening()
        geo = null
        phase = "checkedIn"
        place_checkin.visible = false
        place_content.text = descricao
        const last = Orlavia.step >= TourGeo.stopCount
        btNext = nextButton.createObject(body, {
            objectName: last ? "end_tour" : "btNext",
            text: last ? "Finalizar Passeio" : "Próxima Atração",
            icon: Orlavia.asset(last ? "assets/img/icons/appbar.checked.png"
                                     : "assets/img/icons/appbar.arrow.right.png")
        })
        btNext.clicked.connect(last ? endTour : nextPlace)
    }

    function nextPlace() {
        Orlavia.pop()
    }

    function endTour() {
        if (btNext) {
            btNext.visible = false
            btNext.destroy()
            btNext = null
        }
        phase = "finished"
        flick.contentY = 0
        place_image.source = Orlavia.asset(TourGeo.welcomePhoto)
        place_title.text = "Fim do Passeio!"
        place_content.text = "Obrigado por visitar Valmira! Até a próxima!"
    }

    onInitialize: {
        place = screenData && screenData.place ? screenData.place : null
        if (!place)
            return
        const localised = place[Orlavia.locale] || {}
        foto = localised.foto || ""
        titulo = localised.titulo || ""
        descricao = localised.descricao || ""
        endereco = place.endereco || ""
        transporte = lineOf(place.transportes)
        latitude = asNumber(place.latitude)
        longitude = asNumber(place.longitude)

        if (foto !== "")
            place_image.source = Orlavia.asset(foto)
        if (titulo !== "")
            place_title.text = titulo
        let content = ""
        if (endereco !== "")
            content = "Endereço:\n" + endereco + "\n\n"
        if (transporte !== "")
            content += "Transporte:\n" + transporte + "\n"
        place_content.text = content

        if (hasPosition && screenData.geo) {
            geo = screenData.geo
            if (!geo.denied) {
                geo.updateInterval = TourGeo.geoLocationTimeout
                listening = true
                geo.startUpdates()
            }
            denied = geo.denied
        }
    }

    // A stop left before arrival ends its watch.
    Component.onDestruction: stopListening()
}
