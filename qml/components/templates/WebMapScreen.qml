import QtQuick
import Orlavia

// The base of the web map screens. The page shows in an embedded web view that the system draws above
// the app, on the stage, in stage pixels: it waits off the stage's left side until the reveal, then
// spans from the bottom of the action bar to the bottom of the stage. The screen registers itself in
// its field of the application object (`registration`), through which the back action, the language
// button and the screens that opened it dispose the web view again.
Screen {
    id: view
    property var webView: null
    property string registration: ""   // "mapaView", "cicloviaView" or "taxiView"
    property int revealDelay: 0         // ms before the reveal; 0: the page shows at once
    property bool revealed: false

    readonly property real stageWidth: Orlavia.stage ? Orlavia.stage.width : 0
    readonly property real stageHeight: Orlavia.stage ? Orlavia.stage.height : 0
    // The action bar ends where the screen stack begins.
    readonly property real shownTop: (Orlavia.stack ? Orlavia.stack.y : 0) * Orlavia.densityRatio

    Timer {
        id: revealTimer
        objectName: "revealTimer"
        interval: view.revealDelay
        repeat: false
        onTriggered: view.startWV()
    }

    // Registers the screen, creates the web view off the stage (or in place when there is no wait)
    // and loads the address.
    function openMap(address) {
        if (revealDelay > 0)
            revealTimer.start()
        Orlavia[registration] = view
        webView = Orlavia.createWebView(view)
        if (!webView)
            return
        webView.attach()
        if (revealDelay > 0)
            placeHidden()
        else
            placeShown()
        webView.load(address)
        if (revealDelay <= 0)
            revealed = true
    }

    function placeHidden() {
        webView.setViewport(-stageWidth, shownTop, stageWidth, stageHeight - shownTop)
    }

    function placeShown() {
        webView.setViewport(0, shownTop, stageWidth, stageHeight - shownTop)
    }

    function usable() {
        return !!webView && !webView.disposed
    }

    // The reveal: the page moves onto the stage below the action bar and the loading group goes.
    // A web view disposed in the meantime stays gone.
    function startWV() {
        if (!usable())
            return
        placeShown()
        revealed = true
    }

    // A stage that changes size (a turned device) keeps the page where it belongs.
    onStageWidthChanged: if (revealed && usable()) placeShown()
    onStageHeightChanged: if (revealed && usable()) placeShown()
    onShownTopChanged: if (revealed && usable()) placeShown()

    // A map handed over as a text or a menu entry record ({ name, icon }) names the screen.
    function titleFrom(data, fallback) {
        if (data && typeof data === "object" && data.objectName === undefined) {
            const t = data.title
            if (typeof t === "string" && t.length > 0)
                return t
            if (t && typeof t === "object" && typeof t.name === "string" && t.name.length > 0)
                return t.name
        }
        return fallback
    }
}
