import QtQuick
import QtQuick.Window
import Orlavia

// The application frame: the action bar above the screen stack, and the stage layer above both,
// sized in device pixels, for what is drawn "on the stage" (call overlay, popups, web views).
Item {
    id: root
    objectName: "appRoot"

    readonly property alias stack: stack
    readonly property alias application: application
    readonly property alias actionBar: actionBar
    readonly property alias stage: stage
    readonly property var currentScreen: stack.currentItem

    // The application's whole content: what the home screen's side menu slides away.
    Rectangle {
        id: application
        objectName: "application"
        width: root.width
        height: root.height
        color: Orlavia.backgroundColor

        CustomActionBarSkin {
            id: actionBar
            objectName: "actionBar"
            width: parent.width
            visible: !root.currentScreen || root.currentScreen.actionBarVisible !== false
            title: root.currentScreen && root.currentScreen.title !== undefined ? root.currentScreen.title : ""
            navigation: root.currentScreen && root.currentScreen.navigationContent === "menu" ? "menu" : "back"
            onBackClicked: Orlavia.backButton()
            onMenuClicked: if (root.currentScreen) root.currentScreen.toggleMenu()
            onLanguageClicked: Orlavia.loadLanguageView()
            onDecreaseFontClicked: Orlavia.adjustFontSize(-1)
            onIncreaseFontClicked: Orlavia.adjustFontSize(1)
            z: 2
        }

        ScreenStack {
            id: stack
            objectName: "screenStack"
            x: 0
            y: actionBar.visible ? actionBar.height : 0
            width: parent.width
            height: parent.height - y
            clip: false
        }
    }

    FavouritesNotice {
        anchors.fill: parent
        z: 50
        // A screen with a bar at its foot (the favourites' undo bar) says how high it is.
        bottomInset: {
            const shown = stack.currentItem as ScreenBase
            return shown ? shown.footerInset : 0
        }
    }

    Item {
        id: stage
        objectName: "stage"
        readonly property real ratio: Orlavia.densityRatio
        width: root.width * ratio
        height: root.height * ratio
        scale: 1 / ratio
        transformOrigin: Item.TopLeft
        z: 100

        // The call confirmation, while a number waits for it.
        Loader {
            id: callOverlayLoader
            active: Orlavia.calling
            sourceComponent: CallOverlay {
                number: Orlavia.pendingCall
                stageWidth: Orlavia.stage ? Orlavia.stage.width : 0
                stageHeight: Orlavia.stage ? Orlavia.stage.height : 0
            }
            onLoaded: Orlavia.callOverlay = item
        }
    }

    // The device's back key (Escape on the desktop) does what the back icon does, disposing the same
    // web views; an open call overlay closes first. On the first screen the key is left to the system.
    // A control that took the focus (a tapped button) goes with its screen, and the keys with it:
    // when the focus is lost, or stays on a screen that is no longer on top, it comes back here.
    focus: true
    function reclaimFocus() {
        const window = root.Window.window
        const focused = window ? window.activeFocusItem : null
        if (!focused || focused === window.contentItem) {
            root.forceActiveFocus()
            return
        }
        let onTop = false, onStack = false
        for (let p = focused; p; p = p.parent) {
            if (p === stack.currentItem)
                onTop = true
            if (p === stack)
                onStack = true
        }
        if (onStack && !onTop)
            root.forceActiveFocus()
    }
    Connections {
        target: stack
        function onCurrentItemChanged() { root.reclaimFocus() }
    }
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() { root.reclaimFocus() }
    }
    Keys.onReleased: function (event) {
        if (!Orlavia.isBackKey(event.key))
            return
        if (Orlavia.callOverlay) {
            Orlavia.closePopup()
            event.accepted = true
        } else if (stack.depth > 1) {
            Orlavia.backButton()
            event.accepted = true
        }
    }

    Component.onCompleted: {
        Orlavia.stack = stack
        Orlavia.stage = stage
        // The window's width, in application units: the content item may not be laid out yet.
        Orlavia.init(root.Window.window ? root.Window.window.width : root.width)
        stack.push("LanguagesView")
    }
}
