pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The city's attractions, in the current language, ordered by name. The list stays alive under the
// detail page, so the visitor comes back to the same place in it.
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

    onInitialize: xmlData.send()

    function openItem(index) {
        if (index < 0 || index >= xmlData.records.count)
            return
        Orlavia.push("AtrativosValmiraItemView", { item: xmlData.records.get(index) })
    }
}
