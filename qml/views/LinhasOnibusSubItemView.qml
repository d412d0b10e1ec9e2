pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The bus lines of one region (screen data areaName), in the order the regions catalogue lists them,
// repeats included. A region the catalogue does not name shows an empty list.
Screen {
    id: view
    readonly property string areaName: screenData && screenData.areaName !== undefined
                                       ? String(screenData.areaName) : ""
    title: qsTrId("LINHAS_POR_REGIAO")
    backgroundColor: Theme.transportBackground

    BusCatalogue {
        id: xmlData
        objectName: "xmlData"
        url: "dao/linhasOnibusAreas.xml"
        onLoaded: view.loadXML()
    }

    onInitialize: xmlData.send()

    function loadXML() { xmlData.showRegion(areaName) }

    AppText {
        id: heading
        objectName: "heading"
        width: parent.width
        leftPadding: 16
        rightPadding: 16
        topPadding: 16
        bottomPadding: 6
        text: view.areaName
        styleName: "label"
        color: Theme.accent
        font.bold: true
        font.letterSpacing: 1.2
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: xmlData.records
        delegate: BusLineRow {
            required property string linha
            required property string descricao
            required property int index
            objectName: "row_" + index
            lineNumber: linha
            routeText: descricao
        }
    }

    DirectoryScrollBar { flickable: myList }
}
