import QtQuick
import Orlavia

// Car rental firms by district.
DirectoryRegionList {
    catalogue: "dao/aluguelCarros.xml"
    groupField: "bairro"
    itemScreen: "AluguelDeCarrosItemView"
}
