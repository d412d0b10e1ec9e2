import QtQuick
import Orlavia

// Transport: city bus lines, the executive airport bus, the metro and taxis.
SectionMenu {
    id: view
    defaultTitle: qsTrId("TRANSPORTES")
    backgroundColor: Theme.transportBackground
    readonly property string assetsPath: "../assets/img/icons"
    table: [
        { key: "LINHAS_ONIBUS", icon: assetsPath + "/appbar.transit.bus.png", target: "LinhasOnibusView" },
        { key: "ONIBUS_EXECUTIVO", icon: assetsPath + "/appbar.transit.executive.bus.png",
          target: "OnibusExecutivoView" },
        { key: "METRO", icon: assetsPath + "/appbar.train.png", target: "MetroView" },
        { key: "TAXIS", icon: assetsPath + "/appbar.transit.car.png", target: "TaxiView" }
    ]
}
