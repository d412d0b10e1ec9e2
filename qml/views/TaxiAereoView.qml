pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// Air taxi operators in file order, in the current language; each phone line dials its own number.
DirectoryList {
    id: view
    catalogue: "dao/taxiAereo.xml"
    rowDelegate: Component {
        TaxiAereoRow {
            highlighted: index === view.highlightedRow
            catalogueFile: view.catalogue
            sizes: view.sizes
        }
    }
}
