pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// A row of the favourites screen: the handle that drags it among the rows of its kind, the name (or
// the saved name of a place that left the guide), its address, its distance when the visitor's
// position is known, the visitor's one-line note, and the cross that removes it. A sideways swipe of
// the row removes it as well; a tap opens its place.
Item {
    id: row
    required property int index
    required property string file
    required property string key
    required property string name
    required property string address
    required property string phone
    required property string note
    required property string kind
    required property bool available
    required property string distanceText

    signal openRequested()
    signal removeRequested()
    // The handle was dragged over the row at `to`.
    signal moveRequested(int to)

    objectName: "favourite_" + index
    width: ListView.view ? ListView.view.width : 300
    height: Math.max(76, texts.height + 24)

    z: handle.pressed ? 10 : 0

    // The row's press and carry highlight is the body's own colour: clear, it draws nothing.
    Rectangle {
        id: body
        color: handle.pressed ? Theme.cardSolid : openArea.pressed ? "#33FFFFFF" : "transparent"
        border.color: handle.pressed ? Theme.accent : "transparent"
        width: row.width
        height: row.height
        Behavior on x { enabled: !swipe.active; NumberAnimation { duration: 120 } }

        MouseArea {
            id: openArea
            objectName: "openFavourite"
            anchors.fill: parent
            enabled: row.available
            Accessible.role: Accessible.Button
            Accessible.name: row.name
            Accessible.onPressAction: if (enabled) clicked(null)
            onClicked: row.openRequested()
        }

        // Hold and drag to move the row among those of its kind.
        // The row follows the finger; let go over another row of its kind, it takes that row's place.
        MouseArea {
            id: handle
            objectName: "dragHandle"
            width: 44
            height: parent.height
            preventStealing: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("FAVORITOS_MOVER")
            property real startY: 0
            onPressed: function (mouse) { startY = mapToItem(row, mouse.x, mouse.y).y }
            onPositionChanged: function (mouse) {
                if (pressed)
                    body.y = mapToItem(row, mouse.x, mouse.y).y - startY
            }
            onReleased: {
                const list = row.ListView.view
                const carried = Math.abs(body.y) > 8
                const centre = body.mapToItem(list ? list.contentItem : row, 0, body.height / 2).y
                body.y = 0
                const to = list && carried ? list.indexAt(10, centre) : -1
                if (to >= 0 && to !== Favourites.rowOf(row.file, row.key))
                    row.moveRequested(to)
            }
            onCanceled: body.y = 0
            GlyphIcon {
                anchors.centerIn: parent
                text: "≡"
                color: handle.pressed ? Theme.accent : Theme.textSecondary
                pixelSize: 22
                bold: true
            }
        }

        Column {
            id: texts
            x: 48
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - x - removeButton.width - 4
            spacing: 3
            // Plain texts in the styles' faces (as AppText draws "titulo" and "caption"): a screen
            // of rows makes many, and each binding less is a little less to make.
            Text {
                id: nameText
                objectName: "favouriteName"
                width: parent.width - (distance.visible ? distance.width + 10 : 0)
                text: row.name
                color: Theme.text
                font.pixelSize: Orlavia.styles.titulo
                font.bold: true
                wrapMode: Text.WordWrap
                lineHeight: 1.1
                opacity: row.available ? 1 : 0.6
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            // The address (or the phone), or for a place that left the guide, that it is gone.
            Text {
                objectName: row.available ? "favouriteAddress" : "unavailable"
                visible: text !== ""
                width: parent.width
                color: row.available ? Theme.textSecondary : Theme.accent
                font.pixelSize: Orlavia.styles.caption
                wrapMode: Text.WordWrap
                lineHeight: 1.1
                text: !row.available ? qsTrId("FAVORITOS_INDISPONIVEL") : row.address !== "" ? row.address : row.phone
                elide: Text.ElideRight
            }
            // The note as text; a tap puts an editor in its place. Rows are many and an editor
            // costs more to make than the rest of the row, so only the row being edited has one.
            FocusScope {
                id: noteBox
                objectName: "noteField"
                property Item editor: null
                width: parent.width
                height: noteShown.implicitHeight + 8
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTrId("FAVORITOS_NOTA_CAMPO")
                Accessible.onPressAction: edit()
                Text {
                    id: noteShown
                    y: 4
                    width: parent.width
                    visible: !noteBox.editor
                    text: row.note !== "" ? row.note : "✎ " + qsTrId("FAVORITOS_NOTA_CAMPO")
                    color: row.note !== "" ? Theme.accent : Theme.textSecondary
                    opacity: row.note !== "" ? 1 : 0.7
                    font.pixelSize: Orlavia.styles.caption
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !noteBox.editor
                    onClicked: noteBox.edit()
                }
                Component {
                    id: editorComponent
                    TextInput {
                        y: 4
                        width: noteBox.width
                        text: row.note
                        color: Theme.accent
                        font.pixelSize: Orlavia.styles.caption
                        maximumLength: 200
                        clip: true
                        selectByMouse: true
                        Accessible.role: Accessible.EditableText
                        Accessible.name: qsTrId("FAVORITOS_NOTA_CAMPO")
                        onEditingFinished: Favourites.setNote(Favourites.rowOf(row.file, row.key), text)
                        onActiveFocusChanged: if (!activeFocus) noteBox.close()
                        Keys.onReturnPressed: focus = false
                        Keys.onEnterPressed: focus = false
                    }
                }
                function edit() {
                    if (!editor)
                        editor = editorComponent.createObject(noteBox, { focus: true })
                    editor.forceActiveFocus()
                }
                // Destroyed later, not inside the editor's own signal.
                function close() {
                    if (!editor)
                        return
                    editor.destroy()
                    editor = null
                }
            }
        }

        Text {
            id: distance
            objectName: "distance"
            anchors.right: texts.right
            y: texts.y + 2
            visible: text !== ""
            color: Theme.accent
            font.pixelSize: Orlavia.styles.caption
            lineHeight: 1.1
            text: row.distanceText
        }

        MouseArea {
            id: removeButton
            objectName: "removeFavourite"
            anchors.right: parent.right
            width: 48
            height: parent.height
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("FAVORITOS_REMOVER") + ", " + row.name
            Accessible.onPressAction: if (enabled) clicked(null)
            onClicked: row.removeRequested()
            GlyphIcon {
                anchors.centerIn: parent
                text: "✕"
                color: removeButton.pressed ? Theme.accent : Theme.textSecondary
                pixelSize: 18
                bold: true
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            x: 16
            width: row.width - 16
            height: 1
            color: "#1FFFFFFF" // white at 12 %, without an opacity node of its own
        }
    }

    // A sideways swipe of a third of the width removes the row.
    DragHandler {
        id: swipe
        objectName: "swipe"
        target: body
        yAxis.enabled: false
        xAxis.minimum: -row.width
        xAxis.maximum: row.width
        onActiveChanged: {
            if (active)
                return
            if (Math.abs(body.x) > row.width / 3)
                row.removeRequested()
            body.x = 0
        }
    }
}
