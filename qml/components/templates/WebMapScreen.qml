import QtQuick
import Orlavia

// The base of the web map screens. The page shows in an embedded web view that the system draws above
// the app, on the stage, in stage pixels: it waits off the stage's left side until the reveal, then
// spans from the bottom of the action bar to the bottom of the stage. The screen registers itself in
// its field of the application object (`registration`), through which the back action, the language
// button and the screens that opened it dispose the web view again.
//
// Beneath the page lies the app's own city map, shown at once: centred on the link's position with its
// pin, or on the city centre. The page replaces it at the reveal only once it has loaded; a page that
// fails, or a network the system reports gone, leaves the city map with a line saying so.
Screen {
    id: view
    property var webView: null
    property string registration: ""   // "mapaView", "cicloviaView" or "taxiView"
    property int revealDelay: 0         // ms before the reveal; 0: the page shows at once
    property bool revealed: false
    property bool loadingGroup: true    // the taxi screen has none
    property bool delayPassed: false
    // The position of the link handed over ({} without one): the city map's centre and pin.
    property var linkPosition: ({})
    readonly property bool hasLinkPosition: typeof linkPosition.latitude === "number"
    readonly property bool pageLoaded: !!webView && webView.loadState === EmbeddedWebView.Loaded
    // The online map cannot show: its page failed or the system reports no network.
    readonly property bool onlineUnavailable: !revealed
        && ((!!webView && webView.loadState === EmbeddedWebView.Failed) || Geo.networkUnreachable)

    readonly property real stageWidth: Orlavia.stage ? Orlavia.stage.width : 0
    readonly property real stageHeight: Orlavia.stage ? Orlavia.stage.height : 0
    // The action bar ends where the screen stack begins.
    readonly property real shownTop: (Orlavia.stack ? Orlavia.stack.y : 0) * Orlavia.densityRatio

    CityMap {
        id: offlineMap
        objectName: "offlineMap"
        anchors.fill: parent
        visible: !view.revealed
        shown: Orlavia.stack ? Orlavia.stack.currentItem === view : true
        hasMarker: view.hasLinkPosition
        markerLatitude: view.hasLinkPosition ? view.linkPosition.latitude : 0
        markerLongitude: view.hasLinkPosition ? view.linkPosition.longitude : 0
        notice: view.onlineUnavailable ? qsTrId("MAPA_ONLINE_INDISPONIVEL") : ""
    }

    // While the page loads: a quiet line at the foot of the city map.
    Rectangle {
        id: loadingLine
        objectName: view.loadingGroup ? "loading" : "onlineLoading"
        visible: !view.revealed && !view.onlineUnavailable
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 52
        width: loadingText.implicitWidth + 32
        height: loadingText.implicitHeight + 14
        radius: height / 2
        color: "#E6202A36"
        Text {
            id: loadingText
            anchors.centerIn: parent
            text: qsTrId("MAPA_ONLINE_CARREGANDO")
            color: Theme.white
            font.pixelSize: Orlavia.styles.caption
        }
    }

    Timer {
        id: revealTimer
        objectName: "revealTimer"
        interval: view.revealDelay
        repeat: false
        onTriggered: {
            view.delayPassed = true
            view.startWV()
        }
    }

    // Registers the screen, creates the web view off the stage (or in place when there is no wait)
    // and loads the address.
    function openMap(address) {
        const lat = hasLinkPosition ? linkPosition.latitude : Number(Orlavia.setting("cityLat"))
        const lon = hasLinkPosition ? linkPosition.longitude : Number(Orlavia.setting("cityLon"))
        offlineMap.map.centerOn(lat, lon, hasLinkPosition ? 0.5 : 0.09)
        if (revealDelay > 0)
            revealTimer.start()
        else
            delayPassed = true
        Orlavia[registration] = view
        webView = Orlavia.createWebView(view)
        if (!webView)
            return
        webView.loadStateChanged.connect(function () { if (view.delayPassed) view.startWV() })
        webView.attach()
        placeHidden()
        webView.load(address)
        if (revealDelay <= 0)
            startWV()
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

    // The reveal: the page, once loaded, moves onto the stage below the action bar and the city map and
    // the loading line go. A web view disposed in the meantime stays gone.
    function startWV() {
        if (!usable() || revealed || !pageLoaded || Geo.networkUnreachable)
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
