import QtQuick
import Orlavia

// The tournament's news categories; each opens its list of posts.
Screen {
    id: view
    title: screenData && typeof screenData.name === "string" ? screenData.name : qsTrId("FIQUE_DE_OLHO")
    destructionPolicy: ScreenBase.Never

    readonly property var table: [
        { slug: "durante-a-copa", key: "MONUMENTOS", icon: "../assets/img/icons/appbar.transit.bus.png" },
        { slug: "transito-e-mobilidade", key: "TRANSITO_E_MOBILIDADE", icon: "../assets/img/icons/appbar.train.png" },
        { slug: "hospitais-credenciados", key: "HOSPITAIS_CREDENCIADOS", icon: "../assets/img/icons/appbar.train.png" },
        { slug: "fifa-fanfest", key: "FIFA_FANFEST", icon: "../assets/img/icons/appbar.calendar.day.png" },
        { slug: "cat", key: "CAT", icon: "../assets/img/icons/appbar.calendar.day.png" }
    ]

    NewsCategoryList {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        onRowTapped: function (index) { view.myList_clickHandler(index) }
    }

    onInitialize: myList.load(table)

    function myList_clickHandler(index) {
        const record = myList.categoryAt(index)
        if (record)
            Orlavia.push("NoticiasListView", record)
    }
}
