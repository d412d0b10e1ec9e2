import QtQuick
import Orlavia

// Pedalora, the city's companion cycling app: what it offers, in the current language, and its two
// store badges.
Screen {
    id: view
    title: qsTrId("APP_PEDALORA")
    backgroundColor: Theme.transportBackground

    readonly property var descriptions: ({
        "pt_BR": "Com o Pedalora, você aproveita ao máximo os passeios de bicicleta por Valmira. O aplicativo "
                 + "traz o mapa das ciclovias da cidade, dicas e sugestões de trilhas e roteiros para todos os "
                 + "ritmos. Os ciclistas compartilham dicas e opiniões sobre os percursos e registram seus passeios "
                 + "pelo GPS. Baixe o Pedalora e descubra Valmira sobre duas rodas!",
        "en_US": "Pedalora helps you make the most of getting around Valmira by bike. The app has a map of the "
                 + "city's bike paths, plus tips and recommended trails and routes for every pace. Riders share "
                 + "tips and reviews of the routes and track their rides with GPS. Download Pedalora and enjoy "
                 + "Valmira on two wheels!",
        "es_ES": "Con Pedalora sacará el máximo partido a sus paseos en bicicleta por Valmira. La aplicación "
                 + "ofrece el mapa de las ciclovías de la ciudad, consejos y recomendaciones de senderos y rutas "
                 + "para todos los ritmos. Los ciclistas comparten consejos y opiniones sobre los recorridos y "
                 + "registran sus salidas por GPS. ¡Descargue Pedalora y disfrute de Valmira sobre dos ruedas!"
    })
    readonly property var taglines: ({
        "pt_BR": "Valmira de bicicleta",
        "en_US": "Valmira by bike",
        "es_ES": "Valmira en bicicleta"
    })

    readonly property int badgeWidth: 176
    readonly property int badgeHeight: 64
    readonly property int badgeGap: 10

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: page
            x: 24
            width: scroller.width - 48
            topPadding: 32
            bottomPadding: 32
            spacing: 22

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 112
                height: 112
                radius: 56
                color: Theme.green
                border.color: Theme.accent
                border.width: 3
                Image {
                    anchors.centerIn: parent
                    width: 76
                    height: 76
                    source: Orlavia.asset("assets/img/icons/appbar.bike.png")
                    sourceSize.width: 152
                    sourceSize.height: 152
                }
            }

            Column {
                width: parent.width
                spacing: 4
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Pedalora"
                    styleName: "display"
                    font.bold: true
                }
                AppText {
                    objectName: "tagline"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: view.taglines[Orlavia.locale] || ""
                    styleName: "label"
                    color: Theme.accent
                    font.letterSpacing: 1.2
                }
            }

            Rectangle {
                width: parent.width
                height: descricao.implicitHeight + 40
                radius: 12
                color: "#2A303C"
                border.color: "#3300AF9B"
                AppText {
                    id: descricao
                    objectName: "descricao"
                    x: 20
                    y: 20
                    width: parent.width - 40
                    lineHeight: 1.3
                }
            }

            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("BAIXAR_APP").toUpperCase()
                styleName: "caption"
                color: Theme.textSecondary
                font.bold: true
                font.letterSpacing: 1.4
            }

            // The two store badges side by side; a group too narrow for both at their own size
            // shrinks them alike (resizeImage).
            Item {
                id: badges
                objectName: "badges"
                width: parent.width
                height: badgeRow.height

                Row {
                    id: badgeRow
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: view.badgeGap
                    Image {
                        id: google
                        objectName: "google"
                        width: view.badgeWidth
                        height: view.badgeHeight
                        source: Orlavia.asset("assets/img/badge_google_play.png")
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        MouseArea {
                            anchors.fill: parent
                            Accessible.role: Accessible.Link
                            Accessible.name: "Google Play"
                            Accessible.onPressAction: if (enabled) clicked(null)
                            onClicked: view.openURL("google")
                        }
                    }
                    Image {
                        id: apple
                        objectName: "apple"
                        width: view.badgeWidth
                        height: view.badgeHeight
                        source: Orlavia.asset("assets/img/badge_app_store.png")
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        MouseArea {
                            anchors.fill: parent
                            Accessible.role: Accessible.Link
                            Accessible.name: "App Store"
                            Accessible.onPressAction: if (enabled) clicked(null)
                            onClicked: view.openURL("apple")
                        }
                    }
                }
            }
        }
    }

    onInitialize: {
        const text = descriptions[Orlavia.locale]
        if (text !== undefined)
            descricao.text = text
    }

    // The badge group is laid out once the screen is: only then does it know its width.
    onCreationComplete: resizeImage()

    // The badges' size for a group of this width: their own when both fit with the gap, else the
    // half of what is left after the gap, in whole units, keeping their proportions.
    function badgeSizeFor(groupWidth) {
        if (groupWidth >= 2 * badgeWidth + badgeGap)
            return { width: badgeWidth, height: badgeHeight }
        const w = Math.floor((groupWidth - badgeGap) / 2)
        return { width: w, height: badgeHeight * w / badgeWidth }
    }

    function resizeImage() {
        const size = badgeSizeFor(badges.width)
        google.width = size.width
        google.height = size.height
        apple.width = size.width
        apple.height = size.height
    }

    function openURL(key) {
        if (key === "google")
            Orlavia.openURL(BuildSettings.storeGoogle)
        else if (key === "apple")
            Orlavia.openURL(BuildSettings.storeApple)
    }
}
