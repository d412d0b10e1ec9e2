pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// One airline as a card: a vertical group of lines 10 apart ({tipo, texto}: the bold name, phone
// lines, "Atendimento: " lines and the web address). With a dial form a tap anywhere on the card
// dials it; the web address line opens the site instead.
Rectangle {
    id: block
    objectName: "block"
    property string discagem: ""
    property var lines: []
    property string catalogueFile: ""
    property var record: null  // for its favourite star
    property var sizes: Orlavia.styles  // what the texts read their sizes from (see DirectoryAirlineList)
    readonly property bool dials: discagem !== ""

    height: group.height + 28
    radius: 8
    color: dialArea.pressed ? Qt.rgba(0x7A / 255, 0x14 / 255, 0x16 / 255, 0.8)
                            : Qt.rgba(0x5A / 255, 0x0A / 255, 0x0C / 255, 0.6)
    property bool highlighted: false  // the airline a search led to
    border.color: highlighted ? Theme.accent : Theme.cardBorder
    border.width: highlighted ? 2 : 1

    // Below the lines, so the site line's own tap area wins over it.
    MouseArea {
        id: dialArea
        objectName: "dialArea"
        anchors.fill: parent
        enabled: block.dials
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("ACESSO_LIGAR").arg(block.discagem)
        Accessible.onPressAction: if (enabled) clicked(null)
        onClicked: Orlavia.discar(block.discagem)
    }

    Column {
        id: group
        objectName: "lines"
        x: 16
        y: 14
        width: block.width - 32 - (block.dials ? phoneIcon.width + 8 : 0) - (star.visible ? star.width : 0)
        spacing: 10

        Repeater {
            model: block.lines
            delegate: AppText {
                id: line
                required property var modelData
                readonly property string kind: modelData.tipo
                objectName: kind === "titulo" ? "titulo"
                          : kind === "atendimento" ? "labelAtendimento"
                          : kind === "site" ? "site" : "telefone"
                width: parent ? parent.width : 0
                visible: text !== ""
                styleName: kind === "titulo" ? "titulo" : kind === "site" ? "urlLink"
                         : kind === "atendimento" ? "caption" : "body"
                font.pixelSize: block.sizes[styleName] !== undefined ? block.sizes[styleName] : block.sizes.body
                font.bold: kind === "titulo"
                text: modelData.texto
                maximumLineCount: 12
                elide: Text.ElideRight

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4
                    enabled: line.kind === "site"
                    Accessible.role: Accessible.Link
                    Accessible.name: line.text
                    Accessible.onPressAction: if (enabled) clicked(null)
                    onClicked: Orlavia.openSite(line.text)
                }
            }
        }
    }

    FavouriteStar {
        id: star
        anchors.right: block.dials ? phoneIcon.left : parent.right
        anchors.rightMargin: block.dials ? 4 : 8
        y: 4
        file: block.catalogueFile
        record: block.catalogueFile !== "" ? block.record : null
    }

    Image {
        id: phoneIcon
        visible: block.dials
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 12
        width: 28
        height: 28
        opacity: 0.75
        source: Orlavia.asset("assets/img/icons/appbar.phone.png")
        sourceSize.width: 56
        sourceSize.height: 56
    }
}
