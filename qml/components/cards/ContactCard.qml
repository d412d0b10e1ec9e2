import QtQuick
import Orlavia

// The contact card of a fixed information page: the phone (a tap offers to call), the web address
// (opened by a tap where siteTappable, else shown only) and, where there is one, the e-mail address.
// Where phoneGroupTaps is set the whole phone field reacts, not only the number.
FixedPageCard {
    id: card
    heading: qsTrId("PAGINA_CONTATO")

    property string phone: ""
    property string phoneName: "phone"    // objectName of the number's label
    property string phoneGroupName: ""    // objectName of the phone field
    property bool phoneGroupTaps: false
    property string site: ""
    property bool siteTappable: true
    property string email: ""
    readonly property alias siteLabel: siteText
    signal phoneClicked()
    signal siteClicked()

    FixedPageField {
        objectName: card.phoneGroupName
        caption: qsTrId("ROTULO_TELEFONE")
        icon: "../assets/img/icons/appbar.phone.png"
        tappable: card.phoneGroupTaps
        onClicked: card.phoneClicked()
        AppText {
            objectName: card.phoneName
            width: parent.width
            text: card.phone
            styleName: "urlLink"
            font.pixelSize: Orlavia.styles.titulo
            MouseArea {
                anchors.fill: parent
                enabled: !card.phoneGroupTaps
                Accessible.role: Accessible.Button
                Accessible.name: card.phone
                Accessible.onPressAction: if (enabled) clicked(null)
                onClicked: card.phoneClicked()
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
            id: siteText
            objectName: "site"
            width: parent.width
            text: card.site
            styleName: card.siteTappable ? "urlLink" : "body"
            wrapMode: card.siteTappable ? Text.Wrap : Text.WrapAnywhere
            MouseArea {
                anchors.fill: parent
                enabled: card.siteTappable
                Accessible.role: Accessible.Link
                Accessible.name: card.site
                Accessible.onPressAction: if (enabled) clicked(null)
                onClicked: card.siteClicked()
            }
        }
        AppText {
            width: parent.width
            visible: card.siteTappable
            styleName: "caption"
            text: qsTrId("PAGINA_TOQUE_SITE")
        }
    }

    FixedPageField {
        visible: card.email !== ""
        caption: qsTrId("ROTULO_EMAIL")
        icon: "../assets/img/icons/appbar.chat.png"
        AppText {
            objectName: "email"
            width: parent.width
            text: card.email
            wrapMode: Text.WrapAnywhere
        }
    }
}
