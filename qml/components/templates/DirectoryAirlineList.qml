import QtQuick
import Orlavia

// The airlines of one file, in file order and in the current language: once laid out it reads the
// file and adds one block per airline to the vertical group `conteudo`, each with its phone lines,
// service hours and web address. A tap on a block dials the airline's main number.
Screen {
    id: view
    preparable: true
    title: screenData && screenData.title ? screenData.title : ""

    property string catalogue: ""  // the file, read as CatalogueRegistry says
    readonly property alias xmlResultData: xmlData.entryList
    // The sizes the blocks' texts read: the style sheet on the stage, its sizes of the moment while
    // got ready off stage (see DirectoryList).
    property var sizes: Orlavia.styles
    onSizesChanged: {
        const blocks = conteudo.children
        for (let b = 0; b < blocks.length; ++b)
            blocks[b].sizes = sizes
    }
    // An airline to show first, scrolled into view and marked (a search result): its position.
    readonly property int highlightedRow: screenData && typeof screenData.highlight === "number"
                                          ? screenData.highlight : -1

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        catalogue: view.catalogue
    }
    // The blocks are built when the records arrive or change: a send that finds the records already
    // shown (a screen got ready off stage, now on the stage) leaves them as they are.
    Connections {
        target: xmlData.records
        function onModelReset() { view.xmlDataResultHandler() }
    }

    Component {
        id: blockComponent
        DirectoryAirlineBlock {}
    }

    // The blocks are the group's only children, one per airline of the current language.
    function xmlDataResultHandler() {
        const built = conteudo.children
        for (let b = built.length - 1; b >= 0; --b) {
            built[b].parent = null
            built[b].destroy()
        }
        const records = xmlData.records
        for (let i = 0; i < records.count; ++i) {
            const record = records.get(i)
            blockComponent.createObject(conteudo, {
                width: Qt.binding(function() { return conteudo.width }),
                sizes: view.sizes,
                discagem: records.text(i, "discagem"),
                lines: Diretorio.linhasCompanhia(record),
                highlighted: i === view.highlightedRow,
                catalogueFile: view.catalogue,
                record: Object.assign({ id: records.item(i).id }, record)
            })
        }
        followHighlight = highlightedRow >= 0
    }

    // The blocks take their heights as they are laid out: the marked one is kept in view until then,
    // or until the visitor scrolls.
    property bool followHighlight: false

    function showHighlighted() {
        const block = conteudo.children[highlightedRow]
        if (block)
            scroller.contentY = Math.max(0, Math.min(conteudo.y + block.y - 12,
                                                     scroller.contentHeight - scroller.height))
    }

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: conteudo.height + 24
        onContentHeightChanged: if (view.followHighlight) view.showHighlighted()
        onMovementStarted: view.followHighlight = false

        Column {
            id: conteudo
            objectName: "conteudo"
            x: 12
            y: 12
            width: scroller.width - 24
            spacing: 12
        }
    }

    DirectoryScrollBar { flickable: scroller }

    onInitialize: sizes = Orlavia.styles
    onCreationComplete: xmlData.send()
    // Got ready off stage while a menu is read: the same reading.
    onPrepared: {
        sizes = Orlavia.styles.frozen()
        xmlData.send()
    }
}
