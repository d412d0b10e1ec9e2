import QtQuick
import Orlavia

// The first screen: the visitor picks one of the three languages.
Screen {
    id: view
    title: "Languages View"
    actionBarVisible: false

    // Decoded behind the splash.
    CoverPicture {
        objectName: "background"
        anchors.fill: parent
        file: "assets/img/background.jpg"
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#00000000" }
            GradientStop { position: 1; color: "#B0200001" }
        }
    }

    Column {
        id: logoGroup
        objectName: "logoGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(24, (buttons.y - height) / 2)
        // Never past the scale its picture is rasterised at.
        readonly property real fit: Math.min(Theme.logoFit(view.width, view.height), (buttons.y - 48) / 612,
                                             (view.width - 80) / 434)
        width: 434 * fit
        height: 612 * fit
        LogoPicture {
            id: logoLusca
            objectName: "LanguagesView_logoLusca"
            width: 434 * logoGroup.fit
            height: 612 * logoGroup.fit
        }
    }

    Column {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.max(32, view.height * 0.07)
        width: Math.min(view.width - 64, 380)
        spacing: 14

        // The request in the three languages on one line where it fits, else one language a line:
        // never a phrase broken in two.
        Text {
            id: chooseTitle
            objectName: "chooseTitle"
            readonly property var phrases: ["ESCOLHA SEU IDIOMA", "CHOOSE YOUR LANGUAGE", "ELIJA SU IDIOMA"]
            readonly property string oneLine: phrases.join(" · ")
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.pixelSize: Orlavia.styles.label
            font.letterSpacing: 1.5
            lineHeight: 1.2
            text: oneLineMetrics.advanceWidth <= width ? oneLine : phrases.join("\n")
            wrapMode: Text.WordWrap
            opacity: 0.85
            TextMetrics {
                id: oneLineMetrics
                font: chooseTitle.font
                text: chooseTitle.oneLine
            }
        }
        AppButton {
            id: bt_portuguese
            objectName: "bt_portuguese"
            width: parent.width
            height: 54
            styleName: "redButton"
            text: "Português"
            onClicked: view.changeView(objectName)
        }
        AppButton {
            id: bt_english
            objectName: "bt_english"
            width: parent.width
            height: 54
            styleName: "redButton"
            text: "English"
            onClicked: view.changeView(objectName)
        }
        AppButton {
            id: bt_spanish
            objectName: "bt_spanish"
            width: parent.width
            height: 54
            styleName: "redButton"
            text: "Español"
            onClicked: view.changeView(objectName)
        }
    }

    function changeView(buttonId) {
        const code = buttonId === "bt_portuguese" ? "pt_BR" : buttonId === "bt_english" ? "en_US" : "es_ES"
        Orlavia.setLocale(code)
        Orlavia.push("HomeView")
    }
}
