pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The bus regions, in the order the regions catalogue gives; a tap opens the region's lines.
Screen {
    id: view
    title: qsTrId("LINHAS_POR_REGIAO")
    backgroundColor: Theme.transportBackground

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        url: "dao/linhasOnibusAreas.xml"
        entry: "area"
        fields: ["name"]
    }

    onInitialize: xmlData.send()

    function myListClickHandler(index) {
        if (index < 0 || index >= xmlData.records.count)
            return
        Orlavia.push("LinhasOnibusSubItemView", { areaName: xmlData.records.text(index, "name") })
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        anchors.topMargin: 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: xmlData.records
        delegate: ChevronRow {
            required property string name
            required property int index
            objectName: "row_" + index
            text: name
            labelName: "name"
            maximumLines: 0
            Accessible.role: Accessible.ListItem
            Accessible.name: name
            onClicked: view.myListClickHandler(index)
        }
    }

    DirectoryScrollBar { flickable: myList }
}
