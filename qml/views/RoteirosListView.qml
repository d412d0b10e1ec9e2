pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The itineraries and venues of one themed route, in the current language: ordered by name, except the
// leisure route, which keeps the order of its file (see CatalogueRegistry). A venue shows its distance
// once the visitor's position is known.
Screen {
    id: view
    title: screenData && screenData.sectionTitle ? screenData.sectionTitle : qsTrId("ROTEIROS")

    readonly property alias xmlResultData: xmlData.recordList

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        fields: ["titulo", "mapa"]
    }

    // Watched while the list is on show and the app in the foreground.
    LocationWatch {
        id: watch
        objectName: "watch"
        shown: Orlavia.stack ? Orlavia.stack.currentItem === view : true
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
            id: row
            required property string titulo
            required property string mapa
            required property int index
            objectName: "row_" + index
            text: titulo
            detail: distance.text
            onClicked: view.openItem(index)
            LinkDistance { id: distance; link: row.mapa; watch: watch; locale: Orlavia.locale }
        }
    }

    onInitialize: {
        if (screenData && screenData.xmlFile) {
            xmlData.catalogue = screenData.xmlFile
            xmlData.carry = ["mapa"] // the venues' map links sit beside their languages
            xmlData.send()
        }
        watch.source = Orlavia.createLocationSource(view)
    }

    function openItem(index) {
        if (index < 0 || index >= xmlData.records.count)
            return
        Orlavia.push("RoteirosItemView", xmlData.records.get(index))
    }
}
