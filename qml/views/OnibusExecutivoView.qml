import QtQuick
import Orlavia

// The executive bus between the airport and the city centre: hours, fare, route and the operator's
// contacts, built into the app in the three languages. A tap on the phone dials the first number.
Screen {
    id: view
    title: screenData && typeof screenData.title === "string" && screenData.title !== ""
           ? screenData.title : qsTrId("ONIBUS_EXECUTIVO")
    backgroundColor: Theme.transportBackground

    readonly property string dialText: "+55 61 3344-1020"
    readonly property var texts: ({
        pt_BR: {
            titulo: "Ônibus Executivo Aeroporto – Centro · Linha 1.113",
            descricao: "De segunda a sexta, das 6h às 23h30; sábados, domingos e feriados, das 7h às 22h. "
                       + "Saídas do aeroporto a cada 30 minutos, em frente ao desembarque. "
                       + "Tarifa: R$ 12,00, paga ao motorista em dinheiro ou cartão.",
            trajeto: "Aeroporto Internacional (desembarque) – Setor Hoteleiro Sul – Eixo Monumental – "
                     + "Rodoviária Central – Setor Hoteleiro Norte – Centro Histórico",
            site: "www.expressoplanalto.example",
            telefone: "(61) 3344-1020 / 3344-1021",
            extras: "As informações sobre horários, trajeto e tarifa são de responsabilidade da Expresso "
                    + "Planalto, operadora da linha."
        },
        en_US: {
            titulo: "Airport – Downtown Executive Bus · Line 1.113",
            descricao: "Monday to Friday, 6 a.m. to 11:30 p.m.; Saturdays, Sundays and holidays, 7 a.m. to "
                       + "10 p.m. Buses leave the airport every 30 minutes from outside Arrivals. "
                       + "Fare: R$ 12.00, paid to the driver in cash or by card.",
            trajeto: "International Airport (Arrivals) – Setor Hoteleiro Sul – Eixo Monumental – "
                     + "Rodoviária Central – Setor Hoteleiro Norte – Centro Histórico",
            site: "www.expressoplanalto.example",
            telefone: "(61) 3344-1020 / 3344-1021",
            extras: "Timetable, route and fare information is provided by Expresso Planalto, the operator "
                    + "of the line."
        },
        es_ES: {
            titulo: "Autobús Ejecutivo Aeropuerto – Centro · Línea 1.113",
            descricao: "De lunes a viernes, de 6:00 a 23:30; sábados, domingos y festivos, de 7:00 a 22:00. "
                       + "Salidas del aeropuerto cada 30 minutos, frente a la zona de llegadas. "
                       + "Tarifa: R$ 12,00, que se paga al conductor en efectivo o con tarjeta.",
            trajeto: "Aeropuerto Internacional (llegadas) – Setor Hoteleiro Sul – Eixo Monumental – "
                     + "Rodoviária Central – Setor Hoteleiro Norte – Centro Histórico",
            site: "www.expressoplanalto.example",
            telefone: "(61) 3344-1020 / 3344-1021",
            extras: "La información sobre horarios, recorrido y tarifa es responsabilidad de Expresso "
                    + "Planalto, operadora de la línea."
        }
    })

    onInitialize: init()

    function init() {
        const local = texts[Orlavia.locale]
        if (!local)
            return
        titulo.text = local.titulo
        descricao.text = local.descricao
        trajeto.text = local.trajeto
        contact.site = local.site
        contact.phone = local.telefone
        extras.text = local.extras
    }

    function callNumber() {
        Orlavia.discar(dialText)
    }

    FixedPage {
        id: conteudo
        objectName: "conteudo"
        anchors.fill: parent

        FixedPageCard {
            color: Theme.transportCard
            border.color: Theme.transportCardBorder
            Row {
                spacing: 12
                width: parent.width
                Image {
                    id: busIcon
                    width: 44
                    height: 44
                    source: Orlavia.asset("assets/img/icons/appbar.transit.executive.bus.png")
                    sourceSize.width: 96
                    sourceSize.height: 96
                    fillMode: Image.PreserveAspectFit
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppText {
                    width: parent.width - busIcon.width - parent.spacing
                    text: qsTrId("CAPTION_EXECUTIVO")
                    styleName: "label"
                    color: Theme.accent
                    font.bold: true
                    font.letterSpacing: 1.2
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            AppText {
                id: titulo
                objectName: "titulo"
                width: parent.width
                styleName: "heading"
            }
            Rectangle {
                width: 56
                height: 3
                radius: 1.5
                color: Theme.accent
                opacity: 0.8
            }
            FixedPageField {
                caption: qsTrId("ROTULO_INFORMACOES")
                icon: "../assets/img/icons/appbar.calendar.day.png"
                AppText {
                    id: descricao
                    objectName: "descricao"
                    width: parent.width
                    lineHeight: 1.25
                }
            }
        }

        FixedPageCard {
            color: Theme.transportCard
            border.color: Theme.transportCardBorder
            FixedPageField {
                caption: qsTrId("ROTULO_TRAJETO")
                icon: "../assets/img/icons/appbar.map.png"
                AppText {
                    id: trajeto
                    objectName: "trajeto"
                    width: parent.width
                    lineHeight: 1.25
                }
            }
        }

        // The operator's address is shown as plain text; a tap anywhere on the phone field dials.
        ContactCard {
            id: contact
            color: Theme.transportCard
            border.color: Theme.transportCardBorder
            phoneName: "telefone"
            phoneGroupName: "telefoneGroup"
            phoneGroupTaps: true
            siteTappable: false
            onPhoneClicked: view.callNumber()
        }

        AppText {
            id: extras
            objectName: "extras"
            width: parent.width
            styleName: "caption"
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
