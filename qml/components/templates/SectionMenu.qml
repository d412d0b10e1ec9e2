import QtQuick
import Orlavia

// A section menu: a fixed table of entries ({key, icon, target}), built when the screen is set up,
// each caption the text of its key in the current language. A tap pushes the entry's screen with the
// screen data that dataKind names; an entry with `noData: true` pushes its screen without any.
Screen {
    id: menu
    title: myList.titleOf(screenData, defaultTitle)

    property string defaultTitle: ""
    property var table: []
    property int iconSize: 48
    property string entryIcon: ""          // one icon for every entry instead of the table's
    property alias iconBackdrop: myList.iconBackdrop
    // "indexTitle": {index, title: caption}; "title": {title: caption}; "index": {index};
    // "entry": {index, title: the entry record}
    property string dataKind: "indexTitle"
    property var itemList: []

    SectionMenuList {
        id: myList
        objectName: "myList"
        anchors.fill: parent
        onRowTapped: function (index) { menu.menuClick(index) }
    }

    onInitialize: initData()

    // While the visitor reads a menu that asks for it, the screens of its entries are got ready one
    // by one (their code compiled, a directory's file read), so that a tap opens them at once. Only
    // for entries that open plain pages and directories: creating a screen off stage costs little
    // there, and nothing else.
    property bool prepareEntries: false
    property int preparedEntries: 0
    Timer {
        id: preparation
        interval: 16
        repeat: true
        onTriggered: {
            if (menu.preparedEntries >= menu.table.length || !Orlavia.stack) {
                stop()
                return
            }
            const index = menu.preparedEntries++
            Orlavia.stack.prepare(menu.targetOf(index), menu.screenDataFor(index))
        }
    }
    onCreationComplete: if (prepareEntries) preparation.start()

    function initData() {
        const rows = entryIcon === "" ? table
                   : table.map(function (row) { return { key: row.key, icon: menu.entryIcon } })
        itemList = myList.entriesOf(rows, iconSize)
        myList.model = itemList
    }

    function targetOf(index) {
        return index >= 0 && index < table.length ? table[index].target : ""
    }

    function screenDataFor(index) {
        if (index < 0 || index >= itemList.length || table[index].noData)
            return undefined
        switch (dataKind) {
        case "title": return { title: itemList[index].name }
        case "index": return { index: index }
        case "entry": return { index: index, title: itemList[index] }
        default: return { index: index, title: itemList[index].name }
        }
    }

    // Whatever the index: a tap beside the entries selects nothing and opens nothing.
    function menuClick(index) {
        if (index < 0 || index >= itemList.length)
            return
        const data = screenDataFor(index)
        if (data === undefined)
            Orlavia.push(targetOf(index))
        else
            Orlavia.push(targetOf(index), data)
    }
}
