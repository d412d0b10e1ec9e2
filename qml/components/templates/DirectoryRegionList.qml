pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The areas of a directory grouped by one field (lodging by `setor`, car rental by `bairro`): when
// set up it reads its file, sorted by that field, and lists each distinct value once; a tap on an
// area opens itemScreen with all the records and the area. It stays alive while the area's screen
// is shown, so going back shows the same list without reading the file again.
Screen {
    id: view
    title: screenData && screenData.title ? screenData.title : ""
    destructionPolicy: ScreenBase.Never

    property string catalogue: ""  // the file, read as CatalogueRegistry says
    property string groupField: ""
    property string itemScreen: ""

    readonly property alias xmlResultData: xmlData.recordList
    readonly property var arrRegion: xmlData.status === CatalogueRequest.Ready ? xmlData.records.areas : []

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        catalogue: view.catalogue
        groupField: view.groupField
    }

    function openRegion(region) {
        Orlavia.push(itemScreen, { result: xmlData.records, region: region })
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        anchors.topMargin: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: view.arrRegion
        delegate: ChevronRow {
            required property string modelData
            objectName: "row"
            text: modelData
            labelName: view.groupField
            maximumLines: 6
            onClicked: view.openRegion(modelData)
        }
    }

    DirectoryScrollBar { flickable: myList }

    onInitialize: xmlData.send()
}
