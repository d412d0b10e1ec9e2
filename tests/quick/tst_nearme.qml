import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// "Near me": places nearest first from the visitor's position, as the visitor walks.
TestCase {
    id: testCase
    name: "NearMe"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    function shot(name) {
        app.window.update()
        app.grab(Fakes.shotsDir + "/" + name)
    }

    function test_screenshots_data() {
        const rows = []
        const sizes = [ { w: 480, h: 800 }, { w: 720, h: 1280 } ]
        const languages = [ "pt_BR", "en_US", "es_ES" ]
        for (let s = 0; s < sizes.length; ++s)
            for (let l = 0; l < languages.length; ++l)
                rows.push({ tag: languages[l] + " " + sizes[s].w + "x" + sizes[s].h, language: languages[l],
                            width: sizes[s].w, height: sizes[s].h })
        return rows
    }
    function test_screenshots(data) {
        app.start({ width: data.width, height: data.height, language: data.language })
        app.tap("bt_perto")
        const view = app.waitForScreen("PertoDeMimView")
        const list = app.findIn(view, "myList")
        tryVerify(function () { return list.count > 50 })
        Fakes.sendPosition(-15.7870, -47.9095, 12)
        tryVerify(function () { return app.findIn(view, "places").hasFix })
        wait(100)
        shot("perto_de_mim_" + data.language + "_" + data.width + "x" + data.height + ".png")
    }
}
