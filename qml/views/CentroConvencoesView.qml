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
        intro.title = local.title
        address1.text = local.address1
        address2.text = local.address2
        admin.text = local.admin
        cep.text = itemContent.cep
        contact.phone = itemContent.phone
        contact.site = itemContent.site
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
        Orlavia.openSite(contact.site)
    }

    FixedPage {
        id: conteudo
        objectName: "conteudo"
        anchors.fill: parent

        FixedPageIntro {
            id: intro
            textName: "content"
            text: qsTrId("PAGINA_CENTRO_CONVENCOES_SOBRE")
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

        ContactCard {
            id: contact
            onPhoneClicked: view.phoneClick()
            onSiteClicked: view.siteClick()
        }
    }
}
