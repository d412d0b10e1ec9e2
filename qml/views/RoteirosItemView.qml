import QtQuick
import Orlavia

// An itinerary or venue of a themed route: photo, name, description and a card for each filled-in
// field. While the photo loads only the loading group shows; the page appears once it has loaded.
Screen {
    id: view
    readonly property var record: screenData && typeof screenData === "object" ? screenData : ({})
    title: record.titulo || qsTrId("ROTEIROS")

    // The page's text appears with its photo (or at once without one).
    property bool shown: false

    // The sections, each named like its field, in the order they are removed when the field is empty.
    readonly property var sectionNames: ["atrativos", "itinerario", "endereco", "bairro", "telefone", "horario",
                                         "valor", "site", "email", "obs", "transporte"]

    GuideLoadingIndicator {
        id: loading
        objectName: "loading"
        anchors.fill: parent
        visible: !view.shown
    }

    Flickable {
        id: container
        objectName: "container"
        width: view.shown ? view.width : 0
        height: view.shown ? view.height : 0
        contentWidth: width
        contentHeight: page.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: page
            width: view.width
            bottomPadding: 24

            Item {
                id: photoFrame
                objectName: "photoFrame"
                width: page.width
                height: imageContainer.visible ? imageContainer.height : 0
                clip: true

                Image {
                    id: imageContainer
                    objectName: "imageContainer"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 0
                    height: 0
                    asynchronous: true
                    visible: status === Image.Ready
                    fillMode: Image.PreserveAspectCrop
                    onStatusChanged: view.photoStatusChanged()
                }
            }

            Column {
                x: 18
                width: page.width - 36
                topPadding: 18
                spacing: 14

                AppText {
                    objectName: "titulo"
                    width: parent.width
                    text: view.record.titulo || ""
                    styleName: "heading"
                }
                Rectangle {
                    width: 56
                    height: 3
                    radius: 1.5
                    color: Theme.accent
                }
                Repeater {
                    objectName: "descricao"
                    model: view.paragraphsOf(view.record.descricao)
                    AppText {
                        width: parent.width
                        text: modelData
                        lineHeight: 1.25
                    }
                }

                Column {
                    id: conteudo
                    objectName: "conteudo"
                    width: parent.width
                    topPadding: 6
                    spacing: 12

                    GuideSection {
                        id: itinerario
                        objectName: "itinerario"
                        heading: qsTrId("ROTULO_ITINERARIO")
                        text: view.record.itinerario || ""
                    }
                    GuideSection {
                        id: atrativos
                        objectName: "atrativos"
                        heading: qsTrId("ROTULO_ATRATIVOS")
                        text: view.record.atrativos || ""
                    }
                    GuideSection {
                        id: endereco
                        objectName: "endereco"
                        heading: qsTrId("ROTULO_ENDERECO")
                        text: view.record.endereco || ""
                    }
                    GuideSection {
                        id: bairro
                        objectName: "bairro"
                        heading: qsTrId("ROTULO_BAIRRO")
                        text: view.record.bairro || ""
                    }
                    GuideSection {
                        id: telefone
                        objectName: "telefone"
                        heading: qsTrId("ROTULO_TELEFONE")
                        text: view.record.telefone || ""
                        labelName: "telefoneLabel"
                        tappable: !!view.record.discagem
                        hint: tappable ? qsTrId("TOQUE_PARA_LIGAR") : ""
                        icon: tappable ? Orlavia.asset("assets/img/icons/appbar.phone.png") : ""
                        onTapped: view.discar()
                    }
                    GuideSection {
                        id: horario
                        objectName: "horario"
                        heading: qsTrId("ROTULO_HORARIO")
                        text: view.record.horario || ""
                    }
                    GuideSection {
                        id: valor
                        objectName: "valor"
                        heading: qsTrId("ROTULO_VALOR")
                        text: view.record.valor || ""
                    }
                    GuideSection {
                        id: site
                        objectName: "site"
                        heading: qsTrId("ROTULO_SITE")
                        text: view.record.site || ""
                        labelName: "siteLink"
                        tappable: true
                        onTapped: view.openSite(label.text)
                    }
                    GuideSection {
                        id: email
                        objectName: "email"
                        heading: qsTrId("ROTULO_EMAIL")
                        text: view.record.email || ""
                    }
                    GuideSection {
                        id: transporte
                        objectName: "transporte"
                        heading: qsTrId("ROTULO_TRANSPORTE")
                        text: view.record.transporte || ""
                    }
                    GuideSection {
                        id: obs
                        objectName: "obs"
                        heading: qsTrId("ROTULO_OBS")
                        text: view.record.obs || ""
                    }
                }
            }
        }
    }

    onCreationComplete: {
        shown = false
        removeEmptySections()
        if (hasValue(record.foto))
            imageContainer.source = Orlavia.asset(record.foto)
        else
            shown = true
    }

    // The photo has loaded: the page appears and the photo spans the screen. A photo that cannot be
    // loaded leaves it out and shows the text all the same.
    function photoStatusChanged() {
        if (imageContainer.status === Image.Ready) {
            shown = true
            Orlavia.resizeImage(imageContainer)
        } else if (imageContainer.status === Image.Error) {
            shown = true
        }
    }

    function removeEmptySections() {
        for (const name of sectionNames) {
            if (!hasValue(record[name]))
                sectionOf(name).visible = false
        }
    }

    function sectionOf(name) {
        switch (name) {
        case "atrativos": return atrativos
        case "itinerario": return itinerario
        case "endereco": return endereco
        case "bairro": return bairro
        case "telefone": return telefone
        case "horario": return horario
        case "valor": return valor
        case "site": return site
        case "email": return email
        case "obs": return obs
        default: return transporte
        }
    }

    function hasValue(value) {
        return value !== undefined && value !== null && String(value).length > 0
    }

    function paragraphsOf(text) {
        if (!hasValue(text))
            return []
        return String(text).split(/\n\s*\n/).map(function (p) { return p.trim() })
                                            .filter(function (p) { return p.length > 0 })
    }

    function discar() {
        if (hasValue(record.discagem))
            Orlavia.discar(record.discagem)
    }

    // The site link: the address as shown, with "http://" in front when it has none.
    function openSite(text) {
        if (hasValue(text))
            Orlavia.openSite(text)
    }
}
