import QtQuick
import Orlavia

// The areas of a directory grouped by one field (lodging by `setor`, car rental by `bairro`): when
// set up it reads its file, sorts the records by that field and lists each distinct value once; a
// tap on an area opens itemScreen with all the records and the area. It stays alive while the area's
// screen is shown, so going back shows the same list without reading the file again.
Screen {
    id: view
    title: screenData && screenData.title ? screenData.title : ""
    destructionPolicy: "never"

    property string catalogueFile: ""
    property string groupField: ""
    property string itemScreen: ""

    property var xmlResultData: []
    property var arrRegion: []

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        url: view.catalogueFile
        onLoaded: view.xmlDataResultHandler()
    }

    // The decoded document stays on the C++ side; only the records come over to script.
    function xmlDataResultHandler() {
        const records = Diretorio.registrosDe(xmlData)
        if (records.length === 0)
            return  // missing, empty or broken file: no areas
        Orlavia.ordemAlfabetica(records, groupField)
        xmlResultData = records
        arrRegion = Diretorio.regioes(xmlResultData, groupField)
        myList.model = arrRegion
    }

    function openRegion(region) {
        Orlavia.push(itemScreen, { result: xmlResultData, region: region })
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        anchors.topMargin: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        delegate: ChevronRow {
            required property var modelData
            readonly property string region: modelData
            objectName: "row"
            text: region
            labelName: view.groupField
            maximumLines: 0
            onClicked: view.openRegion(region)
        }
    }

    DirectoryScrollBar { flickable: myList }

    onInitialize: xmlData.send()
}
