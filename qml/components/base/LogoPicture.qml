import QtQuick
import QtQuick.Window as Win
import Orlavia

// The maker's logo, one picture for every screen that shows it: rasterised once, off the interface
// thread, at the largest size the language screen can show it in this window (Theme.logoFit), and
// shared through the picture cache, so the home screen and the side menu (which show it smaller)
// and the pictures held ahead find the same one. The size is taken once, when the logo is complete in
// its window, as a cover's is: the layout settling never rasterises it again.
Image {
    id: logo
    fillMode: Image.PreserveAspectFit
    asynchronous: true
    cache: true

    Component.onCompleted: {
        const inWindow = Win.Window.window !== null && Win.Window.width > 0 && Win.Window.height > 0
        const fit = inWindow ? Theme.logoFit(Win.Window.width, Win.Window.height)
                             : Theme.logoFit(Win.Screen.width, Win.Screen.height)
        sourceSize = Theme.logoRaster(fit)
        source = Orlavia.asset("assets/img/logo_lusca.svg")
    }
}
