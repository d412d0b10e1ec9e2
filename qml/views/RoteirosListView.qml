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
        const records = localised(result.items.item)
        if (screenData.xmlFile !== unsortedFile)
            Orlavia.ordemAlfabetica(records, "titulo")
        xmlResultData = records
    }

    // The records of the current language: each item's child named by the locale; items without one
    // are left out. A single item is a list of one. (Orlavia.localise receives a script array as one
    // value and cannot walk it.)
    function localised(items) {
        const list = items === undefined || items === null ? [] : Array.isArray(items) ? items : [items]
        const records = []
        for (const item of list) {
            const child = item ? item[Orlavia.locale] : undefined
            if (child && typeof child === "object")
                records.push(child)
        }
        return records
    }

    function openItem(index) {
        if (index < 0 || index >= xmlResultData.length)
            return
        Orlavia.push("RoteirosItemView", xmlResultData[index])
    }
}
