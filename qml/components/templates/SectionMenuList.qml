pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The list of a section menu: one CustomListItemRenderer row per entry. A tap on a row reports its
// position; a tap on the list below the rows reports -1 (no entry selected).
ListView {
    id: list
    signal rowTapped(int index)

    // A disc drawn behind every icon, for icons too dark to read on the screen's background.
    property color iconBackdrop: "transparent"

    clip: true
    currentIndex: -1
    topMargin: 6
    bottomMargin: 12
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveDuration: 0
    // A new model makes the first row current; a menu shows no selection until a tap.
    onCountChanged: currentIndex = -1

    delegate: CustomListItemRenderer {
        id: row
        required property int index
        required property var modelData
        objectName: "row_" + index
        entry: modelData
        // The selection mark, drawn by the row itself (the list draws no highlight of its own).
        Rectangle {
            objectName: "selection"
            anchors.fill: parent
            z: -2
            color: Theme.accent
            opacity: row.ListView.isCurrentItem ? 0.16 : 0
        }
        onClicked: {
            list.currentIndex = row.index
            list.rowTapped(row.index)
        }

        Rectangle {
            objectName: "iconBackdrop"
            readonly property real iconWidth: row.entry && row.entry.icon ? row.entry.icon.width : 0
            visible: list.iconBackdrop.a > 0 && iconWidth > 0
            z: -1
            width: Math.round(iconWidth * 0.8)
            height: width
            radius: width / 2
            x: 16 + (iconWidth - width) / 2
            anchors.verticalCenter: row.verticalCenter
            color: list.iconBackdrop
        }
    }

    // Below the rows: a tap there selects nothing.
    MouseArea {
        objectName: "blankArea"
        z: -1
        width: list.width
        height: Math.max(list.height, list.contentHeight + list.topMargin + list.bottomMargin)
        y: -list.topMargin
        // not a control: a tap here selects nothing
        Accessible.ignored: true
        onClicked: list.rowTapped(-1)
    }

    // Menu entries of a table of { key, icon } rows: the key's text in the current locale, the icon at
    // size x size; rows without an icon give entries of a name only.
    function entriesOf(table, size) {
        return table.map(function (row) {
            const entry = { name: qsTrId(row.key) }
            if (row.icon)
                entry.icon = { src: row.icon, width: size, height: size }
            return entry
        })
    }

    // A screen's title: the title its screen data carries (a text, or an entry record's name), else the
    // fallback. Screen data that is a screen object (the home screen hands itself over) carries none.
    function titleOf(data, fallback) {
        if (data && typeof data === "object" && data.objectName === undefined) {
            const title = data.title
            if (typeof title === "string" && title.length > 0)
                return title
            if (title && typeof title.name === "string" && title.name.length > 0)
                return title.name
        }
        return fallback
    }
}
