pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The visitor's favourites, grouped by kind in the order they arranged them: the handle drags a row
// within its group, a swipe or the cross removes it (with undo for a while), the line below the name
// is the visitor's note, and a tap opens the place as the search does. While the visitor's position
// is known each place with a position shows how far it is. "Share my list" hands the whole list over
// as text.
Screen {
    id: view
    title: qsTrId("FAVORITOS")
    // Opaque, in the app's own colour (the same look as the background behind it): the software
    // renderer, finding the screen covered by one node, spends far less working out what the first
    // frame of a screen of many rows must paint.
    backgroundColor: Orlavia.backgroundColor

    footerInset: undoBar.height // kept clear by the app's notices

    // The row removed last, named in the undo bar until it goes.
    property string removedName: ""

    LocationWatch {
        id: watch
        objectName: "watch"
        shown: view.current
        onPositionChanged: view.followFix()
        onStatusChanged: view.followFix()
    }

    function followFix() {
        if (watch.status === LocationWatch.Fixed)
            Favourites.setFix(watch.latitude, watch.longitude)
        else
            Favourites.clearFix()
    }

    // Names, addresses and phones as the files have them now (a content update may have come),
    // once the screen shows: it may have been made ahead, while the home screen showed.
    readonly property bool current: Orlavia.stack ? Orlavia.stack.currentItem === view : true
    onCurrentChanged: if (current) Favourites.refresh()
    onInitialize: {
        watch.source = Orlavia.createLocationSource(view)
        if (current)
            Favourites.refresh()
    }
    Component.onDestruction: Favourites.clearFix()

    AppButton {
        id: shareButton
        objectName: "shareList"
        x: Theme.margin
        y: Theme.margin
        width: view.width - 2 * Theme.margin
        height: visible ? 48 : 0
        visible: Favourites.count > 0
        styleName: "greenButton"
        text: qsTrId("FAVORITOS_COMPARTILHAR")
        onClicked: Favourites.share()
    }

    FavouriteParts { id: parts }

    // Made only while the list is empty.
    Loader {
        id: emptyState
        objectName: "emptyState"
        visible: Favourites.loaded && Favourites.count === 0
        active: visible
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -view.height / 10
        width: view.width - 6 * Theme.margin
        sourceComponent: parts.emptyState
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.top: shareButton.bottom
        anchors.topMargin: shareButton.visible ? 8 : 0
        anchors.bottom: undoBar.top
        width: view.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        bottomMargin: 12
        model: Favourites
        // Each kind's rows under the kind's name.
        section.property: "section"
        section.delegate: parts.header
        delegate: FavouriteRow {
            onOpenRequested: {
                // Not inside the row's handler: what it opens replaces this screen.
                openLater.row = Favourites.rowOf(file, key)
                openLater.start()
            }
            onRemoveRequested: view.remove(Favourites.rowOf(file, key), name)
            onMoveRequested: function (to) { Favourites.move(Favourites.rowOf(file, key), to) }
        }
    }

    DirectoryScrollBar { flickable: myList }

    Rectangle {
        id: undoBar
        objectName: "undoBar"
        readonly property bool shown: Favourites.canUndo && undoTimer.running
        anchors.bottom: parent.bottom
        width: view.width
        height: shown ? 60 : 0
        visible: shown
        color: Theme.backgroundDeep
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.accent
            opacity: 0.5
        }
        // The bar's text and button are made while it shows.
        Loader {
            anchors.fill: parent
            active: undoBar.shown
            sourceComponent: parts.undoContent
            onLoaded: {
                item.removedName = Qt.binding(function () { return view.removedName })
                item.undoRequested.connect(function () {
                    undoTimer.stop()
                    Favourites.undo()
                })
            }
        }
    }
    Timer {
        id: undoTimer
        interval: Orlavia.delay(6000)
    }
    Timer {
        id: openLater
        property int row: -1
        interval: 0
        onTriggered: Favourites.open(row)
    }

    function remove(index: int, name: string) {
        removedName = name
        Favourites.remove(index)
        undoTimer.restart()
    }
}
