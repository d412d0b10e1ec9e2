import QtQuick
import Orlavia

// The city's attractions, in the current language, ordered by name. The list stays alive under the
// detail page, so the visitor comes back to the same place in it.
Screen {
    id: view
    title: qsTrId("ATRATIVOS_VALMIRA")
    destructionPolicy: "never"

    property var xmlResultData: []

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        url: "dao/atrativosValmira.xml"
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

    onInitialize: xmlData.send()

    function xmlDataResultHandler(result) {
        if (!result || !result.items)
            return
        // Each attraction's record of the current language carries its id and map link along.
        const records = Orlavia.localise(result.items.item, ["id", "mapa"])
        Orlavia.ordemAlfabetica(records, "titulo")
        xmlResultData = records
    }

    function openItem(index) {
        if (index < 0 || index >= xmlResultData.length)
            return
        Orlavia.push("AtrativosValmiraItemView", { item: xmlResultData[index] })
    }
}
