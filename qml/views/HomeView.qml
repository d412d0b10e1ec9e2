import QtQuick
import QtQuick.Window as Win
import Orlavia

// The home screen: four tiles and a slide-out side menu that the action bar's menu icon toggles.
Screen {
    id: view
    title: qsTrId("BEM_VINDO")
    navigationContent: "menu"
    onCreationComplete: Orlavia.updates.homeShown() // the content has started; the daily check may run

    readonly property real menuWidth: Math.min(300, Math.round(width * 0.72))
    readonly property Item applicationItem: Orlavia.stack ? Orlavia.stack.parent : null
    readonly property var shownIn: Win.Window.window

    ContentView {
        id: content_view
        objectName: "content_view"
        anchors.fill: parent
        parentView: view
    }

    // A round button in the corner, over the picture, moving nothing.
    component CornerButton: TapButton {
        id: corner
        required property string iconFile
        width: 52
        height: 52
        Accessible.role: Accessible.Button
        Accessible.onPressAction: clicked()
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: corner.down ? Theme.accent : Qt.rgba(0x2E / 255, 0x01 / 255, 0x02 / 255, 0.85)
            border.color: Theme.accent
            border.width: 2
        }
        Image {
            anchors.centerIn: parent
            width: 28
            height: 28
            source: Orlavia.asset("assets/img/icons/" + corner.iconFile)
            sourceSize.width: 56
            sourceSize.height: 56
        }
    }

    // The search, what is near and the visitor's favourites, one tap away.
    Column {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 14
        spacing: 12
        z: 5

        CornerButton {
            id: bt_busca
            objectName: "bt_busca"
            iconFile: "appbar.magnify.png"
            Accessible.name: qsTrId("BUSCA")
            onClicked: Orlavia.push("BuscaView")
        }
        CornerButton {
            id: bt_perto
            objectName: "bt_perto"
            iconFile: "appbar.location.round.png"
            Accessible.name: qsTrId("PERTO_DE_MIM")
            onClicked: Orlavia.push("PertoDeMimView")
        }
        CornerButton {
            id: bt_favoritos
            objectName: "bt_favoritos"
            iconFile: "appbar.star.png"
            Accessible.name: qsTrId("FAVORITOS")
            onClicked: Orlavia.push("FavoritosView")
        }
    }

    // The corner's screens start compiling a little after the home screen shows, off the interface
    // thread: the first tap on one finds its files compiled. A moment later the favourites screen,
    // a list of many rows, is made ahead (hidden) while the visitor looks at the home screen: its
    // tap shows it in the time of a frame.
    Timer {
        interval: Orlavia.delay(600)
        running: true
        onTriggered: {
            if (!Orlavia.stack)
                return
            Orlavia.stack.preload("FavoritosView")
            Orlavia.stack.preload("BuscaView")
            Orlavia.stack.preload("PertoDeMimView")
            favouritesAhead.start()
        }
    }
    Timer {
        id: favouritesAhead
        interval: Orlavia.delay(200)
        onTriggered: {
            if (Orlavia.stack && Orlavia.stack.currentItem === view)
                Orlavia.stack.createAhead("FavoritosView")
        }
    }

    // The side menu is made right after the home screen's first frame, in steps between frames, so
    // that the screen shows without it; a tap that opens it before then makes it at once.
    Loader {
        id: menuLoader
        active: false
        asynchronous: true
        width: view.menuWidth
        // Sits at the screen's left edge, above the action bar too, once the content has slid away.
        y: Orlavia.stack ? -Orlavia.stack.y : 0
        height: view.height + (Orlavia.stack ? Orlavia.stack.y : 0)
        x: 0
        z: 10
        visible: view.applicationItem !== null && (view.applicationItem.x !== 0 || mx_menuFixed.running)
        sourceComponent: LeftPaneMenu {
            objectName: "left_pane_menu"
        }
        onLoaded: {
            const menu = item as LeftPaneMenu
            menu.parentView = view
            menu.closeRequested.connect(view.closeMenu)
        }
        function makeNow() {
            asynchronous = false // completes a making in steps at once
            active = true
        }
    }
    Connections {
        target: view.shownIn
        enabled: !menuLoader.active
        function onFrameSwapped() { menuAfterFrame.start() }
    }
    // Right after the frame, not inside its signal.
    Timer {
        id: menuAfterFrame
        interval: 0
        onTriggered: menuLoader.active = true
    }

    // Slides the application's whole content (action bar and screen) to the right.
    MoveEffect {
        id: mx_contentSlideRight
        objectName: "mx_contentSlideRight"
        target: view.applicationItem
        xFrom: 0
        xBy: view.menuWidth
    }
    // Holds the side menu in view at the left edge while the content slides away.
    MoveEffect {
        id: mx_menuFixed
        objectName: "mx_menuFixed"
        target: menuLoader
        xFrom: 0
        xBy: -view.menuWidth
    }

    function toggleMenu() {
        menuLoader.makeNow()
        const backwards = applicationItem !== null && applicationItem.x !== 0
        mx_contentSlideRight.end()
        mx_contentSlideRight.play(backwards)
        mx_menuFixed.end()
        mx_menuFixed.play(backwards)
    }

    function closeMenu() {
        menuLoader.makeNow()
        mx_contentSlideRight.end()
        mx_contentSlideRight.play(true)
        mx_menuFixed.end()
        mx_menuFixed.play(true)
    }

    // A home screen that goes away (a tile, the language button) leaves the application in its place.
    Component.onDestruction: {
        if (applicationItem)
            applicationItem.x = 0
    }
}
