pragma ComponentBehavior: Bound

import QtQuick
import Orlavia

// The currencies of the converter in file order: a tap makes the row's currency the source (id 1) or
// the target (id 2) and goes back to the converter.
Screen {
    id: view
    title: qsTrId("ESCOLHA_MOEDA")

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        url: "dao/currencies.xml"
        fields: ["titulo"]
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: xmlData.records
        delegate: ChevronRow {
            required property int index
            required property string titulo
            objectName: "row_" + index
            Accessible.role: Accessible.Button
            // the name in the visitor's language; the stored text stays the catalogue's
            Accessible.name: text
            labelName: "titulo"
            text: CurrencyNames.title(titulo)
            maximumLines: 2
            onClicked: view.myListClickHandler(index)
        }
    }

    DirectoryScrollBar { flickable: myList }

    onInitialize: xmlData.send()

    function myListClickHandler(index: int) {
        if (index < 0 || index >= xmlData.records.count)
            return
        const titulo = xmlData.records.text(index, "titulo")
        const id = screenData ? screenData.id : 0
        if (id === 1)
            Orlavia.currencyToConvertFrom = titulo
        else if (id === 2)
            Orlavia.currencyToConvertTo = titulo
        Orlavia.pop()
    }
}
