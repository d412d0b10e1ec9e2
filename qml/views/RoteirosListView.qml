pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The itineraries and venues of one themed route, in the current language: ordered by name, except the
// leisure route, which keeps the order of its file (see CatalogueRegistry).
Screen {
    id: view
    title: screenData && screenData.sectionTitle ? screenData.sectionTitle : qsTrId("ROTEIROS")

    readonly property alias xmlResultData: xmlData.recordList

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        fields: ["titulo"]
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        bottomMargin: 12
        model: xmlData.records
        delegate: ChevronRow {
            required property string titulo
            required property int index
            objectName: "row_" + index
            text: titulo
            onClicked: view.openItem(index)
        }
    }

    onInitialize: {
        if (screenData && screenData.xmlFile) {
            xmlData.catalogue = screenData.xmlFile
            xmlData.send()
        }
    }

    function openItem(index) {
        if (index < 0 || index >= xmlData.records.count)
            return
        Orlavia.push("RoteirosItemView", xmlData.records.get(index))
    }
}
