import QtQuick
import Orlavia

// The pictures of the first screens (the action bar, the language screen, the home screen and its
// side menu), each as those screens ask for it (file, size, fill), decoded off the interface thread
// while the app is built behind the splash. Those screens' pictures then find them in the picture
// cache, decoded or on their way, instead of decoding them on the interface thread as they are made.
// Held for as long as this lives (the app's window): a return to the home screen shows them at once,
// and they never sit unshown in the cache, where they would push out the pictures kept for a return.
Item {
    id: ahead
    objectName: "picturesAhead"
    visible: false

    // Every picture held: {file (packaged path), size (square source size), fit (PreserveAspectFit)}.
    readonly property var icons: [
        // the action bar (ActionIcon)
        { file: "assets/img/icons/appbar.chevron.left.png", size: 64, fit: true },
        { file: "assets/img/icons/appbar.list.png", size: 64, fit: true },
        { file: "assets/img/icons/appbar.cog.png", size: 64, fit: true },
        // the home screen's tiles (HomeCustomItemRenderer)
        { file: "assets/img/icons/icone_guia.png", size: 72, fit: true },
        { file: "assets/img/icons/icone_ajuda.png", size: 72, fit: true },
        { file: "assets/img/icons/icone_noticias.png", size: 72, fit: true },
        { file: "assets/img/icons/icone_fotos.png", size: 72, fit: true },
        // the home screen's corner buttons
        { file: "assets/img/icons/appbar.magnify.png", size: 56, fit: false },
        { file: "assets/img/icons/appbar.location.round.png", size: 56, fit: false },
        { file: "assets/img/icons/appbar.star.png", size: 56, fit: false },
        // the side menu's entries (LeftPaneMenu)
        { file: "assets/img/icons/appbar.list.png", size: 64, fit: false },
        { file: "assets/img/icons/icone_atrativos.png", size: 64, fit: false },
        { file: "assets/img/icons/appbar.information.circle.png", size: 64, fit: false },
        { file: "assets/img/icons/appbar.magnify.png", size: 64, fit: false },
        { file: "assets/img/icons/appbar.location.round.png", size: 64, fit: false },
        { file: "assets/img/icons/appbar.calendar.day.png", size: 64, fit: false },
        { file: "assets/img/icons/appbar.star.png", size: 64, fit: false }
    ]

    // The cover of the language and home screens, at the window's size.
    CoverPicture {
        file: "assets/img/background.jpg"
    }
    // Their logo (and the side menu's), at the size the language screen shows it.
    LogoPicture { }
    Repeater {
        model: ahead.icons
        Image {
            required property var modelData
            source: Orlavia.asset(modelData.file)
            sourceSize.width: modelData.size
            sourceSize.height: modelData.size
            fillMode: modelData.fit ? Image.PreserveAspectFit : Image.Stretch
            asynchronous: true
        }
    }
}
