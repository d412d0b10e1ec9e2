import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// Skins, style names, the confirmation dialog and the splash picture.
TestCase {
    id: testCase
    name: "Look"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    Component { id: buttonComponent; AppButton { width: 120; height: 44; text: "Go" } }
    Component { id: closeComponent; CloseButtonSkin { width: 40; height: 40 } }
    Component { id: actionBarComponent; CustomActionBarSkin { width: 400 } }
    Component { id: dialogComponent; ConfirmationDialogSkin { message: "Ligar?" } }
    Component { id: splashComponent; LuscaSplashScreen { } }
    Component {
        id: tapComponent
        Item {
            width: 300; height: 300
            property alias button: tapButton
            property int clicks: 0
            property int cancels: 0
            Flickable {
                id: flick
                objectName: "flick"
                anchors.fill: parent
                contentHeight: 900
                TapButton {
                    id: tapButton
                    x: 50; y: 50; width: 100; height: 60
                    onClicked: parent.parent.parent.clicks += 1
                    onCanceled: parent.parent.parent.cancels += 1
                }
            }
        }
    }

    function test_cornerRadiusByDensity_data() {
        return [ { tag: "120", density: 120, radius: 4 }, { tag: "160", density: 160, radius: 6 },
                 { tag: "240", density: 240, radius: 4 }, { tag: "320", density: 320, radius: 3 },
                 { tag: "480", density: 480, radius: 4 }, { tag: "640", density: 640, radius: 4 } ]
    }
    function test_cornerRadiusByDensity(data) {
        Fakes.densityClass = data.density
        const styles = ["greenButton", "redButton", "disabledButton", "grey", "transport"]
        for (const style of styles) {
            const button = createTemporaryObject(buttonComponent, testCase, { styleName: style })
            compare(button.skin.cornerRadius, data.radius, style)
            compare(app.findIn(button, "rectButton").radius, data.radius, style)
        }
        Fakes.densityClass = 160
    }

    // Half the final size, also where the size comes after the skin is made (a button's skin fills
    // the button once it is laid out).
    function test_closeButtonIsRound_data() {
        return [ { tag: "skin 40 x 40", button: false, width: 40, height: 40, radius: 20 },
                 { tag: "button 40 x 40", button: true, width: 40, height: 40, radius: 20 },
                 { tag: "button resized to 64", button: true, width: 64, height: 64, radius: 32 } ]
    }
    function test_closeButtonIsRound(data) {
        let skin
        if (data.button) {
            const button = createTemporaryObject(buttonComponent, testCase, { styleName: "close" })
            button.width = data.width
            button.height = data.height
            skin = button.skin
        } else {
            skin = createTemporaryObject(closeComponent, testCase)
        }
        compare(skin.width, data.width)
        compare(skin.radiusX, data.radius)
        compare(skin.radiusY, data.radius)
        compare(app.findIn(skin, "rectButton").radius, data.radius)
    }

    function test_skinStates_data() {
        return [
            { tag: "green", style: "greenButton", down: "#00AF9B" },
            { tag: "red", style: "redButton", down: "#B53745" },
            { tag: "grey", style: "grey", down: "#3C3F47" },
            { tag: "disabled", style: "disabledButton", down: "#3C3F47" },
            { tag: "transport", style: "transport", down: "#B53745" },
            { tag: "flat green", style: "flatGreen", down: "#00A592" }
        ]
    }
    function test_skinStates(data) {
        const button = createTemporaryObject(buttonComponent, testCase, { styleName: data.style })
        const skin = button.skin
        compare(skin.state, "up")
        button.enabled = false
        compare(skin.state, "disabled")
        button.enabled = true
        compare(skin.state, "up")
        const face = app.findIn(skin, "rectButton")
        const upColor = face.gradient ? face.gradient.stops[0].color : face.color
        skin.state = "over"
        compare(face.gradient ? face.gradient.stops[0].color : face.color, upColor)
        skin.state = "down"
        if (face.gradient) {
            compare(face.gradient.stops[0].color, Qt.color(data.down))
            compare(face.gradient.stops[1].color, Qt.color(data.down))
        } else {
            compare(face.color, Qt.color(data.down))
        }
    }

    // The button is the app's TapButton underneath: a press shows the "down" face until the
    // release, the keyboard presses it too, and a screen reader learns its role and caption.
    function test_buttonPressKeysAndName() {
        app.start({ language: "pt_BR" })
        const button = createTemporaryObject(buttonComponent, app.screen, { styleName: "greenButton" })
        let clicks = 0
        button.clicked.connect(function() { clicks += 1 })
        mousePress(button, 10, 10)
        compare(button.skin.state, "down")
        verify(button.pressed)
        compare(app.findIn(button.skin, "rectButton").color, Qt.color("#00AF9B"))
        mouseRelease(button, 10, 10)
        compare(button.skin.state, "up")
        compare(clicks, 1)
        button.control.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(clicks, 2)
        keyClick(Qt.Key_Return)
        compare(clicks, 3)
        compare(button.control.Accessible.role, Accessible.Button)
        compare(button.control.Accessible.name, "Go")
        button.accessibleName = "Seguir"
        compare(button.control.Accessible.name, "Seguir")
        button.enabled = false
        keyClick(Qt.Key_Space)
        mouseClick(button)
        compare(clicks, 3)
    }

    // The base of the hand-drawn buttons: a press and release inside clicks, a release outside or a
    // flick that takes the finger does not, and the press shows until then.
    function test_tapButtonPointer_data() {
        return [
            { tag: "tap inside", moves: [], release: [40, 30], clicks: 1, cancels: 0 },
            { tag: "released outside", moves: [[140, 30]], release: [140, 30], clicks: 0, cancels: 0 },
            { tag: "out and back in", moves: [[140, 30], [40, 30]], release: [40, 30], clicks: 1, cancels: 0 },
            { tag: "a flick takes it", moves: [[40, 10], [40, -20], [40, -60], [40, -100]], release: [40, -100],
              clicks: 0, cancels: 1 }
        ]
    }
    function test_tapButtonPointer(data) {
        app.start({ language: "pt_BR" })
        const holder = createTemporaryObject(tapComponent, app.screen)
        const button = holder.button
        mousePress(button, 40, 30)
        verify(button.pressed)
        verify(button.down)
        for (const at of data.moves) {
            mouseMove(button, at[0], at[1])
            wait(20)
        }
        if (data.moves.length > 0 && data.clicks === 0)
            verify(!button.pressed, "pressed once the finger left")
        mouseRelease(button, data.release[0], data.release[1])
        verify(!button.pressed)
        compare(holder.clicks, data.clicks)
        compare(holder.cancels, data.cancels)
    }

    // The keyboard: space clicks a focused button; the focus ring shows for the tab key's focus only;
    // a disabled button clicks nothing.
    function test_tapButtonKeysAndFocus() {
        app.start({ language: "pt_BR" })
        const holder = createTemporaryObject(tapComponent, app.screen)
        const button = holder.button
        compare(button.focusPolicy, Qt.StrongFocus)
        verify(button.activeFocusOnTab)
        button.forceActiveFocus()
        verify(!button.visualFocus)
        keyPress(Qt.Key_Space)
        verify(button.pressed)
        keyRelease(Qt.Key_Space)
        compare(holder.clicks, 1)
        button.focus = false
        button.forceActiveFocus(Qt.TabFocusReason)
        verify(button.visualFocus)
        mouseClick(button)
        compare(holder.clicks, 2)
        verify(!button.visualFocus, "a tap's focus draws no ring")
        button.focus = false // the item with the active focus keeps its place in the tab chain
        button.focusPolicy = Qt.NoFocus
        verify(!button.activeFocusOnTab)
        button.enabled = false
        mouseClick(button)
        compare(holder.clicks, 2)
        button.enabled = true
        mousePress(button, 10, 10)
        button.enabled = false
        verify(!button.pressed)
        compare(holder.cancels, 1)
    }

    function test_skinStartsDisabled() {
        const skin = Qt.createComponent("qrc:/Orlavia/qml/assets/skins/GreenButtonSkin.qml").createObject(testCase)
        compare(skin.state, "disabled")
        skin.destroy()
    }

    function test_actionBarStates() {
        const bar = createTemporaryObject(actionBarComponent, testCase)
        compare(bar.state, "titleContentWithActionAndNavigation")
        compare(bar.states.length, 8)
        const height = bar.height
        for (let i = 0; i < bar.states.length; ++i) {
            bar.state = bar.states[i].name
            compare(bar.height, height)
            compare(app.findIn(bar, "bkg").opacity, 1)
        }
        for (const part of ["bkg", "navigationGroup", "titleGroup", "actionGroup", "titleDisplay"])
            verify(app.findIn(bar, part) !== null, "part " + part)
    }

    // The cancel button shows its whole caption: without an icon no room is kept for one. The
    // question stands centred in the dialog, laid out without a binding loop.
    function test_confirmationDialogLayout_data() {
        return [ { tag: "pt_BR", language: "pt_BR" }, { tag: "en_US", language: "en_US" },
                 { tag: "es_ES", language: "es_ES" } ]
    }
    function test_confirmationDialogLayout(data) {
        app.start({ language: data.language })
        Fakes.takeWarnings()
        const dialog = dialogComponent.createObject(app.screen, { message: qsTrId("MENSAGEM_LIGACAO") })
        dialog.open()
        tryCompare(dialog, "opened", true)
        waitForRendering(app.window.contentItem)
        for (const name of ["bt_confirm", "bt_cancel"]) {
            const button = app.findIn(dialog.contentItem, name)
            const labels = Fakes.findAll(button, "labelDisplay").filter(function(l) { return l.visible })
            verify(labels.length > 0, name)
            const label = labels[0]
            compare(label.width, label.implicitWidth, name + " shows its whole caption")
            verify(!label.truncated, name)
            const r = Fakes.mapRect(label, button)
            fuzzyCompare(r.x + r.width / 2, button.width / 2, 1, name + " caption centred")
        }
        const message = app.findIn(dialog.contentItem, "message")
        compare(message.width, dialog.availableWidth)
        compare(message.horizontalAlignment, Text.AlignHCenter)
        const m = Fakes.mapRect(message, dialog.contentItem)
        fuzzyCompare(m.x + m.width / 2, dialog.contentItem.width / 2, 1)
        // the dialog stands in the middle of its screen
        const d = Fakes.mapRect(dialog.background, app.screen)
        fuzzyCompare(d.x + d.width / 2, app.screen.width / 2, 1)
        app.grab(Fakes.shotsDir + "/confirmation_dialog_" + data.language + ".png")
        const loops = Fakes.takeWarnings().filter(function(w) { return w.indexOf("Binding loop") >= 0 })
        compare(loops, [])
        dialog.destroy()
    }

    function test_confirmationDialog_data() {
        return [ { tag: "commit", button: "bt_confirm", answer: true },
                 { tag: "cancel", button: "bt_cancel", answer: false } ]
    }
    function test_confirmationDialog(data) {
        app.start({ language: "pt_BR" })
        const dialog = dialogComponent.createObject(app.screen)
        let answers = []
        dialog.answered.connect(function(commit) { answers.push(commit) })
        dialog.open()
        tryCompare(dialog, "opened", true)
        verify(dialog.modal)
        compare(dialog.background.color, Qt.color("#DDDDDD"))
        dialog.message = "Outra pergunta"
        compare(app.findIn(dialog.contentItem, "message").text, "Outra pergunta")
        app.tap(app.findIn(dialog.contentItem, data.button))
        compare(answers, [data.answer])
        tryCompare(dialog, "visible", false)
        dialog.destroy()
    }

    function test_splashPicksTheFittingPicture_data() {
        return [ { tag: "480x800", w: 480, h: 800, density: 160, picture: "480x800" },
                 { tag: "720x1280", w: 720, h: 1280, density: 160, picture: "720x1280" },
                 { tag: "360x640 at 480", w: 360, h: 640, density: 480, picture: "1080x1920" },
                 { tag: "320x480", w: 320, h: 480, density: 160, picture: "320x480" },
                 { tag: "iphone 5", w: 320, h: 568, density: 320, picture: "640x1136" },
                 { tag: "4:3", w: 480, h: 640, density: 160, picture: "480x640" } ]
    }
    // Once faded, the splash holds no picture: a whole screen's worth of memory, never shown again.
    function test_splashLetsGoOfItsPicture() {
        app.start({ language: "pt_BR" })
        const splash = createTemporaryObject(splashComponent, app.screen, { width: 480, height: 800, holdMs: 20 })
        const picture = app.findIn(splash, "splashPicture")
        compare(picture.status, Image.Ready)
        compare(picture.sourceSize, Qt.size(480, 800))
        tryVerify(function() { return !splash.visible }, 5000)
        compare(picture.status, Image.Null)
    }

    // A screen opened while the splash holds (a screen reader's press) takes the splash away.
    function test_splashGivesWayToTheNextScreen() {
        app.start()
        // above the screens, as the app window has it
        const splash = createTemporaryObject(splashComponent, app.window.contentItem,
                                             { width: 480, height: 800, z: 10, holdMs: 60000 })
        const picture = app.findIn(splash, "splashPicture")
        compare(picture.status, Image.Ready)
        wait(50)
        verify(splash.visible)
        app.grab(Fakes.shotsDir + "/splash_480x800.png")
        app.find("bt_portuguese").clicked()  // as a screen reader presses it, under the splash
        app.waitForScreen("HomeView")
        verify(!splash.visible)
        compare(picture.status, Image.Null)
    }

    function test_splashPicksTheFittingPicture(data) {
        Fakes.densityClass = data.density
        const splash = createTemporaryObject(splashComponent, testCase, { width: data.w, height: data.h })
        compare(splash.chosen.width + "x" + splash.chosen.height, data.picture)
        Fakes.densityClass = 160
    }

    function test_textStyles() {
        app.start({ language: "pt_BR" })
        const title = Qt.createQmlObject('import Orlavia; AppText { styleName: "titulo" }', app.screen)
        const link = Qt.createQmlObject('import Orlavia; AppText { styleName: "urlLink" }', app.screen)
        verify(title.font.bold)
        verify(link.font.underline)
        compare(title.font.pixelSize, Orlavia.styles.titulo)
        Orlavia.adjustFontSize(1)
        compare(title.font.pixelSize, Orlavia.styles.titulo)
        title.destroy()
        link.destroy()
    }
}
