pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// A directory row: one record as a card, with a line for each entry of `fields` whose field has a
// value (see DirectoryLine for the entries). A row handed another record shows that record's lines.
Item {
    id: row
    objectName: "row"
    required property var record   // the model's whole record
    required property int index
    property bool highlighted: false  // the record a search led to
    property var fields: []
    property string catalogueFile: ""  // where the record comes from, for its favourite star
    property CatalogueRecords records: null  // the list's model, where the star finds the record's row
    property var sizes: Orlavia.styles  // what the texts read their sizes from (see DirectoryList)

    width: ListView.view ? ListView.view.width : 0
    height: card.height + 12

    // The card: a nine-patch of the translucent rounded plate, which a renderer without a GPU
    // draws far faster than a rounded, translucent rectangle; the record a search led to gets a
    // gold frame over it.
    BorderImage {
        id: card
        x: 12
        y: 12
        width: row.width - 24
        height: conteudo.height + 28
        source: Orlavia.asset("assets/img/card.png")
        border { left: 8; top: 8; right: 8; bottom: 8 }
        // The plate is one colour along its edges and inside: stretching it needs no filtering.
        smooth: false

        Rectangle {
            anchors.fill: parent
            visible: row.highlighted
            radius: 8
            color: "transparent"
            border.color: Theme.accent
            border.width: 2
        }

        FavouriteStar {
            id: star
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 4
            file: row.catalogueFile
            record: row.catalogueFile !== "" ? row.record : null
            records: row.catalogueFile !== "" ? row.records : null
            at: row.index
        }

        Column {
            id: conteudo
            objectName: "conteudo"
            x: 16
            y: 14
            width: card.width - 32 - (star.visible ? star.width : 0)
            spacing: 6

            // One line per entry, each bound to the row's record: a row handed another record shows
            // that record's lines alone. Counted, not mapped, so that no script list is made per row.
            Repeater {
                model: row.fields.length
                delegate: DirectoryLine {
                    required property int index
                    record: row.record
                    entry: row.fields[index]
                    sizes: row.sizes
                    captionWidth: Math.min(110, Math.round(width * 0.28))
                }
            }
        }
    }
}
