import QtQuick
import Orlavia

// The airport page: its official name, how to get there, and its phone and web site. The content is
// built into the app in the three languages.
Screen {
    id: view
    title: screenData && screenData.title ? screenData.title : qsTrId("AEROPORTO")

    property var itemContent: ({})

    onInitialize: {
        itemContent = contentRecord()
        const local = itemContent[Orlavia.locale] || itemContent.pt_BR
        intro.title = local.title
        intro.text = local.content
        contact.phone = itemContent.phone
        contact.site = itemContent.site
    }

    function contentRecord() {
        return {
            phone: "+55 61 3364-9000",
            site: "www.aeroportovalmira.example",
            pt_BR: {
                title: "Aeroporto Internacional de Valmira – Governador Aurélio Prado",
                content: "O Aeroporto Internacional de Valmira fica no Setor Aeroportuário, a 11 km ao sul do "
                         + "centro, e funciona 24 horas. De carro, o acesso é pela Estrada Parque Aeroporto, que se "
                         + "liga à Via L2 Sul e à Avenida das Nações; para quem vem da orla do Lago Serrano, o "
                         + "caminho mais rápido é a Avenida Beira-Lago.\n\n"
                         + "Para os setores hoteleiros, a linha 0.102 sai do terminal e passa pelo Setor Hoteleiro "
                         + "Sul e pelo Setor Hoteleiro Norte, e a linha 0.103 vai direto ao Setor Hoteleiro Sul "
                         + "pela Estrada Parque Aeroporto. As linhas 0.100 e 0.101 levam à Rodoviária Central e "
                         + "ao Centro Histórico, e o ônibus executivo chega à Rodoviária Central em cerca de 25 "
                         + "minutos. O ponto de táxi fica em frente ao desembarque, e o posto de informações "
                         + "turísticas do saguão atende das 6h às 23h."
            },
            en_US: {
                title: "Valmira International Airport – Governor Aurélio Prado",
                content: "Valmira International Airport lies in the Setor Aeroportuário, 11 km (7 miles) south "
                         + "of downtown, and is open around the clock. By car, take the Estrada Parque Aeroporto, "
                         + "which links up with Via L2 Sul and Avenida das Nações; from the Lago Serrano "
                         + "waterfront, Avenida Beira-Lago is the quickest way.\n\n"
                         + "For the hotel districts, bus line 0.102 leaves the terminal for Setor Hoteleiro Sul "
                         + "and Setor Hoteleiro Norte, and line 0.103 runs straight to Setor Hoteleiro Sul along "
                         + "the Estrada Parque Aeroporto. Lines 0.100 and 0.101 serve the Rodoviária Central "
                         + "(main bus station) and the Centro Histórico, and the executive bus gets you to the "
                         + "Rodoviária Central in about 25 minutes. The taxi stand is right outside Arrivals, "
                         + "and the tourist information desk in the arrivals hall is open from 6 a.m. to 11 p.m."
            },
            es_ES: {
                title: "Aeropuerto Internacional de Valmira – Gobernador Aurélio Prado",
                content: "El Aeropuerto Internacional de Valmira se encuentra en el Setor Aeroportuário, a 11 km "
                         + "al sur del centro, y funciona las 24 horas. En coche se llega por la Estrada Parque "
                         + "Aeroporto, que enlaza con la Via L2 Sul y la Avenida das Nações; desde la orilla del "
                         + "Lago Serrano, el camino más rápido es la Avenida Beira-Lago.\n\n"
                         + "Hacia los sectores hoteleros, la línea 0.102 sale de la terminal y pasa por el Setor "
                         + "Hoteleiro Sul y el Setor Hoteleiro Norte, y la línea 0.103 va directa al Setor "
                         + "Hoteleiro Sul por la Estrada Parque Aeroporto. Las líneas 0.100 y 0.101 llevan a la "
                         + "Rodoviária Central y al Centro Histórico, y el autobús ejecutivo llega a la "
                         + "Rodoviária Central en unos 25 minutos. La parada de taxis está frente a la zona de "
                         + "llegadas, y el punto de información turística del vestíbulo atiende de 6:00 a 23:00."
            }
        }
    }

    function phoneClick() {
        Orlavia.discar(itemContent.phone)
    }

    function siteClick() {
        Orlavia.openSite(contact.site)
    }

    FixedPage {
        id: conteudo
        objectName: "conteudo"
        anchors.fill: parent

        FixedPageIntro {
            id: intro
            textName: "description"
        }

        ContactCard {
            id: contact
            onPhoneClicked: view.phoneClick()
            onSiteClicked: view.siteClick()
        }
    }
}
