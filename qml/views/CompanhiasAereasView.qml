import QtQuick
import Orlavia

// International airlines.
DirectoryAirlineList {
    catalogueFile: "dao/companhiasAereasInternacionais.xml"
}
