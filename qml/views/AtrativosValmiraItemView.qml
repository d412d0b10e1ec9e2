import QtQuick
import Orlavia

// An attraction: its photo across the top, its name and description, then a card for each of its
// filled-in fields; the phone card offers to call, the map card opens the attraction on the web map.
GuideItemPage {
    id: view
    record: screenData && screenData.item ? screenData.item : ({})
    fallbackTitle: qsTrId("ATRATIVOS_VALMIRA")
    favouriteFile: "dao/atrativosValmira.xml"
    sections: [
        { name: "endereco", heading: "ROTULO_ENDERECO" },
        { name: "bairro", heading: "ROTULO_BAIRRO" },
        { name: "telefone", heading: "ROTULO_TELEFONE", kind: "phone", label: "telefoneLabel" },
        { name: "horario", heading: "ROTULO_HORARIO" },
        { name: "valor", heading: "ROTULO_VALOR" },
        { name: "transporte", heading: "ROTULO_TRANSPORTE" },
        { name: "mapa", kind: "map", label: "urlLink" }
    ]
    removalOrder: ["endereco", "bairro", "telefone", "horario", "valor", "transporte", "mapa"]

    // Back from the map: its web view must not stay over this page.
    onCreationComplete: Orlavia.disposeWebView("mapaView")
}
