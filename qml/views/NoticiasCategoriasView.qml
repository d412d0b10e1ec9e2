import QtQuick
import Orlavia

// The news categories: two lists of posts, the tournament's categories and the cultural agenda page of
// the tourism site, opened in the browser.
Screen {
    id: view
    title: qsTrId("FIQUE_DE_OLHO")
    destructionPolicy: ScreenBase.Never

    readonly property var table: [
        { slug: "fique-de-olho", key: "FIQUE_DE_OLHO", icon: "../assets/img/icons/appbar.transit.bus.png" },
        { slug: "dicas", key: "DICAS", icon: "../assets/img/icons/appbar.train.png" },
        { slug: "agenda-cultural", key: "AGENDA_CULTURAL", icon: "../assets/img/icons/appbar.calendar.day.png" }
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
        if (!record)
            return
        if (record.slug === "agenda-cultural")
            Orlavia.openURL(Orlavia.setting("tourismSite") + "/programe-se")
        else if (record.slug === "durante-a-copa")
            Orlavia.push("DuranteACopaCategoriasView", record)
        else
            Orlavia.push("NoticiasListView", record)
    }
}
