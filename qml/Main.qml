import QtQuick
import QtQuick.Window
import Orlavia

// The app's window: a phone-sized window on the desktop, the whole screen on a device.
Window {
    id: window
    width: 480
    height: 800
    visible: true
    color: Orlavia.backgroundColor
    title: "Orlavia"

    LuscaSplashScreen {
        id: splash
        anchors.fill: parent
        z: 10
    }

    // Right after the first frame, the first screens' pictures start decoding off the interface
    // thread while the app is built (held for as long as the window lives).
    Loader {
        id: picturesAhead
        active: false
        sourceComponent: PicturesAhead { }
    }

    // The first frame shows the splash alone; the app itself (and the language screen under the
    // splash) is built right after it, so that the splash is on screen as early as it can be.
    Loader {
        id: app
        objectName: "appLoader"
        anchors.fill: parent
    }
    Connections {
        target: window
        enabled: app.status === Loader.Null
        function onFrameSwapped() { startTimer.start() }
    }
    // Right after the frame, not inside its signal.
    Timer {
        id: startTimer
        interval: 0
        onTriggered: window.startApp()
    }
    function startApp() {
        picturesAhead.active = true
        if (app.status === Loader.Null)
            app.source = Qt.resolvedUrl("components/AppRoot.qml")
    }
}
