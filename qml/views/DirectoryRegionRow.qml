import QtQuick
import Orlavia

// An area row: the area's text, named after the grouping field, and a chevron that says it opens.
Item {
    id: row
    objectName: "row"
    property string region: ""
    property string labelName: "regiao"
    signal clicked()

    width: ListView.view ? ListView.view.width : 0
    height: Math.max(60, conteudo.height + 28)

    Rectangle {
        anchors.fill: parent
        color: area.pressed ? "#33FFFFFF" : "transparent"
    }

    Column {
        id: conteudo
        objectName: "conteudo"
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - x - chevron.width - 32
        AppText {
            objectName: row.labelName
            width: parent.width
            styleName: "listItem"
            text: row.region
        }
    }

    Image {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        opacity: 0.7
        source: Orlavia.asset("assets/img/icons/appbar.chevron.right.png")
        sourceSize.width: 56
        sourceSize.height: 56
    }

    Rectangle {
        anchors.bottom: parent.bottom
        x: 20
        width: row.width - 20
        height: 1
        color: "#FFFFFF"
        opacity: 0.12
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: row.clicked()
    }
}
