import QtQuick
import Orlavia

// The splash shown while the app starts: of its nine pictures, the one that best fits the screen.
Item {
    id: splash
    objectName: "LuscaSplashScreen"
    property int holdMs: 1200
    readonly property var pictures: [
        Qt.size(640, 960), Qt.size(320, 480), Qt.size(320, 470), Qt.size(320, 426), Qt.size(1080, 1920),
        Qt.size(480, 800), Qt.size(480, 640), Qt.size(720, 1280), Qt.size(640, 1136)
    ]
    readonly property size chosen: bestPicture(width * Orlavia.densityRatio, height * Orlavia.densityRatio)

    // The picture whose proportions are closest to the screen's, preferring one at least as large as
    // the screen, then the smallest such, so nothing is stretched or wastefully large.
    function bestPicture(w, h) {
        if (w <= 0 || h <= 0)
            return pictures[5]
        const aspect = h / w
        let best = pictures[0]
        let bestScore = Number.MAX_VALUE
        for (const p of pictures) {
            const shape = Math.abs(Math.log((p.height / p.width) / aspect))
            const covers = p.width >= w && p.height >= h
            const scale = Math.abs(Math.log(p.width / w))
            const score = shape * 10 + (covers ? 0 : 2) + scale * 0.5
            if (score < bestScore) {
                bestScore = score
                best = p
            }
        }
        return best
    }

    // Let go once the splash has faded: a whole screen's picture, never shown again, kept out of the
    // picture cache too (where it would sit unshown).
    Image {
        objectName: "splashPicture"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: splash.visible ? Orlavia.asset("assets/img/splash/splash_screen_orlavia_" + splash.chosen.width
                                               + "x" + splash.chosen.height + ".jpg") : ""
        asynchronous: false
        cache: false
    }

    Timer {
        id: hold
        interval: Orlavia.delay(splash.holdMs)
        running: true
        onTriggered: fade.start()
    }
    // The visitor has gone on past the first screen while the splash still holds (a screen reader
    // presses buttons under it): it gives way at once, with its picture.
    Connections {
        target: Orlavia.stack
        enabled: splash.visible
        function onDepthChanged() {
            if (Orlavia.stack.depth > 1)
                splash.giveWay()
        }
    }
    function giveWay() {
        hold.stop()
        fade.stop()
        visible = false
    }
    NumberAnimation {
        id: fade
        target: splash
        property: "opacity"
        to: 0
        duration: 350
        onFinished: splash.visible = false
    }
    MouseArea {
        anchors.fill: parent
        enabled: splash.visible && splash.opacity > 0.5
        // holds taps back while the app starts: nothing to announce
        Accessible.ignored: true
    }
}
