import QtQuick
import Orlavia

// Lodging by area of the city.
DirectoryRegionList {
    catalogue: "dao/meiosHospedagem.xml"
    groupField: "setor"
    itemScreen: "MeiosHospedagemItemView"
}
