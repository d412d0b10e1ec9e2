pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The bus area picker: the areas an origin can be (screen data id 1) or the areas that share a line
// with the chosen origin (id 2). A tap makes the choice on the application object and goes back to
// the search. The catalogue is read again on every opening.
Screen {
    id: view
    readonly property int pickId: screenData && screenData.id === 1 ? 1 : 2
    title: pickId === 1 ? qsTrId("SELECIONE_SUA_ORIGEM") : qsTrId("SELECIONE_SEU_DESTINO")
    backgroundColor: Theme.transportBackground

    BusCatalogue {
        id: xmlData
        objectName: "xmlData"
        url: "dao/linhasOnibusBusca.xml"
        onLoaded: view.loadXML()
    }

    onInitialize: xmlData.send()

    function loadXML() {
        if (pickId === 1)
            processOrigem()
        else
            processDestino()
    }

    function processOrigem() { xmlData.processOrigem() }
    function processDestino() { xmlData.processDestino(Orlavia.busOrigem) }
    function saveSelectedData(destino) {
        Orlavia.busData = xmlData.saveSelectedData(Orlavia.busOrigem, destino)
    }

    function myListClickHandler(index) {
        if (index < 0 || index >= xmlData.records.count)
            return
        const area = xmlData.records.text(index, "area")
        if (pickId === 1) {
            Orlavia.busOrigem = area
            Orlavia.busDestino = ""
            Orlavia.busData = undefined
        } else {
            saveSelectedData(area)
            Orlavia.busDestino = area
        }
        Orlavia.pop()
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        anchors.topMargin: 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: xmlData.records
        delegate: BusAreaRow {
            required property string area
            required property int index
            objectName: "row_" + index
            text: area
            checked: area === (view.pickId === 1 ? Orlavia.busOrigem : Orlavia.busDestino)
            onClicked: view.myListClickHandler(index)
        }
    }

    DirectoryScrollBar { flickable: myList }
}
