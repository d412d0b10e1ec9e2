import QtQuick
import Orlavia

// The itineraries and venues of one themed route, in the current language: ordered by name, except the
// leisure route, which keeps the order of its file.
Screen {
    id: view
    title: screenData && screenData.sectionTitle ? screenData.sectionTitle : qsTrId("ROTEIROS")

    property var xmlResultData: []
    readonly property string unsortedFile: "dao/roteiroDiversao.xml"

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        onResult: function (result) { view.xmlDataResultHandler(result) }
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        bottomMargin: 12
        model: view.xmlResultData
        delegate: ChevronRow {
            objectName: "row_" + index
            text: modelData.titulo || ""
            onClicked: view.openItem(index)
        }
    }

    onInitialize: {
        if (screenData && screenData.xmlFile) {
            xmlData.url = screenData.xmlFile
            xmlData.send()
        }
    }

    function xmlDataResultHandler(result) {
        if (!result || !result.items)
            return
        const records = Orlavia.localise(result.items.item)
        if (screenData.xmlFile !== unsortedFile)
            Orlavia.ordemAlfabetica(records, "titulo")
        xmlResultData = records
    }

    function openItem(index) {
        if (index < 0 || index >= xmlResultData.length)
            return
        Orlavia.push("RoteirosItemView", xmlResultData[index])
    }
}
