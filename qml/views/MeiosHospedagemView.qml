import QtQuick
import Orlavia

// Lodging by area of the city.
DirectoryRegionList {
    catalogueFile: "dao/meiosHospedagem.xml"
    groupField: "setor"
    itemScreen: "MeiosHospedagemItemView"
}
