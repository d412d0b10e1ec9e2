import QtQuick
import Orlavia

// Car rental firms by district.
DirectoryRegionList {
    catalogueFile: "dao/aluguelCarros.xml"
    groupField: "bairro"
    itemScreen: "AluguelDeCarrosItemView"
}
