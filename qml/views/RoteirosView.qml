pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The ten themed routes; a theme opens the list of its itineraries and venues.
Screen {
    id: view
    title: qsTrId("ROTEIROS")

    readonly property var themes: [
        { key: "ROTEIRO_ARQUITETONICO", file: "dao/roteiroArquitetonico.xml" },
        { key: "ROTEIRO_ARTE", file: "dao/roteiroArte.xml" },
        { key: "ROTEIRO_CIVICO", file: "dao/roteiroCivico.xml" },
        { key: "ROTEIRO_DIVERSAO", file: "dao/roteiroDiversao.xml" },
        { key: "ROTEIRO_ECOLOGICO", file: "dao/roteiroEcologico.xml" },
        { key: "ROTEIRO_ESPORTE", file: "dao/roteiroEsporte.xml" },
        { key: "ROTEIRO_GASTRONOMICO", file: "dao/roteiroGastronomico.xml" },
        // The legal route's file is named for justice.
        { key: "ROTEIRO_LEGAL", file: "dao/roteiroJuridico.xml" },
        { key: "ROTEIRO_RELIGIOSO", file: "dao/roteiroReligioso.xml" },
        { key: "ROTEIRO_RURAL", file: "dao/roteiroRural.xml" }
    ]

    ListView {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        bottomMargin: 12
        model: []
        delegate: ChevronRow {
            required property int index
            required property string modelData
            objectName: "row_" + index
            text: modelData
            onClicked: view.openTheme(index)
        }
    }

    onInitialize: myList.model = themes.map(function (theme) { return qsTrId(theme.key) })

    function openTheme(index) {
        if (index < 0 || index >= themes.length)
            return
        Orlavia.push("RoteirosListView", { sectionTitle: myList.model[index], xmlFile: themes[index].file })
    }
}
