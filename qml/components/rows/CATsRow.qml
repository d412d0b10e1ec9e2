import QtQuick
import Orlavia

// A tourist service centre: where it is, its hours, and a map link that asks the screen in the app's
// currentView to open the centre's map.
Item {
    id: row
    property string endereco: ""
    property string horario: ""
    property string mapa: ""
    property bool highlighted: false  // the centre a search led to
    signal mapTapped()

    width: ListView.view ? ListView.view.width : 300
    height: card.height + 12

    Rectangle {
        id: card
        x: Theme.margin
        y: Theme.margin
        width: row.width - 2 * Theme.margin
        height: column.height + 28
        radius: Theme.cardRadius
        color: Theme.card
        border.color: row.highlighted ? Theme.accent : Theme.cardBorder
        border.width: row.highlighted ? 2 : 1

        Image {
            id: pin
            x: Theme.cardPadding
            y: 14
            width: 34
            height: 34
            sourceSize.width: 68
            sourceSize.height: 68
            source: Orlavia.asset("assets/img/icons/appbar.cat.png")
        }

        Column {
            id: column
            anchors.left: pin.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: Theme.cardPadding
            y: 14
            spacing: 6
            AppText {
                objectName: "endereco"
                width: parent.width
                styleName: "titulo"
                text: row.endereco
                maximumLineCount: 12
                elide: Text.ElideRight
            }
            Row {
                spacing: 8
                AppText {
                    styleName: "caption"
                    text: qsTrId("ROTULO_HORARIO")
                    anchors.baseline: hours.baseline
                }
                AppText {
                    id: hours
                    objectName: "horario"
                    styleName: "body"
                    text: row.horario
                }
            }
            AppText {
                id: mapLabel
                objectName: "mapLabel"
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.onPressAction: mapArea.clicked(null)
                styleName: "urlLink"
                color: mapArea.pressed ? Theme.text : Theme.accent
                text: qsTrId("VER_NO_MAPA")
                topPadding: 4
                bottomPadding: 4
                MouseArea {
                    id: mapArea
                    anchors.fill: parent
                    anchors.margins: -6
                    onClicked: row.mapTapped()
                }
            }
        }
    }
}
