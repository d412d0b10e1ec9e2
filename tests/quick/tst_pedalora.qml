import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The companion cycling app screen: its description, its two store badges and their store pages.
TestCase {
    id: testCase
    name: "Pedalora"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    // A screenshot in the shots folder; the window is asked for a frame so the grab need not wait.
    function shot(name) {
        app.window.update()
        app.grab(Fakes.shotsDir + "/" + name)
    }

    function open(options) {
        app.start(options)
        return app.push("AppPedaloraView", { index: 2 })
    }

    function test_descriptionInTheChosenLanguage_data() {
        return [
            { tag: "pt_BR", language: "pt_BR", words: ["ciclovias", "GPS", "Baixe o Pedalora"], title: "Aplicativo Pedalora" },
            { tag: "en_US", language: "en_US", words: ["bike paths", "GPS", "Download Pedalora"], title: "Pedalora App" },
            { tag: "es_ES", language: "es_ES", words: ["ciclovías", "GPS", "Descargue Pedalora"], title: "App Pedalora" }
        ]
    }
    function test_descriptionInTheChosenLanguage(data) {
        const view = open({ language: data.language })
        const text = app.findIn(view, "descricao").text
        for (const word of data.words)
            verify(text.indexOf(word) >= 0, word)
        compare(app.find("titleDisplay").text, data.title)
    }

    function test_badgeFitting_data() {
        return [
            { tag: "wide", width: 600, w: 176, h: 64 },
            { tag: "362 keeps the size", width: 362, w: 176, h: 64 },
            { tag: "361", width: 361, w: 175, h: 64 * 175 / 176 },
            { tag: "300", width: 300, w: 145, h: 64 * 145 / 176 },
            { tag: "odd room rounds down", width: 281, w: 135, h: 64 * 135 / 176 }
        ]
    }
    function test_badgeFitting(data) {
        const view = open({ language: "pt_BR" })
        const size = view.badgeSizeFor(data.width)
        compare(size.width, data.w)
        compare(size.height, data.h)
        if (data.width === 361)
            fuzzyCompare(size.height, 63.636, 0.001)
        if (data.width === 300)
            fuzzyCompare(size.height, 52.727, 0.001)
    }

    // On screen: the group spans the page, 24 units in from each side.
    function test_badgesOnScreen_data() {
        return [
            { tag: "480 wide", width: 480, w: 176, h: 64 },
            { tag: "400 wide", width: 400, w: 171, h: 64 * 171 / 176 },
            { tag: "320 wide", width: 320, w: 131, h: 64 * 131 / 176 }
        ]
    }
    function test_badgesOnScreen(data) {
        const view = open({ language: "pt_BR", width: data.width })
        const group = app.findIn(view, "badges")
        compare(group.width, data.width - 48)
        const google = app.findIn(group, "google")
        const apple = app.findIn(group, "apple")
        for (const badge of [google, apple]) {
            compare(badge.width, data.w)
            compare(badge.height, data.h)
            compare(badge.status, Image.Ready)
        }
        // Side by side, 10 apart, both within the group, once laid out.
        waitForRendering(group)
        const g = Fakes.mapRect(google, group)
        const a = Fakes.mapRect(apple, group)
        compare(a.x - (g.x + g.width), 10)
        compare(g.y, a.y)
        verify(g.x >= 0 && a.x + a.width <= group.width)
    }

    function test_storeLinks_data() {
        return [
            { tag: "google", badge: "google", url: Orlavia.setting("storeGoogle") },
            { tag: "apple", badge: "apple", url: Orlavia.setting("storeApple") }
        ]
    }
    function test_storeLinks(data) {
        open({ language: "en_US" })
        app.tap(data.badge)
        compare(Fakes.openedUrls.length, 1)
        compare(Fakes.openedUrls[0].url, data.url)
        compare(Fakes.openedUrls[0].window, "")
    }

    function test_unknownStoreKeyDoesNothing() {
        const view = open({ language: "pt_BR" })
        view.openURL("windows")
        view.openURL("")
        view.openURL(undefined)
        compare(Fakes.openedUrls.length, 0)
    }

    function test_screenshots_data() {
        return [
            { tag: "480x800", width: 480, height: 800, language: "pt_BR" },
            { tag: "720x1280", width: 720, height: 1280, language: "en_US" },
            { tag: "320x480", width: 320, height: 480, language: "es_ES" }
        ]
    }
    function test_screenshots(data) {
        open({ width: data.width, height: data.height, language: data.language })
        shot("pedalora_" + data.tag + ".png")
    }
}
