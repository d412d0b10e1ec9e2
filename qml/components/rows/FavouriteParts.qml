import QtQuick
import Orlavia

// Parts of the favourites screen that are made in a context of their own, so their components live in
// this file rather than in the screen's: the heading of each kind (the list makes its section
// headings), and the empty state and the undo bar's contents, which the screen's loaders make only
// while they show.
QtObject {
    property Component header: Component {
        Rectangle {
            id: header
            required property string section
            objectName: "sectionHeader"
            width: parent ? parent.width : 0
            height: 40
            color: Theme.backgroundDeep
            AppText {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 32
                text: header.section.toUpperCase()
                styleName: "caption"
                color: Theme.accent
                font.letterSpacing: 1.2
                elide: Text.ElideRight
            }
        }
    }

    property Component emptyState: Component {
        Column {
            spacing: 18
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "☆"
                color: Theme.accent
                font.pixelSize: 96
            }
            AppText {
                objectName: "emptyText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                styleName: "body"
                color: Theme.textSecondary
                text: qsTrId("FAVORITOS_VAZIO")
            }
        }
    }

    // The name of the row removed goes in `removedName`; the button asks for `undoRequested`.
    property Component undoContent: Component {
        Item {
            id: content
            property string removedName
            signal undoRequested()
            AppText {
                objectName: "undoText"
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - undoButton.width - 50
                elide: Text.ElideRight
                styleName: "label"
                text: qsTrId("FAVORITOS_REMOVIDO_AVISO").arg(content.removedName)
            }
            AppButton {
                id: undoButton
                objectName: "undo"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 130
                height: 42
                styleName: "grey"
                text: qsTrId("FAVORITOS_DESFAZER")
                onClicked: content.undoRequested()
            }
        }
    }
}
