import QtQuick
import Orlavia

// A bus line: its number in a gold badge beside its route. The number is shown as written ("0.110",
// "102.1"); a tap does nothing. The line a search led to is marked.
Item {
    id: row
    property string lineNumber: ""
    property string routeText: ""
    property bool highlighted: false

    Rectangle {
        anchors.fill: parent
        visible: row.highlighted
        color: Theme.accent
        opacity: 0.16
    }

    width: ListView.view ? ListView.view.width : 300
    height: Math.max(60, route.height + 26)

    Rectangle {
        id: badge
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(76, number.implicitWidth + 20)
        height: number.implicitHeight + 10
        radius: height / 2
        color: Theme.accent

        AppText {
            id: number
            objectName: "linha"
            anchors.centerIn: parent
            text: row.lineNumber
            styleName: "label"
            font.bold: true
            color: Theme.transportBackground
            wrapMode: Text.NoWrap
        }
    }
    AppText {
        id: route
        objectName: "descricao"
        anchors.left: badge.right
        anchors.leftMargin: 14
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: row.routeText
        styleName: "body"
    }
    Rectangle {
        anchors.bottom: parent.bottom
        x: 16
        width: row.width - 16
        height: 1
        color: Theme.white
        opacity: 0.10
    }
}
