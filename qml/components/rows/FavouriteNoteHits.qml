pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The favourites whose notes the search query finds, as a section of the search results: the
// place's name and the note; a tap opens the place.
Column {
    id: group
    objectName: "favouriteNoteHits"
    property var hits: []

    Rectangle {
        visible: group.hits.length > 0
        width: group.width
        height: 36
        color: Theme.backgroundDeep
        AppText {
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 40
            text: qsTrId("FAVORITOS_NOTAS_BUSCA").toUpperCase()
            styleName: "caption"
            color: Theme.accent
            font.bold: true
            font.letterSpacing: 1.2
            elide: Text.ElideRight
        }
    }
    Repeater {
        model: group.hits
        delegate: Item {
            id: hit
            required property var modelData
            required property int index
            objectName: "noteHit_" + index
            width: group.width
            height: Math.max(56, texts.height + 20)
            Rectangle {
                anchors.fill: parent
                color: area.pressed ? "#33FFFFFF" : "transparent"
            }
            Column {
                id: texts
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: hit.width - 40
                spacing: 2
                AppText {
                    width: parent.width
                    styleName: "listItem"
                    text: "★ " + hit.modelData.name
                    elide: Text.ElideRight
                }
                AppText {
                    width: parent.width
                    styleName: "caption"
                    color: Theme.textSecondary
                    font.italic: true
                    text: hit.modelData.note
                    elide: Text.ElideRight
                }
            }
            MouseArea {
                id: area
                anchors.fill: parent
                Accessible.role: Accessible.Button
                Accessible.name: hit.modelData.name
                onClicked: {
                    Orlavia.showKeyboard(false)
                    // Not inside this handler: what it opens may remake these rows.
                    Qt.callLater(Favourites.open, hit.modelData.row)
                }
            }
        }
    }
}
