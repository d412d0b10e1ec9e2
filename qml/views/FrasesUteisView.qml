pragma ComponentBehavior: Bound

import QtQuick
import Orlavia

// Useful phrases in the visitor's language, or in English or Spanish as chosen on the toggle, in file
// order. A tap plays the Portuguese recording and opens the popup with the Portuguese phrase and its
// pronunciation for the app's language; a tap on the popup plays it again once it has ended.
Screen {
    id: view
    title: screenData && screenData.title ? screenData.title : qsTrId("FRASES_UTEIS")
    backgroundColor: Theme.phrasebookBackground

    property string _language: ""
    property string _sound: playback.sound
    readonly property bool isPlaying: playback.isPlaying
    property var toggleEntries: []

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        catalogue: "dao/frasesUteis.xml"
        locale: view._language
        fields: ["frase", "audio"]
        // A phrase a search led to opens with its recording once the list is there.
        onLoaded: {
            const phrase = view.searchedPhrase
            view.searchedPhrase = -1
            if (phrase >= 0)
                view.playSound(phrase)
        }
    }
    property int searchedPhrase: -1

    PhrasePlayback { id: playback }

    Connections {
        target: Orlavia
        function onSoundFinished() { playback.finished() }
    }

    Row {
        id: toggleMenu
        objectName: "toggleMenu"
        x: Theme.margin
        y: Theme.margin
        width: view.width - 2 * Theme.margin
        height: 44
        Repeater {
            model: view.toggleEntries
            delegate: Rectangle {
                id: entry
                required property var modelData
                required property int index
                readonly property bool chosen: view._language === modelData.locale
                objectName: "bt_" + modelData.locale
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Accessible.onPressAction: view.changeLanguage(entry.index)
                Accessible.checked: chosen
                width: toggleMenu.width / Math.max(1, view.toggleEntries.length)
                height: toggleMenu.height
                radius: 6
                color: chosen ? Theme.green : "#2B313D"
                border.color: chosen ? Theme.green : "#5A6272"
                AppText {
                    anchors.centerIn: parent
                    styleName: "button"
                    text: entry.modelData.label
                    color: Theme.white
                    font.bold: entry.chosen
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: view.changeLanguage(entry.index)
                }
            }
        }
    }

    AppText {
        id: hint
        x: Theme.margin + 4
        anchors.top: toggleMenu.bottom
        anchors.topMargin: 10
        width: view.width - 2 * Theme.margin - 8
        styleName: "caption"
        color: "#C9CFDA"
        text: qsTrId("FRASES_DICA")
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.top: hint.bottom
        anchors.topMargin: 6
        anchors.bottom: parent.bottom
        width: view.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: xmlData.records
        delegate: Item {
            id: row
            required property int index
            required property string frase
            objectName: "row_" + index
            Accessible.role: Accessible.Button
            Accessible.name: frase
            Accessible.onPressAction: rowArea.clicked(null)
            width: myList.width
            height: Math.max(56, label.height + 26)
            Rectangle {
                anchors.fill: parent
                color: rowArea.pressed ? "#22FFFFFF" : "transparent"
            }
            AppText {
                id: label
                objectName: "frase"
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - 40 - speaker.width
                styleName: "listItem"
                text: row.frase
            }
            Image {
                id: speaker
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                sourceSize.width: 52
                sourceSize.height: 52
                opacity: 0.55
                source: Orlavia.asset("assets/img/icons/appbar.speaker.png")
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
                id: rowArea
                anchors.fill: parent
                onClicked: view.playSound(row.index)
            }
        }
    }

    DirectoryScrollBar { flickable: myList }

    // The popup lies on the stage above the whole app, action bar included, while it is open; it is
    // made on opening and removed with all its parts on closing.
    property PhrasePopup popup: null
    Component {
        id: popupComponent
        PhrasePopup {
            z: 10
            stageWidth: Orlavia.stage ? Orlavia.stage.width : 0
            stageHeight: Orlavia.stage ? Orlavia.stage.height : 0
            onPanelTapped: view.executeSound(view._sound)
            onCloseTapped: view.closePopup()
        }
    }

    onCreationComplete: {
        if (screenData && typeof screenData.phrase === "number")
            searchedPhrase = screenData.phrase
        prepare()
    }
    Component.onDestruction: if (popup) closePopup()

    function prepare() {
        toggleEntries = [
            { locale: "en_US", label: qsTrId("BOTAO_INGLES") },
            { locale: "es_ES", label: qsTrId("BOTAO_ESPANHOL") }
        ]
        if (_language === "")
            _language = Orlavia.locale
        xmlData.send()
    }

    function changeLanguage(index: int) {
        if (index < 0 || index >= toggleEntries.length)
            return
        _language = toggleEntries[index].locale
        prepare()
    }

    function playSound(index: int) {
        if (xmlData.records.count === 0 || index < 0 || index >= xmlData.records.count)
            return
        executeSound(xmlData.records.text(index, "audio"))
        // the Portuguese phrase, and the pronunciation written for the app's language
        const item = xmlData.records.item(index)
        openPopup(textOf(item, "pt_BR", "frase"), textOf(item, Orlavia.locale, "fonetica"),
                  { id: view.idOf(item), frase: textOf(item, Orlavia.locale, "frase") })
    }

    function executeSound(path: string) {
        if (playback.start(path))
            Orlavia.playSound(path)
    }

    function openPopup(phrase: string, pronunciation: string, record: var) {
        if (popup)
            return
        popup = popupComponent.createObject(Orlavia.stage, { phrase: phrase, pronunciation: pronunciation,
                                                             record: record })
    }

    function closePopup() {
        if (popup) {
            popup.visible = false
            popup.destroy()
            popup = null
        }
        Orlavia.stopSound()
        playback.stop()
    }

    function textOf(item: var, locale: string, field: string): string {
        const record = item ? item[locale] : undefined
        return record && typeof record[field] === "string" ? record[field] : ""
    }

    // The file's own id of an entry, for its favourite star.
    function idOf(entry: var): string {
        return entry && entry.id !== undefined ? String(entry.id) : ""
    }
}
