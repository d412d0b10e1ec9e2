import QtQuick
import Orlavia

// Air taxi operators in file order, in the current language; each phone line dials its own number.
DirectoryList {
    catalogueFile: "dao/taxiAereo.xml"
    localisedRecords: true
    rowDelegate: Component {
        TaxiAereoRow {}
    }
}
