pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// One search across every catalogue of the guide, offline: the visitor types, the results appear
// grouped by section with the words found in gold, and a tap opens what the result is. The screen
// stays alive under what it opened, so back returns to the same query and list.
Screen {
    id: view
    title: qsTrId("BUSCA")
    destructionPolicy: ScreenBase.Never

    Busca {
        id: busca
        objectName: "busca"
        locale: Orlavia.locale
        query: searchField.text
    }

    // A bus line opens the bus search set to an origin and a destination it serves (a line of one
    // area: that area both ways), the line among the results, as that screen's data: the visitor's
    // own bus search stays as it was. The catalogue is read when such a result is tapped.
    BusCatalogue {
        id: buses
        objectName: "buses"
        url: "dao/linhasOnibusBusca.xml"
        property string linha: ""
        onLoaded: view.openJourney(linha)
    }

    function openJourney(linha) {
        const journey = buses.journeyOf(linha)
        if (journey.origem === undefined)
            return
        Orlavia.push("LinhasOnibusTypeSelectionView", { linha: linha, origem: journey.origem,
                                                       destino: journey.destino, lines: journey.lines })
    }

    Rectangle {
        id: fieldFrame
        x: Theme.margin
        y: Theme.margin
        width: view.width - 2 * Theme.margin
        height: 52
        radius: 26
        color: Theme.backgroundDeep
        border.color: searchField.activeFocus ? Theme.accent : Theme.cardBorder
        border.width: 2

        Image {
            id: lens
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            source: Orlavia.asset("assets/img/icons/appbar.magnify.png")
            sourceSize.width: 52
            sourceSize.height: 52
            opacity: 0.8
        }

        // A plain text input with its hint under it: Qt Quick Controls' field would load its modules
        // (and their style) when the screen first opens.
        TextInput {
            id: searchField
            objectName: "searchField"
            anchors.left: lens.right
            anchors.leftMargin: 8
            anchors.right: clearButton.left
            anchors.verticalCenter: parent.verticalCenter
            height: 40
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            focus: true
            selectByMouse: true
            color: Theme.text
            selectionColor: Theme.accent
            selectedTextColor: Theme.backgroundDeep
            font.pixelSize: Orlavia.styles.body
            maximumLength: 1000
            inputMethodHints: Qt.ImhNoPredictiveText
            Accessible.role: Accessible.EditableText
            Accessible.name: qsTrId("BUSCA_CAMPO")
            Keys.onReturnPressed: Orlavia.showKeyboard(false)

            Text {
                objectName: "searchHint"
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: searchField.text === "" && searchField.preeditText === ""
                text: qsTrId("BUSCA_CAMPO")
                color: Theme.textSecondary
                font.pixelSize: searchField.font.pixelSize
                elide: Text.ElideRight
            }
        }

        MouseArea {
            id: clearButton
            objectName: "clearSearch"
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: searchField.text !== "" ? 40 : 0
            height: 40
            visible: searchField.text !== ""
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("BUSCA_LIMPAR")
            Accessible.onPressAction: if (enabled) clicked(null)
            onClicked: {
                searchField.clear()
                searchField.forceActiveFocus()
            }
            Text {
                anchors.centerIn: parent
                text: "✕"
                color: Theme.textSecondary
                font.pixelSize: 20
            }
        }
    }

    AppText {
        id: hint
        objectName: "hint"
        x: 2 * Theme.margin
        y: fieldFrame.y + fieldFrame.height + (leftOut.visible ? leftOut.height : 0) + 24
        width: view.width - 4 * Theme.margin
        visible: busca.results.count === 0 && view.noteHits.length === 0
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textSecondary
        text: busca.noMatch ? qsTrId("BUSCA_NADA").arg(searchField.text.trim().substring(0, 60))
                            : qsTrId("BUSCA_DICA")
    }

    // Catalogues the search could not read are said, not silently missing from the results.
    AppText {
        id: leftOut
        objectName: "leftOut"
        x: 2 * Theme.margin
        y: fieldFrame.y + fieldFrame.height + 4
        width: view.width - 4 * Theme.margin
        visible: busca.leftOut.length > 0
        styleName: "caption"
        color: Theme.textSecondary
        text: visible ? qsTrId("BUSCA_FORA").arg(busca.leftOut.length) : ""
    }

    // The visitor's own notes on their favourites come first.
    FavouriteNoteHits {
        id: noteHits
        anchors.top: leftOut.visible ? leftOut.bottom : fieldFrame.bottom
        anchors.topMargin: view.noteHits.length > 0 ? 8 : 0
        width: view.width
        hits: view.noteHits.slice(0, 3)
    }

    // The rows' chevron, read off the interface thread while the index is built: the rows of the
    // first keystroke find it read.
    Image {
        id: chevron
        visible: false
        asynchronous: true
        source: Orlavia.asset("assets/img/icons/appbar.chevron.right.png")
        sourceSize.width: 48
        sourceSize.height: 48
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.top: noteHits.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: view.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: busca.results
        // Rows of one keystroke are reused by the next, and only the rows in view are made: each
        // keystroke changes every row there is.
        reuseItems: true
        cacheBuffer: 0
        // Each section's name above its first row: made for the sections in view only, not as a part
        // of every row (a row is made or changed on every keystroke).
        section.property: "section"
        section.delegate: view.sectionName
        delegate: Item {
            id: row
            required property int index
            required property string title
            required property string titleHtml
            required property string subtitleHtml
            objectName: "result_" + index
            width: ListView.view.width
            height: body.height
            Accessible.role: Accessible.Button
            Accessible.name: title
            Accessible.onPressAction: area.clicked(null)

            Item {
                id: body
                width: row.width
                height: Math.max(56, texts.height + 20)

                Rectangle {
                    anchors.fill: parent
                    color: area.pressed ? "#33FFFFFF" : "transparent"
                }
                Column {
                    id: texts
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.width - 60
                    spacing: 2
                    AppText {
                        objectName: "resultTitle"
                        width: parent.width
                        textFormat: Text.StyledText
                        text: row.titleHtml
                        styleName: "listItem"
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    AppText {
                        width: parent.width
                        visible: row.subtitleHtml !== ""
                        textFormat: Text.StyledText
                        text: row.subtitleHtml
                        styleName: "caption"
                        color: Theme.textSecondary
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }

                Image {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    source: chevron.source
                    sourceSize: chevron.sourceSize // the same picture in the cache
                    opacity: 0.5
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    x: 20
                    width: row.width - 20
                    height: 1
                    color: Theme.white
                    opacity: 0.1
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: row.title
                    Accessible.onPressAction: if (enabled) clicked(null)
                    onClicked: view.openResult(row.index)
                }
            }
        }
    }

    DirectoryScrollBar { flickable: myList }

    // The results' section names, from their own file: the list makes them in a context of its own,
    // where a component declared in this file (bound to it) makes nothing. Held by this property,
    // which keeps it from the garbage collector.
    readonly property Component sectionName: Qt.createComponent(Qt.resolvedUrl("../components/rows/SectionNameRow.qml"))

    readonly property var noteHits: Favourites.revision >= 0 ? Favourites.notesMatching(searchField.text) : []

    onCreationComplete: {
        searchField.forceActiveFocus()
        Orlavia.showKeyboard(true)
    }

    // A result opens the screen that shows its record; a phone offers to call it.
    function openResult(index) {
        const target = busca.target(index)
        const kind = target.kind
        if (!kind)
            return
        Orlavia.showKeyboard(false)
        if (kind === "dial") {
            Orlavia.discar(target.dial)
        } else if (kind === "busline") {
            buses.linha = target.data.linha
            if (buses.ready)
                openJourney(buses.linha)
            else
                buses.send()
        } else if (target.data !== undefined)
            Orlavia.push(target.screen, target.data)
        else
            Orlavia.push(target.screen)
    }
}
