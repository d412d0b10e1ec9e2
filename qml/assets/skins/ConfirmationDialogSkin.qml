import QtQuick
import QtQuick.Controls
import Orlavia

// A modal confirmation: `message` and two buttons. The first closes with true (commit), the second
// with false; `answered` reports it.
Popup {
    id: dialog
    objectName: "ConfirmationDialogSkin"
    property string message: ""
    property bool answer: false
    signal answered(bool commit)

    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 22
    width: parent ? Math.min(parent.width - 40, 420) : 320
    anchors.centerIn: parent
    background: Rectangle {
        color: "#DDDDDD"
        radius: 10
    }
    Overlay.modal: Rectangle { color: "#66000000" }

    contentItem: Column {
        spacing: 20
        Text {
            objectName: "message"
            // the popup's inner width, not the column's: the column takes its width from its children
            width: dialog.availableWidth
            text: dialog.message
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.transportBackground
            font.pixelSize: Orlavia.styles.heading
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            AppButton {
                objectName: "bt_confirm"
                styleName: "greenButton"
                text: qsTrId("CONFIRMAR")
                width: 130
                height: 46
                onClicked: dialog.finish(true)
            }
            AppButton {
                objectName: "bt_cancel"
                styleName: "redButton"
                text: qsTrId("CANCELAR")
                width: 130
                height: 46
                onClicked: dialog.finish(false)
            }
        }
    }

    function finish(commit) {
        answer = commit
        close()
        answered(commit)
    }
}
