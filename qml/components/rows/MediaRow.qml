import QtQuick
import Orlavia

// A row of the online lists (news posts, videos): a 100 x 60 picture at the left when the row has
// one, then its title on at most two lines, centred vertically in the rest of the row.
Item {
    id: row
    objectName: "row"
    // The model's roles: the row's picture ("" for none) and its title.
    required property int index
    required property string thumbnail
    required property string title
    // Videos mark their pictures as something to play.
    property bool playable: false
    signal clicked()

    width: ListView.view ? ListView.view.width : 0
    height: Theme.thumbnailHeight + 20

    // A row never stands blank: an item without a title is named as such.
    readonly property string shownTitle: row.title.trim() !== "" ? row.title : qsTrId("SEM_TITULO")

    Accessible.role: Accessible.Button
    Accessible.name: row.shownTitle
    Accessible.onPressAction: area.clicked(null)

    Rectangle {
        anchors.fill: parent
        color: area.pressed ? "#33FFFFFF" : "transparent"
    }

    Rectangle {
        id: frame
        objectName: "thumbnailFrame"
        visible: row.thumbnail !== ""
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? Theme.thumbnailWidth : 0
        height: Theme.thumbnailHeight
        radius: 4
        color: Theme.backgroundDeep
        clip: true

        Image {
            id: picture
            objectName: "thumbnail"
            anchors.fill: parent
            source: row.thumbnail
            asynchronous: true
            smooth: true
            cache: true
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: Theme.thumbnailWidth * 2
            sourceSize.height: Theme.thumbnailHeight * 2
        }
        Rectangle {
            visible: row.playable && picture.status === Image.Ready
            anchors.centerIn: parent
            width: 28
            height: 28
            radius: 14
            color: "#99000000"
            border.color: Theme.white
            border.width: 1
            Text {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 1
                text: "\u25B6"
                color: Theme.white
                font.pixelSize: 12
            }
        }
    }

    Item {
        id: textBox
        anchors.left: frame.visible ? frame.right : parent.left
        anchors.leftMargin: frame.visible ? 12 : 16
        anchors.right: parent.right
        anchors.rightMargin: 16
        height: parent.height

        AppText {
            id: label
            objectName: "title"
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            text: row.shownTitle
            styleName: "listItem"
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: parent.right
        height: 1
        color: Theme.white
        opacity: 0.12
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: row.clicked()
    }
}
