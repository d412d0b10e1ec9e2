import QtQuick
import Orlavia

// Domestic airlines.
DirectoryAirlineList {
    catalogueFile: "dao/companhiasAereasNacionais.xml"
}
