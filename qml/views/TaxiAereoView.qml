pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// Air taxi operators in file order, in the current language; each phone line dials its own number.
DirectoryList {
    id: view
    catalogueFile: "dao/taxiAereo.xml"
    localisedRecords: true
    rowDelegate: Component {
        TaxiAereoRow {
            highlighted: index === view.highlightedRow
            catalogueFile: view.catalogueFile
        }
    }
}
