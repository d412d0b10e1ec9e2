pragma ComponentBehavior: Bound

import QtQuick
import Orlavia

// The tourist service centres in file order, the same in every language; each row's map link opens
// the centre on the general web map. Shown again after the map, the screen takes the map's web view
// off the stage.
Screen {
    id: view
    title: screenData && screenData.title ? screenData.title : qsTrId("CATS")
    // A centre to show first, scrolled into view and marked (a search result): its position.
    readonly property int highlightedRow: screenData && typeof screenData.highlight === "number"
                                          ? screenData.highlight : -1

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        catalogue: "dao/cats.xml"
        fields: ["endereco", "horario", "mapa"]
        onLoaded: {
            if (view.highlightedRow >= 0)
                myList.positionViewAtIndex(view.highlightedRow, ListView.Center)
        }
    }

    AppText {
        id: label
        objectName: "label"
        x: Theme.margin + 4
        width: view.width - 2 * Theme.margin - 8
        topPadding: 14
        bottomPadding: 2
        styleName: "caption"
        text: qsTrId("CATS_ROTULO")
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.top: label.bottom
        anchors.bottom: parent.bottom
        width: view.width
        bottomMargin: Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: xmlData.records
        delegate: CATsRow {
            required property int index
            required endereco
            required horario
            required mapa
            objectName: "row_" + index
            highlighted: index === view.highlightedRow
            onMapTapped: {
                const screen = Orlavia.currentView as CATs
                if (screen)
                    screen.openUrl(mapa)
            }
        }
    }

    DirectoryScrollBar { flickable: myList }

    onCreationComplete: prepare()

    function prepare() {
        if (Orlavia.mapaView)
            Orlavia.disposeWebView("mapaView")
        Orlavia.currentView = view
        xmlData.send()
    }

    function openUrl(mapa: string) {
        Orlavia.push("MapaWebView", { title: qsTrId("CATS"), map: mapa })
    }
}
