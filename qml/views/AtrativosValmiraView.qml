pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The city's attractions, in the current language, ordered by name, each with its distance once the
// visitor's position is known. The list stays alive under the detail page, so the visitor comes back
// to the same place in it.
Screen {
    id: view
    title: qsTrId("ATRATIVOS_VALMIRA")
    destructionPolicy: ScreenBase.Never

    readonly property alias xmlResultData: xmlData.recordList

    // Each attraction's record of the current language carries its id and map link along.
    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        catalogue: "dao/atrativosValmira.xml"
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
        xmlData.send()
        watch.source = Orlavia.createLocationSource(view)
    }

    function openItem(index) {
        if (index < 0 || index >= xmlData.records.count)
            return
        Orlavia.push("AtrativosValmiraItemView", { item: xmlData.records.get(index) })
    }
}
