import QtQuick
import Orlavia

// International airlines.
DirectoryAirlineList {
    catalogue: "dao/companhiasAereasInternacionais.xml"
}
