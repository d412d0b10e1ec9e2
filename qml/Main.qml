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

    AppRoot {
        id: app
        anchors.fill: parent
    }
}
