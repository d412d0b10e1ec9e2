pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window as Win
import Orlavia

// The home screen's tile grid, a screen used as a part of the home screen (its action bar hidden).
Item {
    id: view
    property Item parentView
    readonly property bool actionBarVisible: false
    readonly property string assetsPath: "assets/img/icons/"

    // The language screen's picture, at the same size.
    CoverPicture {
        objectName: "background"
        anchors.fill: parent
        file: "assets/img/background.jpg"
    }

    Item {
        id: content_container
        objectName: "content_container"
        anchors.fill: parent

        Column {
            id: luscaLogo
            objectName: "luscaLogo"
            readonly property real room: navButtons.y - 24
            // Full size (434 x 612) where there is room above the tiles; smaller, in proportion, where not,
            // and never larger than the language screen shows it (the scale its picture is made at).
            readonly property real fit: Math.max(0.1, Math.min(Theme.logoFit(Win.Window.width, Win.Window.height),
                                                               room / 612, (view.width - 120) / 434))
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(12, (navButtons.y - height) / 2)
            LogoPicture {
                objectName: "ContentView_logoLusca"
                width: 434 * luscaLogo.fit
                height: 612 * luscaLogo.fit
            }
        }

        // Taps between the tiles select no tile.
        MouseArea {
            anchors.fill: navButtons
            // not a control: between the tiles
            Accessible.ignored: true
            onClicked: view.changeView(-1)
        }

        GridView {
            id: navButtons
            objectName: "navButtons"
            readonly property real columnWidth: tlNavButtons.columnWidth
            x: 20 - tlNavButtons.gap / 2
            width: cellWidth * 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20 - tlNavButtons.gap / 2
            // The rows' height from the tile count, known at once, so the tiles stand still from the
            // first frame on.
            readonly property real rowsHeight: Math.ceil(count / 2) * cellHeight
            height: Math.min(rowsHeight, parent.height - 40)
            interactive: rowsHeight > height
            cellWidth: tlNavButtons.columnWidth + tlNavButtons.gap
            cellHeight: tlNavButtons.rowHeight + tlNavButtons.gap
            currentIndex: -1
            highlightFollowsCurrentItem: false
            delegate: Item {
                id: cell
                required property int index
                required property var modelData
                width: navButtons.cellWidth
                height: navButtons.cellHeight
                HomeCustomItemRenderer {
                    objectName: "tile_" + cell.index
                    x: tlNavButtons.gap / 2
                    y: tlNavButtons.gap / 2
                    width: tlNavButtons.columnWidth
                    height: tlNavButtons.rowHeight
                    entry: cell.modelData
                    onClicked: {
                        navButtons.currentIndex = cell.index
                        view.changeView(cell.index)
                    }
                }
            }
        }

        // The tile layout: two columns within the width less 50 units of margins and gap.
        QtObject {
            id: tlNavButtons
            objectName: "tlNavButtons"
            property real columnWidth: 0
            readonly property real gap: 10
            readonly property real rowHeight: Math.max(120, Math.min(190, columnWidth * 0.82))
        }
    }

    function init() {
        const assetsPath = view.assetsPath
        // Columns first, so the tiles are laid out once, in their places.
        tlNavButtons.columnWidth = ((parentView ? parentView.width : width) - 50) / 2
        navButtons.model = [
            { icon: assetsPath + "icone_guia.png", title: qsTrId("GUIA_CIDADE") },
            { icon: assetsPath + "icone_ajuda.png", title: qsTrId("AJUDA_TURISTAS") },
            { icon: assetsPath + "icone_noticias.png", title: qsTrId("FIQUE_DE_OLHO") },
            { icon: assetsPath + "icone_fotos.png", title: qsTrId("FOTOS_VIDEOS") }
        ]
    }

    // Index of the selected tile: 0 to 2 as listed, 3 and anything else (no selection) photos and videos.
    function targetOf(index) {
        switch (index) {
        case 0: return "GuiaCidadeView"
        case 1: return "AjudaTuristasView"
        case 2: return "NoticiasCategoriasView"
        default: return "FotosVideosListView"
        }
    }

    function changeView(index) {
        Orlavia.push(targetOf(index), parentView)
    }

    Connections {
        target: view.parentView
        function onCreationComplete() { view.init() }
    }
}
