import QtQuick
import Orlavia

// Help for tourists: tourist information, useful phones and phrases, transport, the currency
// converter and the tourist service centres.
SectionMenu {
    id: view
    defaultTitle: qsTrId("AJUDA_TURISTAS")
    table: [
        { key: "INFORMACOES_TURISTICAS", icon: "../assets/img/icons/appbar.information.circle.png",
          target: "InformacoesTuristicasView" },
        { key: "TELEFONES_UTEIS", icon: "../assets/img/icons/appbar.phone.png", target: "TelefonesUteisView" },
        { key: "FRASES_UTEIS", icon: "../assets/img/icons/appbar.chat.png", target: "FrasesUteisView" },
        { key: "TRANSPORTES", icon: "../assets/img/icons/appbar.transit.bus.png", target: "TransportesView" },
        { key: "CONVERSOR_DE_MOEDAS", icon: "../assets/img/icons/appbar.money.png", target: "ConversorMoedas" },
        { key: "CATS", icon: "../assets/img/icons/appbar.cat.png", target: "CATs" }
    ]
}
