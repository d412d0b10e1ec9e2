import QtQuick
import Orlavia

// The phrase popup, drawn on the stage in device pixels: the backdrop, the white panel with the
// Portuguese phrase, the sound square and the pronunciation, and the close circle on the panel's top
// right corner. A tap on the panel plays the recording again; the backdrop and the circle close it.
Item {
    id: popup
    objectName: "phrasePopup"
    property string phrase: ""
    property string pronunciation: ""
    property real stageWidth: 0
    property real stageHeight: 0
    property var record: null  // for its favourite star
    signal panelTapped()
    signal closeTapped()

    width: stageWidth
    height: stageHeight

    PhrasePopupLayout {
        id: layout
        stageWidth: popup.stageWidth
        stageHeight: popup.stageHeight
        phraseHeight: phraseText.height
        pronunciationHeight: fonetica.height
        hasPronunciation: popup.pronunciation !== ""
    }

    component PopupText: Text {
        font.family: "sans-serif"
        font.pixelSize: 26
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }

    Rectangle {
        id: backdrop
        objectName: "backdrop"
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("SAIR")
        Accessible.onPressAction: popup.closeTapped()
        x: layout.backdrop.x
        y: layout.backdrop.y
        width: layout.backdrop.width
        height: layout.backdrop.height
        color: "#000000"
        opacity: 0.4
        MouseArea {
            anchors.fill: parent
            onClicked: popup.closeTapped()
        }
    }

    Rectangle {
        id: panel
        objectName: "panel"
        Accessible.role: Accessible.Button
        Accessible.name: popup.phrase
        Accessible.onPressAction: popup.panelTapped()
        x: layout.panel.x
        y: layout.panel.y
        width: layout.panel.width
        height: layout.panel.height
        color: "#FFFFFF"
        MouseArea {
            anchors.fill: parent
            onClicked: popup.panelTapped()
        }

        // Drawn in stage pixels like the rest of the panel.
        FavouriteStar {
            id: star
            objectName: "favouriteStar"
            x: 8
            y: 8
            width: 88
            height: 88
            glyphSize: 60
            file: "dao/frasesUteis.xml"
            record: popup.record
        }

        PopupText {
            id: phraseText
            objectName: "phrase"
            x: layout.phrase.x
            y: layout.phrase.y
            width: 0.6 * popup.stageWidth - 60 // as layout.phrase.width, without a loop through its height
            color: "#1E222B"
            font.bold: true
            text: popup.phrase
        }

        Rectangle {
            id: soundSquare
            objectName: "soundSquare"
            x: layout.soundSquare.x
            y: layout.soundSquare.y
            width: layout.soundSquare.width
            height: layout.soundSquare.height
            color: "#00AF9B"
            Image {
                anchors.centerIn: parent
                width: 56
                height: 56
                sourceSize.width: 56
                sourceSize.height: 56
                source: Orlavia.asset("assets/img/icons/appbar.speaker.png")
            }
        }

        PopupText {
            id: fonetica
            objectName: "pronunciation"
            x: layout.pronunciation.x
            y: popup.pronunciation !== "" ? layout.pronunciation.y : 0
            width: 0.6 * popup.stageWidth - 60
            visible: popup.pronunciation !== ""
            color: "#5A6272"
            font.italic: true
            text: popup.pronunciation
        }
    }

    Rectangle {
        id: closeBttn
        objectName: "closeBttn"
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("SAIR")
        Accessible.onPressAction: popup.closeTapped()
        x: layout.closeCircle.x
        y: layout.closeCircle.y
        width: layout.closeCircle.width
        height: layout.closeCircle.height
        radius: width / 2
        color: "#A10113"
        Image {
            objectName: "closeIcon"
            x: layout.closeIcon.x
            y: layout.closeIcon.y
            source: Orlavia.asset("assets/img/icons/appbar.close.png")
        }
        MouseArea {
            anchors.fill: parent
            onClicked: popup.closeTapped()
        }
    }
}
