import QtQuick
import Orlavia

// The double-decker sightseeing bus page: the tour, its departures and stops, its fares and the
// operator's contacts. Its texts are kept here, one version per language; the stops keep their
// Portuguese names in every language.
Screen {
    id: view
    title: screenData && screenData.title ? screenData.title : qsTrId("ONIBUS_DE_DOIS_ANDARES")

    // The operator's number as the dialler takes it; the page shows its display form.
    readonly property string dialNumber: "+55 61 3356-2014"

    readonly property string phoneText: "(61) 3356-2014"
    readonly property string siteText: "http://www.panoramavalmira.example/dois-andares"
    readonly property string emailText: "passeios@panoramavalmira.example"

    readonly property string stops: "Praça dos Três Sinos · Catedral de Santa Luzia · Museu da Cidade · "
                                    + "Mercado Municipal · Torre de TV · Centro de Convenções · Palácio do "
                                    + "Governo · Arena Valmira · Memorial dos Pioneiros · Ponte das Garças · "
                                    + "Parque da Cidade Dona Lúcia · Mirante da Lagoa"

    readonly property string descricaoPt: "Conheça Valmira do alto! O ônibus de dois andares, com o piso "
        + "superior aberto, faz um passeio panorâmico de cerca de duas horas, com narração ao vivo em "
        + "português e áudio-guia em inglês e espanhol. A saída é da Praça dos Três Sinos, no Centro "
        + "Histórico, e o roteiro tem 12 paradas: em qualquer uma delas dá para descer, passear e embarcar "
        + "de novo no ônibus seguinte com o mesmo bilhete.\n\nNo caminho estão a Catedral de Santa Luzia, "
        + "o Museu da Cidade, a Torre de TV, o Eixo Monumental, o Palácio do Governo, a Arena Valmira, o "
        + "Memorial dos Pioneiros, a Ponte das Garças e a orla do Lago Serrano."
    readonly property string horarioPt: "Segunda a sexta: saídas às 9h, 10h30, 14h e 15h30.\n"
        + "Sábados, domingos e feriados: saídas de hora em hora, das 9h às 17h.\n"
        + "\nParadas: " + stops + "."
    readonly property string valorPt: "Preço médio: R$ 45,00 por pessoa.\n"
        + "Crianças de 6 a 12 anos: R$ 22,50; até 5 anos não pagam.\n"
        + "Idosos a partir de 60 anos: meia tarifa, R$ 22,50.\n"
        + "Durante a Copa, há saídas extras nos dias de jogo, com embarque também na Arena Valmira."

    readonly property string descricaoEn: "See Valmira from above! The open-top double-decker bus runs a "
        + "panoramic tour of about two hours, with live commentary in Portuguese and an audio guide in "
        + "English and Spanish. It leaves from Praça dos Três Sinos, in the historic center, and the route "
        + "has 12 stops: at any of them you can get off, look around and board the next bus with the same "
        + "ticket.\n\nOn the way are the Catedral de Santa Luzia, the Museu da Cidade, the TV Tower, the "
        + "Eixo Monumental, the Palácio do Governo, Arena Valmira, the Memorial dos Pioneiros, the Ponte "
        + "das Garças and the shore of Lake Serrano."
    readonly property string horarioEn: "Monday to Friday: departures at 9 am, 10:30 am, 2 pm and 3:30 pm.\n"
        + "Saturdays, Sundays and public holidays: departures every hour, from 9 am to 5 pm.\n"
        + "\nStops: " + stops + "."
    readonly property string valorEn: "Average price: R$ 45.00 per person.\n"
        + "Children aged 6 to 12: R$ 22.50; children up to 5 ride free.\n"
        + "Seniors aged 60 and over: half fare, R$ 22.50.\n"
        + "During the Cup there are extra departures on match days, also boarding at Arena Valmira."

    readonly property string descricaoEs: "¡Descubra Valmira desde lo alto! El autobús de dos pisos, con "
        + "la planta superior descubierta, hace un recorrido panorámico de unas dos horas, con narración "
        + "en directo en portugués y audioguía en inglés y español. Sale de la Praça dos Três Sinos, en el "
        + "Centro Histórico, y el itinerario tiene 12 paradas: en cualquiera de ellas se puede bajar, "
        + "pasear y volver a subir al autobús siguiente con el mismo billete.\n\nPor el camino verá la "
        + "Catedral de Santa Luzia, el Museu da Cidade, la Torre de TV, el Eixo Monumental, el Palácio do "
        + "Governo, la Arena Valmira, el Memorial dos Pioneiros, la Ponte das Garças y la orilla del Lago "
        + "Serrano."
    readonly property string horarioEs: "De lunes a viernes: salidas a las 9:00, 10:30, 14:00 y 15:30.\n"
        + "Sábados, domingos y festivos: salidas cada hora, de 9:00 a 17:00.\n"
        + "\nParadas: " + stops + "."
    readonly property string valorEs: "Precio medio: R$ 45,00 por persona.\n"
        + "Niños de 6 a 12 años: R$ 22,50; hasta los 5 años no pagan.\n"
        + "Mayores de 60 años: media tarifa, R$ 22,50.\n"
        + "Durante la Copa hay salidas adicionales los días de partido, con embarque también en la Arena "
        + "Valmira."

    onCreationComplete: {
        const code = Orlavia.locale
        if (code === "pt_BR")
            fill("ÔNIBUS DE DOIS ANDARES", descricaoPt, horarioPt, valorPt)
        else if (code === "en_US")
            fill("DOUBLE DECKER", descricaoEn, horarioEn, valorEn)
        else if (code === "es_ES")
            fill("AUTOBÚS DE DOS PISOS", descricaoEs, horarioEs, valorEs)
    }

    function fill(tituloText, descricaoText, horarioText, valorText) {
        titulo.text = tituloText
        descricao.text = descricaoText
        contact.phone = phoneText
        horario.text = horarioText
        valor.text = valorText
        contact.site = siteText
        contact.email = emailText
    }

    function phoneClick() {
        Orlavia.discar(dialNumber)
    }

    FixedPage {
        id: conteudo
        objectName: "conteudo"
        anchors.fill: parent

        FixedPageCard {
            AppText {
                id: titulo
                objectName: "titulo"
                width: parent.width
                styleName: "heading"
                color: Theme.accent
                font.letterSpacing: 1
            }
            Rectangle {
                width: 56
                height: 3
                radius: 1.5
                color: Theme.accent
                opacity: 0.8
            }
            AppText {
                id: descricao
                objectName: "descricao"
                width: parent.width
                lineHeight: 1.25
            }
        }

        FixedPageCard {
            heading: qsTrId("PAGINA_PARTIDAS")
            FixedPageField {
                icon: "../assets/img/icons/appbar.calendar.day.png"
                AppText {
                    id: horario
                    objectName: "horario"
                    width: parent.width
                    lineHeight: 1.25
                }
            }
        }

        FixedPageCard {
            heading: qsTrId("PAGINA_TARIFAS")
            FixedPageField {
                icon: "../assets/img/icons/appbar.money.png"
                AppText {
                    id: valor
                    objectName: "valor"
                    width: parent.width
                    lineHeight: 1.25
                }
            }
        }

        // Shown only: the web and e-mail addresses do not react to taps.
        ContactCard {
            id: contact
            phoneName: "telefone"
            phoneGroupName: "phoneGroup"
            phoneGroupTaps: true
            siteTappable: false
            onPhoneClicked: view.phoneClick()
        }
    }
}
