import QtQuick
import Orlavia

// The favourites' word to the visitor: a short confirmation at the foot of the window after a star
// is tapped, and once, when the saved list could not be read, a note that stays until it is read.
Item {
    id: notice
    objectName: "favouritesNotice"
    // What a bar of the screen shown covers at the window's foot: the notes rise above it.
    property real bottomInset: 0

    Rectangle {
        id: toast
        objectName: "favouritesToast"
        property string text: ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 36 + notice.bottomInset
        width: Math.min(notice.width - 48, toastText.implicitWidth + 40)
        height: toastText.implicitHeight + 20
        radius: height / 2
        color: "#E6222222"
        border.color: Theme.accent
        visible: opacity > 0
        opacity: hideTimer.running ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
        AppText {
            id: toastText
            objectName: "favouritesToastText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, notice.width - 88)
            horizontalAlignment: Text.AlignHCenter
            styleName: "caption"
            text: toast.text
        }
    }

    Timer {
        id: hideTimer
        interval: Orlavia.delay(1600)
    }

    Connections {
        target: Favourites
        function onConfirmation(text) {
            toast.text = text
            hideTimer.restart()
        }
    }

    Rectangle {
        id: problem
        objectName: "favouritesProblem"
        visible: Favourites.problem !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 90 + notice.bottomInset
        width: notice.width - 32
        height: problemColumn.height + 28
        radius: 10
        color: Theme.backgroundDeep
        border.color: Theme.accent
        border.width: 2
        Column {
            id: problemColumn
            x: 16
            y: 14
            width: parent.width - 32
            spacing: 10
            AppText {
                width: parent.width
                text: Favourites.problem
            }
            AppButton {
                objectName: "favouritesProblemOk"
                anchors.right: parent.right
                styleName: "greenButton"
                text: qsTrId("FAVORITOS_OK")
                onClicked: Favourites.acknowledgeProblem()
            }
        }
    }
}
