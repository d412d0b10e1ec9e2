pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// "Near me": every place with a position, nearest first from the visitor's position, with filters by
// kind. The order follows the visitor's walk at most every few seconds and never while the list is
// being scrolled; a row opens the place's page. Without a position the list is in name order under a
// line that says why (locating, denied, outside the city).
Screen {
    id: view
    title: qsTrId("PERTO_DE_MIM")

    PlaceList {
        id: places
        objectName: "places"
        packageRoot: Orlavia.packagePath("")
        locale: Orlavia.locale
        holdOrder: list.moving || list.dragging
    }

    LocationWatch {
        id: watch
        objectName: "watch"
        shown: Orlavia.stack ? Orlavia.stack.currentItem === view : true
        onPositionChanged: places.setFix(latitude, longitude)
    }

    readonly property var filters: [
        { name: "filter_all", text: qsTrId("FILTRO_TODOS"), kinds: 15 },
        { name: "filter_attractions", text: qsTrId("FILTRO_ATRATIVOS"), kinds: 1 },
        { name: "filter_routes", text: qsTrId("FILTRO_ROTEIROS"), kinds: 2 },
        { name: "filter_centres", text: qsTrId("FILTRO_CATS"), kinds: 4 },
        { name: "filter_tour", text: qsTrId("FILTRO_VISITA"), kinds: 8 }
    ]

    Item {
        id: top
        width: parent.width
        height: 56
        Flickable {
            anchors.left: parent.left
            anchors.right: mapButton.left
            anchors.rightMargin: 6
            height: parent.height
            contentWidth: chips.width + 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Row {
                id: chips
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Repeater {
                    model: view.filters
                    delegate: FilterChip {
                        required property var modelData
                        objectName: modelData.name
                        text: modelData.text
                        chosen: places.kinds === modelData.kinds
                        onClicked: places.kinds = modelData.kinds
                    }
                }
            }
        }
        MapButton {
            id: mapButton
            objectName: "bt_mapa"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 42
            height: 42
            text: qsTrId("MAPA")
            fill: Theme.backgroundDeep
            edge: Theme.accent
            picture: Orlavia.asset("assets/img/icons/appbar.map.png")
            onClicked: {
                const data = watch.status === LocationWatch.Fixed
                           ? { latitude: watch.latitude, longitude: watch.longitude } : {}
                Orlavia.push("MapaCidadeView", data)
            }
        }
    }

    Rectangle {
        id: state
        objectName: "locationState"
        anchors.top: top.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        anchors.topMargin: 0
        visible: stateText.text !== ""
        height: visible ? stateText.implicitHeight + 18 : 0
        radius: 8
        color: Theme.card
        border.color: Theme.cardBorder
        AppText {
            id: stateText
            objectName: "locationStateText"
            anchors.verticalCenter: parent.verticalCenter
            x: 14
            width: parent.width - 28
            styleName: "caption"
            wrapMode: Text.WordWrap
            text: watch.status === LocationWatch.Denied ? qsTrId("PERTO_NEGADO")
                : watch.status === LocationWatch.Outside ? qsTrId("PERTO_FORA_DA_CIDADE")
                : watch.status === LocationWatch.Fixed ? "" : qsTrId("LOCALIZANDO")
        }
    }

    ListView {
        id: list
        objectName: "myList"
        anchors.top: state.visible ? state.bottom : top.bottom
        anchors.topMargin: state.visible ? 8 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        bottomMargin: 12
        model: places
        delegate: Item {
            id: row
            required property int index
            required property string name
            required property string district
            required property string section
            required property int kind
            required property string distanceText
            required property int number
            objectName: "row_" + index
            width: ListView.view.width
            height: Math.max(64, texts.height + 24)
            Rectangle {
                anchors.fill: parent
                color: rowsArea.pressedRow === row.index ? "#33FFFFFF" : "transparent"
            }
            PlaceKindBadge {
                id: badge
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                kind: row.kind
                number: row.number
            }
            Column {
                id: texts
                anchors.left: badge.right
                anchors.leftMargin: 14
                anchors.right: distance.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText {
                    objectName: "name"
                    width: parent.width
                    styleName: "listItem"
                    text: row.name
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    wrapMode: Text.WordWrap
                }
                AppText {
                    width: parent.width
                    styleName: "caption"
                    color: Theme.textSecondary
                    text: row.section !== "" && row.district !== "" ? row.section + " · " + row.district
                                                                         : row.section + row.district
                    visible: text !== ""
                    elide: Text.ElideRight
                }
            }
            AppText {
                id: distance
                objectName: "distance"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                styleName: "label"
                color: Theme.accent
                font.bold: true
                text: row.distanceText
            }
            Rectangle {
                anchors.bottom: parent.bottom
                x: 64
                width: row.width - 64
                height: 1
                color: "#FFFFFF"
                opacity: 0.12
            }
            // A screen reader opens the row itself; a finger's tap is the list's.
            Accessible.role: Accessible.Button
            Accessible.name: row.distanceText !== "" ? row.name + ", " + row.distanceText : row.name
            Accessible.onPressAction: view.openPlace(row.index)
        }
        // One tap area for all the rows: the row under the finger opens.
        MouseArea {
            id: rowsArea
            objectName: "rowsArea"
            parent: list.contentItem
            // the part of the content on show
            width: list.width
            height: list.height
            y: list.contentY
            z: -1
            property int pressedRow: pressed ? list.indexAt(mouseX, mouseY + y) : -1
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("PERTO_DE_MIM")
            onClicked: function (mouse) { view.openPlace(list.indexAt(mouse.x, mouse.y + y)) }
        }
    }

    onInitialize: watch.source = Orlavia.createLocationSource(view)

    function openPlace(index) {
        if (index < 0)
            return
        const target = places.target(index)
        if (target.screen)
            Orlavia.push(target.screen, target.data)
    }
}
