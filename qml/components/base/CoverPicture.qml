import QtQuick
import QtQuick.Window as Win
import Orlavia

// A picture that covers its area, cropped to keep its proportions, decoded off the interface thread
// once at the window's size (at the screen's outside a window): what it covers. The size is taken
// once, when the picture is complete in its window, so neither the layout settling nor its screen
// leaving the window decodes it again.
Image {
    id: picture
    // The packaged file, by its path in the package, as Orlavia.asset takes it.
    property string file
    fillMode: Image.PreserveAspectCrop
    asynchronous: true
    // Shared through the picture cache: the window holds the first screens' cover (PicturesAhead),
    // which their pictures take from there.
    cache: true

    Component.onCompleted: {
        const inWindow = Win.Window.window !== null && Win.Window.width > 0 && Win.Window.height > 0
        sourceSize = inWindow ? Qt.size(Win.Window.width, Win.Window.height)
                              : Qt.size(Win.Screen.width, Win.Screen.height)
        source = Orlavia.asset(file)
    }
}
