import QtQuick
import Orlavia

// An attraction: its photo across the top, its name and description, then a card for each of its
// filled-in fields; the phone card offers to call, the map card opens the attraction on the web map.
Screen {
    id: view
    readonly property var record: screenData && screenData.item ? screenData.item : ({})
    title: record.titulo || qsTrId("ATRATIVOS_VALMIRA")

    // The sections, each named like its field, in the order they are removed when the field is empty.
    readonly property var sectionNames: ["endereco", "bairro", "telefone", "horario", "valor", "transporte", "mapa"]

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: page
            width: scroller.width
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
                    onStatusChanged: if (status === Image.Ready) Orlavia.resizeImage(imageContainer)
                }
            }

            Column {
                x: 18
                width: page.width - 36
                topPadding: 18
                spacing: 14

                AppText {
                    id: titulo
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
                    id: paragraphs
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
                        id: transporte
                        objectName: "transporte"
                        heading: qsTrId("ROTULO_TRANSPORTE")
                        text: view.record.transporte || ""
                    }
                    GuideSection {
                        id: mapa
                        objectName: "mapa"
                        text: qsTrId("VER_NO_MAPA")
                        labelName: "urlLink"
                        tappable: !!view.record.mapa
                        icon: Orlavia.asset("assets/img/icons/appbar.map.png")
                        onTapped: view.openMap()
                    }
                }
            }
        }
    }

    onCreationComplete: {
        // Back from the map: its web view must not stay over this page.
        Orlavia.disposeWebView("mapaView")
        removeEmptySections()
        if (record.foto)
            imageContainer.source = Orlavia.asset(record.foto)
    }

    function removeEmptySections() {
        for (const name of sectionNames) {
            if (!hasValue(record[name]))
                sectionOf(name).visible = false
        }
    }

    function sectionOf(name) {
        switch (name) {
        case "endereco": return endereco
        case "bairro": return bairro
        case "telefone": return telefone
        case "horario": return horario
        case "valor": return valor
        case "transporte": return transporte
        default: return mapa
        }
    }

    function hasValue(value) {
        return value !== undefined && value !== null && String(value).length > 0
    }

    // A description's paragraphs: its text split at blank lines.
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

    function openMap() {
        if (hasValue(record.mapa))
            Orlavia.push("MapaWebView", { title: record.titulo, map: record.mapa })
    }
}
