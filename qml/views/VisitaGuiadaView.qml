import QtQuick
import Orlavia

// The guided tour's welcome screen: every time it is created the tour starts over from the first
// stop. A photo, a few words about the walk and the button that opens the list of stops.
Screen {
    id: view
    title: qsTrId("VISITA_GUIADA")

    readonly property var welcomeTexts: ({
        "pt_BR": "O Passeio Guiado sugere atrações de acordo com a sua localização. Em cada parada, você "
                 + "encontra informações sobre o lugar e novas sugestões para continuar conhecendo Valmira."
                 + "\n\nCalce um sapato confortável e tenha um ótimo passeio!",
        "en_US": "The guided walking tour suggests sights based on where you are. At each stop you'll find "
                 + "information about the place, along with ideas for where to head next in Valmira."
                 + "\n\nPut on some comfortable shoes and enjoy your walk!",
        "es_ES": "El Paseo Guiado le sugiere atractivos según su ubicación. En cada parada encontrará "
                 + "información sobre el lugar y nuevas sugerencias para seguir conociendo Valmira."
                 + "\n\n¡Póngase un calzado cómodo y disfrute del paseo!"
    })

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(conteudo.height, height)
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
                asynchronous: false
                onStatusChanged: if (status === Image.Ready) Orlavia.resizeImage(place_image)
            }

            Item { width: 1; height: 22 }

            Rectangle {
                id: card
                x: 20
                width: conteudo.width - 40
                height: place_content.implicitHeight + 40
                radius: 10
                color: Qt.rgba(0x5A / 255, 0x0A / 255, 0x0C / 255, 0.6)
                border.color: Qt.rgba(0xF2 / 255, 0xB5 / 255, 0x44 / 255, 0.25)

                Rectangle {
                    width: 4
                    radius: 2
                    color: Theme.accent
                    anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 14 }
                }

                AppText {
                    id: place_content
                    objectName: "place_content"
                    x: 32
                    y: 20
                    width: card.width - 52
                    styleName: "body"
                    lineHeight: 1.25
                }
            }

            Item { width: 1; height: 24 }

            AppButton {
                id: bt_start_tour
                objectName: "bt_start_tour"
                x: 20
                width: conteudo.width - 40
                height: 56
                styleName: "greenButton"
                text: qsTrId("INICIAR_PASSEIO")
                icon: Orlavia.asset("assets/img/icons/appbar.arrow.right.png")
                onClicked: view.startTour()
            }

            Item { width: 1; height: 24 }
        }
    }

    function startTour() {
        Orlavia.push("VisitaGuiadaListView")
    }

    onCreationComplete: {
        Orlavia.step = 0
        place_image.source = Orlavia.asset(TourGeo.welcomePhoto)
        place_content.text = welcomeTexts[Orlavia.locale] || welcomeTexts["pt_BR"]
    }
}
