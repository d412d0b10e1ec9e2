import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The call confirmation drawn on the stage in device pixels.
TestCase {
    id: testCase
    name: "CallOverlay"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    Component { id: probeComponent; TextEdit { textFormat: TextEdit.PlainText; visible: false } }

    function rectOf(name) {
        const item = app.find(name)
        verify(item, name)
        return Fakes.mapRect(item, app.find("stage"))
    }

    function test_geometry_data() {
        return [
            { tag: "720x1280 at 160", width: 720, height: 1280, density: 160 },
            { tag: "360x640 at 320", width: 360, height: 640, density: 320 }
        ]
    }
    function test_geometry(data) {
        app.start({ width: data.width, height: data.height, density: data.density, language: "pt_BR" })
        Orlavia.discar("+55 61 3325-5000")
        const stage = app.find("stage")
        compare(stage.width, 720)
        compare(stage.height, 1280)
        const backdrop = rectOf("backGroundFade")
        compare([backdrop.x, backdrop.y, backdrop.width, backdrop.height], [0, 0, 720, 1280])
        compare(app.find("backGroundFade").color, Qt.color("#000000"))
        compare(app.find("backGroundFade").opacity, 0.4)
        const panel = rectOf("fadeArea")
        const message = app.find("text")
        compare([panel.x, panel.y, panel.width], [144, 320, 432])
        compare(panel.height, message.height + 245)
        compare(app.find("fadeArea").color, Qt.color("#FFFFFF"))
        compare([message.x, message.y, message.width], [30, 60, 372])
        compare(message.font.pixelSize, 26)
        compare(message.horizontalAlignment, Text.AlignHCenter)
        const ok = app.find("greenAreaOK")
        const cancel = app.find("greenAreaCancell")
        compare([ok.x, ok.y, ok.width, ok.height], [126, message.height + 100, 80, 40])
        compare([cancel.x, cancel.y, cancel.width, cancel.height], [226, message.height + 100, 80, 40])
        compare(ok.color, Qt.color("#00AF9B"))
        compare(app.find("textOK").text, "OK")
        compare(app.find("textCancell").text, "Sair")
        const circle = rectOf("closeBttn")
        compare([circle.x + circle.width / 2, circle.y + circle.height / 2, circle.width], [576, 320, 60])
        compare(app.find("closeBttn").color, Qt.color("#A10113"))
        compare([app.find("closeIcon").x, app.find("closeIcon").y], [-8, -8])
        // bottom to top: backdrop, panel, close circle
        const overlay = app.find("callOverlay")
        const order = []
        for (let i = 0; i < overlay.children.length; ++i)
            order.push(overlay.children[i].objectName)
        compare(order, ["backGroundFade", "fadeArea", "closeBttn"])
    }

    function test_questionAndDialling_data() {
        return [
            { tag: "pt", language: "pt_BR", question: "Deseja ligar para +55 61 3325-5000 / 3325-5001?" },
            { tag: "en", language: "en_US", question: "Do you want to call +55 61 3325-5000 / 3325-5001?" },
            { tag: "es", language: "es_ES", question: "¿Desea llamar al +55 61 3325-5000 / 3325-5001?" }
        ]
    }
    function test_questionAndDialling(data) {
        app.start({ language: data.language })
        Orlavia.discar("+55 61 3325-5000 / 3325-5001")
        compare(app.find("text").text, data.question)
        app.tap("greenAreaOK")
        compare(Fakes.lastUrl, "tel:+55 61 3325-5000 / 3325-5001")
        compare(Fakes.openedUrls[0].window, "")
        tryVerify(function() { return app.find("callOverlay") === null })
    }

    function test_closing_data() {
        return [ { tag: "backdrop", control: "backGroundFade", x: 20, y: 20 },
                 { tag: "cancel", control: "greenAreaCancell" },
                 { tag: "close circle", control: "closeBttn" } ]
    }
    function test_closing(data) {
        app.start({ language: "pt_BR" })
        Orlavia.discar("190")
        app.tap(data.control, data.x, data.y)
        tryVerify(function() { return app.find("callOverlay") === null })
        compare(Fakes.openedUrls.length, 0)
    }

    function test_panelTapKeepsItOpen() {
        app.start({ language: "pt_BR" })
        Orlavia.discar("190")
        const panel = app.find("fadeArea")
        app.tap(panel, panel.width / 2, panel.height - 20)
        app.tap("text")
        verify(app.find("callOverlay") !== null)
        compare(Fakes.openedUrls.length, 0)
    }

    function test_longNumberWrapsAndPushesButtonsDown() {
        app.start({ language: "pt_BR" })
        Orlavia.discar("1")
        const shortHeight = app.find("text").height
        Orlavia.closePopup()
        tryVerify(function() { return app.find("callOverlay") === null })
        Orlavia.discar("+55 61 3325-5000 / 3325-5001 / 3325-5002 / 3325-5003")
        const message = app.find("text")
        verify(message.height > shortHeight)
        compare(app.find("greenAreaOK").y, message.height + 100)
        compare(app.find("fadeArea").height, message.height + 245)
    }

    // Both captions in the overlay's text format: size 26, centred in their 80 x 40 buttons, however
    // long the caption of the language.
    function test_captions_data() {
        return [ { tag: "pt", language: "pt_BR", cancel: "Sair" }, { tag: "en", language: "en_US", cancel: "Close" },
                 { tag: "es", language: "es_ES", cancel: "Salir" } ]
    }
    function test_captions(data) {
        app.start({ language: data.language })
        Orlavia.discar("190")
        for (const name of ["textOK", "textCancell"]) {
            const caption = app.find(name)
            compare(caption.font.pixelSize, 26, name)
            compare(caption.fontSizeMode, Text.FixedSize, name)
            compare(caption.horizontalAlignment, Text.AlignHCenter, name)
            compare([caption.x, caption.y, caption.width, caption.height], [0, 3, 80, 40], name)
            verify(caption.contentWidth <= 80, name + " fits its button: " + caption.contentWidth)
        }
        compare(app.find("textCancell").text, data.cancel)
    }

    // The question wraps between words, never inside the number: every character of a number stands
    // on one line (a list of numbers may break between them).
    function test_numberNeverBreaksInsideItself_data() {
        return [
            { tag: "480 wide", width: 480, height: 800, number: "+55 61 3325-5000", parts: ["+55 61 3325-5000"] },
            { tag: "720 wide", width: 720, height: 1280, number: "+55 61 3325-5000", parts: ["+55 61 3325-5000"] },
            { tag: "brackets", width: 480, height: 800, number: "(61) 3325 5000", parts: ["(61) 3325 5000"] },
            { tag: "two numbers", width: 480, height: 800, number: "+55 61 3325-5000 / +55 61 3325-5001",
              parts: ["+55 61 3325-5000", "+55 61 3325-5001"] }
        ]
    }
    function test_numberNeverBreaksInsideItself(data) {
        app.start({ width: data.width, height: data.height, language: "pt_BR" })
        Orlavia.discar(data.number)
        const message = app.find("text")
        compare(message.text, "Deseja ligar para " + data.number + "?")
        const question = app.find("question")
        verify(question.lineCount >= 2, "the question wraps")
        // the same text laid out the same way, where character positions can be read
        const probe = createTemporaryObject(probeComponent, question, {
            width: question.width, text: question.text, wrapMode: question.wrapMode })
        probe.font = question.font
        compare(probe.lineCount, question.lineCount)
        let from = 0
        for (const part of data.parts) {
            const start = question.text.indexOf(part.substring(0, 3), from)
            verify(start > 0, part)
            const first = probe.positionToRectangle(start)
            const last = probe.positionToRectangle(start + part.length - 1)
            compare(last.y, first.y, part + " on one line")
            from = start + part.length
        }
        compare(message.height, question.height)
        compare(app.find("greenAreaOK").y, message.height + 100)
    }

    function test_secondDiscarIsIgnored() {
        app.start({ language: "pt_BR" })
        Orlavia.discar("111")
        Orlavia.discar("222")
        compare(app.findAll("callOverlay").length, 1)
        app.tap("greenAreaOK")
        compare(Fakes.lastUrl, "tel:111")
    }

    function test_overlayCoversTheApp() {
        app.start({ language: "pt_BR" })
        Orlavia.discar("190")
        app.tap("languageButton")
        compare(app.screenName, "HomeView")
    }
}
