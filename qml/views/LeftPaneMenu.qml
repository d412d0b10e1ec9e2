pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window as Win
import Orlavia

// The home screen's side menu: home, city guide, help for tourists, and the search of the whole guide.
Rectangle {
    id: menu
    property Item parentView
    signal closeRequested()  // the home screen slides its content back
    property string home: qsTrId("MENU_INICIO")
    property string guiaCidade: qsTrId("GUIA_CIDADE")
    property string ajudaTuristas: qsTrId("AJUDA_TURISTAS")
    property string busca: qsTrId("BUSCA")
    property string pertoDeMim: qsTrId("PERTO_DE_MIM")
    property string atualizarConteudo: qsTrId("ATUALIZAR_CONTEUDO")
    property string favoritos: qsTrId("FAVORITOS")
    color: "#1E0001"

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.accent
        opacity: 0.5
    }

    Column {
        id: header
        width: parent.width
        topPadding: 28
        bottomPadding: 18
        spacing: 6
        LogoPicture {
            objectName: "menuLogo"
            readonly property real fit: Math.min(0.2, Theme.logoFit(Win.Window.width, Win.Window.height))
            anchors.horizontalCenter: parent.horizontalCenter
            width: 434 * fit
            height: 612 * fit
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Valmira"
            color: Theme.accent
            font.pixelSize: Orlavia.styles.heading
            font.bold: true
        }
    }

    ListView {
        id: list
        objectName: "list"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        currentIndex: -1
        interactive: false
        model: [
            { name: menu.home, icon: "assets/img/icons/appbar.list.png" },
            { name: menu.guiaCidade, icon: "assets/img/icons/icone_atrativos.png" },
            { name: menu.ajudaTuristas, icon: "assets/img/icons/appbar.information.circle.png" },
            { name: menu.busca, icon: "assets/img/icons/appbar.magnify.png" },
            { name: menu.pertoDeMim, icon: "assets/img/icons/appbar.location.round.png" },
            { name: menu.atualizarConteudo, icon: "assets/img/icons/appbar.calendar.day.png" },
            { name: menu.favoritos, icon: "assets/img/icons/appbar.star.png" }
        ]
        // Below the entries: a tap there selects none, and closes the menu all the same.
        MouseArea {
            objectName: "blankArea"
            z: -1
            width: list.width
            height: Math.max(list.height, list.contentHeight)
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("ACESSO_FECHAR_MENU")
            Accessible.onPressAction: if (enabled) clicked(null)
            onClicked: {
                list.currentIndex = -1
                menu.menuClick(-1)
            }
        }
        delegate: Item {
            id: entry
            required property int index
            required property var modelData
            objectName: "menuEntry_" + index
            width: ListView.view.width
            height: 58
            Rectangle {
                anchors.fill: parent
                color: entryArea.pressed ? "#5A0A0C" : "transparent"
            }
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 14
                Image {
                    width: 28
                    height: 28
                    source: Orlavia.asset(entry.modelData.icon)
                    sourceSize.width: 64
                    sourceSize.height: 64
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: entry.modelData.name
                    color: Theme.text
                    font.pixelSize: Orlavia.styles.listItem
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            MouseArea {
                id: entryArea
                anchors.fill: parent
                Accessible.role: Accessible.Button
                Accessible.name: entry.modelData.name
                Accessible.onPressAction: if (enabled) clicked(null)
                onClicked: {
                    entry.ListView.view.currentIndex = entry.index
                    menu.menuClick(entry.index)
                }
            }
        }
    }

    // Below the entries: the content the visitor has, and an update's progress and result.
    ContentUpdateStatus {
        objectName: "contentUpdateStatus"
        y: list.y + list.contentHeight
        width: parent.width
    }

    function menuClick(index) {
        if (index === 1)
            Orlavia.push("GuiaCidadeView", parentView)
        else if (index === 2)
            Orlavia.push("AjudaTuristasView", parentView)
        else if (index === 3)
            Orlavia.push("BuscaView")
        else if (index === 4)
            Orlavia.push("PertoDeMimView")
        else if (index === 5) {
            Orlavia.updates.checkNow() // the menu stays open: progress and result show below
            return
        } else if (index === 6)
            Orlavia.push("FavoritosView")
        closeRequested()
    }
}
