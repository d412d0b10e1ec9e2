import QtQuick
import Orlavia

// A list row that opens something: its text in the group `conteudo`, a chevron, a thin rule below.
// The label carries labelName as its objectName (the area lists name it after their field).
Item {
    id: row
    property string text: ""
    property string labelName: "label"
    property int maximumLines: 3  // 0: as many as the text needs
    signal clicked()

    width: ListView.view ? ListView.view.width : 300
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
        width: row.width - x - chevron.width - 26
        AppText {
            objectName: row.labelName
            width: parent.width
            styleName: "listItem"
            text: row.text
            maximumLineCount: row.maximumLines > 0 ? row.maximumLines : 2147483647
            elide: Text.ElideRight
        }
    }
    Image {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        source: Orlavia.asset("assets/img/icons/appbar.chevron.right.png")
        sourceSize.width: 56
        sourceSize.height: 56
        opacity: 0.6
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
        Accessible.role: Accessible.Button
        Accessible.name: row.text
        Accessible.onPressAction: if (enabled) clicked(null)
        onClicked: row.clicked()
    }
}
