import QtQuick
import Orlavia

// An itinerary or venue of a themed route: photo, name, description and a card for each filled-in
// field. While the photo loads only the loading group shows; the page appears once it has loaded.
GuideItemPage {
    id: view
    record: screenData && typeof screenData === "object" ? screenData : ({})
    fallbackTitle: qsTrId("ROTEIROS")
    waitForPhoto: true
    scrollerName: "container"
    sections: [
        { name: "itinerario", heading: "ROTULO_ITINERARIO" },
        { name: "atrativos", heading: "ROTULO_ATRATIVOS" },
        { name: "endereco", heading: "ROTULO_ENDERECO" },
        { name: "bairro", heading: "ROTULO_BAIRRO" },
        { name: "telefone", heading: "ROTULO_TELEFONE", kind: "phone", label: "telefoneLabel" },
        { name: "horario", heading: "ROTULO_HORARIO" },
        { name: "valor", heading: "ROTULO_VALOR" },
        { name: "site", heading: "ROTULO_SITE", kind: "site", label: "siteLink" },
        { name: "email", heading: "ROTULO_EMAIL" },
        { name: "transporte", heading: "ROTULO_TRANSPORTE" },
        { name: "obs", heading: "ROTULO_OBS" }
    ]
    removalOrder: ["atrativos", "itinerario", "endereco", "bairro", "telefone", "horario", "valor", "site",
                   "email", "obs", "transporte"]
}
