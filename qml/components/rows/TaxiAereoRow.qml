pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// An air taxi operator: its name, then in `conteudo` a phone line per number (each dialling its own
// dial form) and, last, its web address, shown only.
Item {
    id: row
    objectName: "row"
    required property var record   // the model's whole record
    required property int index
    property bool highlighted: false  // the record a search led to
    property string catalogueFile: ""
    property var sizes: Orlavia.styles  // what the texts read their sizes from (see DirectoryList)
    readonly property var phoneLines: record ? Diretorio.linhasTaxiAereo(record.telefones) : []
    readonly property string site: record && typeof record.site === "string" ? record.site : ""

    width: ListView.view ? ListView.view.width : 0
    height: card.height + 12

    Rectangle {
        id: card
        x: 12
        y: 12
        width: row.width - 24
        height: column.height + 28
        radius: 8
        color: Qt.rgba(0x5A / 255, 0x0A / 255, 0x0C / 255, 0.6)
        border.color: row.highlighted ? Theme.accent : Theme.cardBorder
        border.width: row.highlighted ? 2 : 1

        FavouriteStar {
            id: star
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 4
            file: row.catalogueFile
            record: row.catalogueFile !== "" ? row.record : null
        }

        Column {
            id: column
            x: 16
            y: 14
            width: card.width - 32 - (star.visible ? star.width : 0)
            spacing: 8

            AppText {
                id: titulo
                objectName: "titulo"
                width: parent.width
                styleName: "titulo"
                font.pixelSize: row.sizes.titulo
                text: row.record && typeof row.record.titulo === "string" ? row.record.titulo : ""
                maximumLineCount: 12
                elide: Text.ElideRight
                visible: text !== ""
            }

            Column {
                id: conteudo
                objectName: "conteudo"
                width: parent.width
                spacing: 6

                Repeater {
                    model: row.phoneLines
                    delegate: AppText {
                        id: phoneLine
                        required property var modelData
                        readonly property string discagem: modelData.discagem
                        objectName: "telefone"
                        font.pixelSize: row.sizes.body
                        width: parent ? parent.width : 0
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: discagem !== "" ? (area.pressed ? Theme.text : Theme.accent) : Theme.text
                        text: modelData.texto
                        MouseArea {
                            id: area
                            anchors.fill: parent
                            anchors.margins: -4
                            enabled: phoneLine.discagem !== ""
                            Accessible.role: Accessible.Button
                            Accessible.name: phoneLine.text
                            Accessible.onPressAction: if (enabled) clicked(null)
                            onClicked: Orlavia.discar(phoneLine.discagem)
                        }
                    }
                }

                AppText {
                    objectName: "site"
                    width: conteudo.width
                    styleName: "urlLink"
                    font.pixelSize: row.sizes.urlLink
                    text: row.site
                    maximumLineCount: 12
                    elide: Text.ElideRight
                    visible: text !== ""
                }
            }
        }
    }
}
