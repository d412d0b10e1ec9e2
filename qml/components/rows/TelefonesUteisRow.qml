import QtQuick
import Orlavia

// A useful phone: the phone icon, the service's name and its numbers as shown in the file.
Item {
    id: row
    property string servico: ""
    property string telefone: ""
    property var record: null  // for its favourite star
    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: servico + ", " + telefone
    Accessible.onPressAction: area.clicked(null)
    width: ListView.view ? ListView.view.width : 300
    height: Math.max(72, texts.height + 28)

    Rectangle {
        anchors.fill: parent
        color: area.pressed ? "#33FFFFFF" : "transparent"
    }

    Rectangle {
        id: badge
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        radius: 22
        color: Theme.accent
        Image {
            anchors.centerIn: parent
            width: 28
            height: 28
            sourceSize.width: 56
            sourceSize.height: 56
            source: Orlavia.asset("assets/img/icons/light/appbar.phone.png")
        }
    }

    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 14
        anchors.right: star.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        AppText {
            objectName: "servico"
            width: parent.width
            styleName: "titulo"
            text: row.servico
        }
        AppText {
            objectName: "phoneNumber"
            width: parent.width
            styleName: "label"
            color: Theme.accent
            text: row.telefone
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        x: 16
        width: row.width - 16
        height: 1
        color: Theme.white
        opacity: 0.12
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: row.tapped()
    }

    // Above the row's own tap area.
    FavouriteStar {
        id: star
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        file: "dao/telefonesUteis.xml"
        record: row.record
    }
}
