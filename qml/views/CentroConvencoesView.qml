import QtQuick
import Orlavia

// The convention centre page: what the centre offers, its address and postal code, the body that runs
// it, and its phone and web site. The content is built into the app in the three languages.
Screen {
    id: view
    title: screenData && screenData.title ? screenData.title : qsTrId("CENTRO_CONVENCOES")

    property var itemContent: ({})

    onInitialize: {
        itemContent = contentRecord()
        const local = itemContent[Orlavia.locale] || itemContent.pt_BR
        sectionTitle.text = local.title
        address1.text = local.address1
        address2.text = local.address2
        admin.text = local.admin
        cep.text = itemContent.cep
        phone.text = itemContent.phone
        site.text = itemContent.site
    }

    function contentRecord() {
        const address1 = "Eixo Monumental Leste, Lote 5"
        const address2 = "Asa Leste – Valmira"
        return {
            cep: "70.100-300",
            phone: "(61) 3429-7600",
            discagem: "+55 61 3429-7600",
            site: "www.valmira-turismo.example",
            pt_BR: {
                title: "Centro de Convenções Maestro Heitor Valle",
                address1: address1,
                address2: address2,
                admin: "Secretaria de Turismo de Valmira"
            },
            en_US: {
                title: "Maestro Heitor Valle Convention Center",
                address1: address1,
                address2: address2,
                admin: "Valmira Tourism Office"
            },
            es_ES: {
                title: "Centro de Convenciones Maestro Heitor Valle",
                address1: address1,
                address2: address2,
                admin: "Secretaría de Turismo de Valmira"
            }
        }
    }

    // The page shows the display form; the dialler gets the dial form.
    function phoneClick() {
        Orlavia.discar(itemContent.discagem)
    }

    function siteClick() {
        Orlavia.openSite(site.text)
    }

    FixedPage {
        id: conteudo
        objectName: "conteudo"
        anchors.fill: parent

        FixedPageCard {
            AppText {
                id: sectionTitle
                objectName: "sectionTitle"
                width: parent.width
                styleName: "heading"
                color: Theme.accent
            }
            Rectangle {
                width: 56
                height: 3
                radius: 1.5
                color: Theme.accent
                opacity: 0.8
            }
            AppText {
                id: content
                objectName: "content"
                width: parent.width
                lineHeight: 1.25
                text: qsTrId("PAGINA_CENTRO_CONVENCOES_SOBRE")
            }
        }

        FixedPageCard {
            heading: qsTrId("PAGINA_LOCALIZACAO")

            FixedPageField {
                caption: qsTrId("ROTULO_ENDERECO")
                icon: "../assets/img/icons/appbar.location.round.png"
                AppText {
                    id: address1
                    objectName: "address1"
                    width: parent.width
                }
                AppText {
                    id: address2
                    objectName: "address2"
                    width: parent.width
                    visible: text !== ""
                }
            }

            FixedPageField {
                caption: qsTrId("ROTULO_CEP")
                icon: "../assets/img/icons/appbar.map.png"
                AppText {
                    id: cep
                    objectName: "cep"
                    width: parent.width
                }
            }

            FixedPageField {
                caption: qsTrId("ROTULO_ADMINISTRACAO")
                icon: "../assets/img/icons/appbar.information.circle.png"
                AppText {
                    id: admin
                    objectName: "admin"
                    width: parent.width
                }
            }
        }

        FixedPageCard {
            heading: qsTrId("PAGINA_CONTATO")

            FixedPageField {
                caption: qsTrId("ROTULO_TELEFONE")
                icon: "../assets/img/icons/appbar.phone.png"
                AppText {
                    id: phone
                    objectName: "phone"
                    width: parent.width
                    styleName: "urlLink"
                    font.pixelSize: Orlavia.styles.titulo
                    MouseArea {
                        anchors.fill: parent
                        Accessible.role: Accessible.Button
                        Accessible.name: phone.text
                        onClicked: view.phoneClick()
                    }
                }
                AppText {
                    width: parent.width
                    styleName: "caption"
                    text: qsTrId("TOQUE_PARA_LIGAR")
                }
            }

            FixedPageField {
                caption: qsTrId("ROTULO_SITE")
                icon: "../assets/img/icons/appbar.arrow.right.png"
                AppText {
                    id: site
                    objectName: "site"
                    width: parent.width
                    styleName: "urlLink"
                    MouseArea {
                        anchors.fill: parent
                        Accessible.role: Accessible.Link
                        Accessible.name: site.text
                        onClicked: view.siteClick()
                    }
                }
                AppText {
                    width: parent.width
                    styleName: "caption"
                    text: qsTrId("PAGINA_TOQUE_SITE")
                }
            }
        }
    }
}
