import QtQuick
import Orlavia

// Domestic airlines.
DirectoryAirlineList {
    catalogue: "dao/companhiasAereasNacionais.xml"
}
