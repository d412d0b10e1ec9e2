import QtQuick
import Orlavia

// A modal confirmation: `message` and two buttons. The first closes with true (commit), the second
// with false; `answered` reports it.
//
// open() lifts it above the whole window (the action bar too), dimmed, with its panel in the middle
// of the item it was made for; until it closes, taps and keys go nowhere else. It closes only by its
// buttons (or close()).
Item {
    id: dialog
    objectName: "ConfirmationDialogSkin"
    property string message: ""
    property bool answer: false
    signal answered(bool commit)

    readonly property bool modal: true
    readonly property bool opened: visible
    readonly property real padding: 22
    readonly property real availableWidth: panel.width - 2 * padding
    readonly property alias background: panel
    readonly property alias contentItem: content

    // The item it was made for (its parent then): the panel stands in the middle of it.
    property Item owner: null
    Component.onCompleted: owner = parent

    visible: false
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    z: 1000
    Accessible.role: Accessible.Dialog
    Accessible.name: message

    function open() {
        if (visible)
            return
        if (owner)
            dialog.parent = topOf(owner) // the window's own content item
        visible = true
        place()
        forceActiveFocus()
    }
    function topOf(item: Item): Item {
        return item.parent ? topOf(item.parent) : item
    }
    function close() {
        visible = false
    }
    function finish(commit) {
        answer = commit
        close()
        answered(commit)
    }

    // The panel's place: the middle of the owner, wherever the dialog's own item is.
    function place() {
        if (!visible || !owner)
            return
        const area = dialog.mapFromItem(owner, 0, 0, owner.width, owner.height)
        panel.x = Math.round(area.x + (area.width - panel.width) / 2)
        panel.y = Math.round(area.y + (area.height - panel.height) / 2)
    }
    onWidthChanged: place()
    onHeightChanged: place()

    Rectangle {
        objectName: "dialogDim"
        anchors.fill: parent
        color: "#66000000"
    }
    // Taps, flicks and the wheel beside the panel reach nothing under it.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: function (wheel) { wheel.accepted = true }
        Accessible.ignored: true
    }
    // Every key stays here but the tab key, which still moves between its buttons.
    function holdKey(event: KeyEvent) {
        event.accepted = event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab
    }
    Keys.onPressed: function (event) { dialog.holdKey(event) }
    Keys.onReleased: function (event) { dialog.holdKey(event) }

    Rectangle {
        id: panel
        width: dialog.owner ? Math.min(dialog.owner.width - 40, 420) : 320
        height: content.implicitHeight + 2 * dialog.padding
        onWidthChanged: dialog.place()
        onHeightChanged: dialog.place()
        color: "#DDDDDD"
        radius: 10

        Column {
            id: content
            x: dialog.padding
            y: dialog.padding
            width: dialog.availableWidth
            spacing: 20
            Text {
                objectName: "message"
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
    }
}
