pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The records of one area, handed over by the area screen as `result` (its records, a model) and
// `region`: once laid out it keeps, in the order received, the records whose groupField is exactly
// the region, and lists them as cards (see DirectoryLine for the field table). It reads no file and
// converts no record ahead.
Screen {
    id: view
    title: screenData && screenData.region !== undefined ? String(screenData.region) : ""

    property string groupField: ""
    property string catalogueFile: ""
    property var fields: []
    readonly property CatalogueRecords records: areaRecords
    readonly property alias xmlResultData: areaRecords.list
    readonly property int highlightedRow: screenData && typeof screenData.highlight === "number"
                                          ? screenData.highlight : -1

    CatalogueRecords { id: areaRecords }

    ListView {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: view.records
        delegate: DirectoryRow {
            fields: view.fields
            catalogueFile: view.catalogueFile
            highlighted: index === view.highlightedRow
            records: view.records
        }
        bottomMargin: 12
    }

    DirectoryScrollBar { flickable: myList }

    onCreationComplete: {
        const data = screenData || {}
        areaRecords.selectArea(data.result || null, groupField,
                               data.region === undefined ? "" : String(data.region))
        if (highlightedRow >= 0)
            myList.positionViewAtIndex(highlightedRow, ListView.Center)
    }
}
