pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The bus search: the origin and destination chosen so far and the lines that serve both. It keeps
// nothing of its own: each time it is shown it reads the search from the application object. Opened
// from the offline search, its screen data is the search to show instead ({ linha, origem, destino,
// lines }), the line found marked; the visitor's own search is left as it was until the visitor
// picks an area here.
Screen {
    id: view
    title: qsTrId("ENCONTRAR_LINHAS")
    backgroundColor: Theme.transportBackground

    readonly property bool fromSearch: !!screenData && screenData.origem !== undefined
    readonly property string origem: fromSearch ? screenData.origem : Orlavia.busOrigem
    readonly property string destino: fromSearch ? screenData.destino : Orlavia.busDestino

    onInitialize: init()

    function init() {
        bus_origem.text = origem !== "" ? origem : qsTrId("SELECIONE_SUA_ORIGEM")
        bus_destino.text = destino !== "" ? destino : qsTrId("SELECIONE_SEU_DESTINO")
        const lines = fromSearch ? screenData.lines : Orlavia.busData
        const haveResults = origem !== "" && destino !== "" && !!lines && lines.length > 0
        mx_resultados.visible = haveResults
        results.list = haveResults ? lines : undefined
    }

    function changeLine(id) {
        if (fromSearch) {
            // The visitor's own search takes over from the one the offline search opened.
            Orlavia.pop()
            Orlavia.push("LinhasOnibusTypeSelectionView")
        }
        if (id === 2 && Orlavia.busOrigem === "")
            return
        Orlavia.push("LinhasOnibusViewAll", { id: id })
    }

    BusRecordList { id: results }

    Flickable {
        id: page
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: conteudo.height + 24
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: conteudo
            objectName: "conteudo"
            width: page.width
            topPadding: 16
            spacing: 10

            AppText {
                x: 16
                width: parent.width - 32
                text: qsTrId("ONIBUS_DICA_BUSCA")
                styleName: "caption"
            }
            BusPlaceGroup {
                id: origemGroup
                objectName: "origemGroup"
                x: 16
                width: parent.width - 32
                caption: qsTrId("ORIGEM")
                labelName: "bus_origem"
                chosen: view.origem !== ""
                onClicked: view.changeLine(1)
            }
            BusPlaceGroup {
                id: destinoGroup
                objectName: "destinoGroup"
                x: 16
                width: parent.width - 32
                caption: qsTrId("DESTINO")
                labelName: "bus_destino"
                destination: true
                chosen: view.destino !== ""
                available: view.origem !== ""
                onClicked: view.changeLine(2)
            }
            AppText {
                id: mx_resultados
                objectName: "mx_resultados"
                x: 16
                width: parent.width - 32
                topPadding: 14
                bottomPadding: 2
                visible: false
                text: qsTrId("RESULTADOS").toUpperCase() + " · " + results.count
                styleName: "label"
                color: Theme.accent
                font.bold: true
                font.letterSpacing: 1.2
            }
            ListView {
                id: myList
                objectName: "myList"
                width: parent.width
                height: contentHeight
                interactive: false
                model: results
                delegate: BusLineRow {
                    required property string linha
                    required property string descricao
                    objectName: "row"
                    lineNumber: linha
                    routeText: descricao
                    highlighted: !!view.screenData && view.screenData.linha === linha
                }
            }
        }
    }

    // The two labels the search shows, by the names the screen gives them.
    readonly property Text bus_origem: origemGroup.label
    readonly property Text bus_destino: destinoGroup.label
}
