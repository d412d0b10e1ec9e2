import QtQuick
import Orlavia

// The bus section: lines by region, or a search by origin and destination. It stays alive while
// those screens are shown, so going back finds it as it was.
SectionMenu {
    id: view
    defaultTitle: qsTrId("LINHAS_ONIBUS")
    backgroundColor: Theme.transportBackground
    destructionPolicy: ScreenBase.Never
    iconSize: 40
    readonly property string assetsPath: "../assets/img/icons"
    table: [
        { key: "LINHAS_POR_REGIAO", icon: assetsPath + "/appbar.map.png", target: "LinhasOnibusItemView",
          noData: true },
        { key: "ENCONTRAR_LINHAS", icon: assetsPath + "/appbar.map.gps.png",
          target: "LinhasOnibusTypeSelectionView", noData: true }
    ]
}
