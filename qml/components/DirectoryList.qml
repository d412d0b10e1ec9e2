import QtQuick
import Orlavia

// The screen of a plain directory: once laid out it reads its catalogue file, takes the records
// (of the current locale's section, or each record's localised child, where the file is localised),
// sorts them by sortField unless it is empty, and lists them, one card per record. The screens set
// the file, the sort field and the row's field table; a screen with rows of its own sets rowDelegate.
Screen {
    id: view
    title: screenData && screenData.title ? screenData.title : ""

    property string catalogueFile: ""
    property string sortField: ""
    property bool localisedSections: false  // the root holds one item list per locale code
    property bool localisedRecords: false   // every item holds one child per locale code
    property var fields: []                 // the row's lines, see DirectoryLine
    property Component rowDelegate: defaultRow

    property var xmlResultData: []
    property var arr: []                    // the localised records of a localised file, as listed

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        url: view.catalogueFile
        onLoaded: view.xmlDataResultHandler()
    }

    // The decoded document stays on the C++ side; only the records come over to script.
    function xmlDataResultHandler() {
        // Sorted by ordemAlfabetica's order on the C++ side, before several hundred records reach script.
        const records = Diretorio.registrosDe(xmlData, localisedSections ? Orlavia.locale : "", sortField)
        if (records.length === 0)
            return  // missing, empty or broken file: the list stays empty
        xmlResultData = records
        if (localisedRecords) {
            arr = Diretorio.localizar(records, Orlavia.locale)
            myList.model = arr
        } else {
            myList.model = xmlResultData
        }
    }

    Component {
        id: defaultRow
        DirectoryRow {
            required property var modelData
            record: modelData
            fields: view.fields
        }
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 400
        delegate: view.rowDelegate
        footer: Item { width: 1; height: 12 }
    }

    DirectoryScrollBar { flickable: myList }

    onCreationComplete: xmlData.send()
}
