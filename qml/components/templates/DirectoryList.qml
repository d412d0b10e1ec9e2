pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The screen of a plain directory: once laid out it reads its catalogue file and lists its records
// (of the current locale's section, or each record's localised child, where the file is localised),
// sorted by sortField unless it is empty, one card per record. The screens set the file, the sort
// field and the row's field table; a screen with rows of its own sets rowDelegate.
Screen {
    id: view
    preparable: true
    title: screenData && screenData.title ? screenData.title : ""

    property string catalogue: ""           // the file, read as CatalogueRegistry says
    property var fields: []                 // the row's lines, see DirectoryLine
    property Component rowDelegate: defaultRow
    // The file's records, and for a localised file their localised form, as plain lists when read.
    readonly property alias xmlResultData: xmlData.entryList
    readonly property alias arr: xmlData.recordList
    // The sizes the rows' texts read: the style sheet on the stage; while got ready off stage, its
    // sizes of that moment, so that a font button's tap lays out no rows that no one sees. On the
    // stage (initialize) the rows follow the sheet again.
    property var sizes: Orlavia.styles
    // A record to show first, scrolled into view and marked (a search result): its position.
    readonly property int highlightedRow: screenData && typeof screenData.highlight === "number"
                                          ? screenData.highlight : -1

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        catalogue: view.catalogue
        onLoaded: {
            if (view.highlightedRow >= 0)
                myList.positionViewAtIndex(view.highlightedRow, ListView.Center)
            // Off stage nothing lays the list out: its first rows are made now.
            if (!view.Window.window)
                myList.forceLayout()
        }
    }

    Component {
        id: defaultRow
        DirectoryRow {
            fields: view.fields
            catalogueFile: view.catalogue
            highlighted: index === view.highlightedRow
            records: xmlData.records
            sizes: view.sizes
        }
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 400
        model: xmlData.records
        delegate: view.rowDelegate
        bottomMargin: 12
    }

    DirectoryScrollBar { flickable: myList }

    onInitialize: sizes = Orlavia.styles
    onCreationComplete: xmlData.send()
    // Got ready off stage while a menu is read: the same reading, and the first rows made.
    onPrepared: {
        sizes = Orlavia.styles.frozen()
        xmlData.send()
    }
}
