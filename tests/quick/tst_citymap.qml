import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The city map of the app's own: pins, their cards, the visitor's dot and the location's states.
TestCase {
    id: testCase
    name: "CityMap"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    function shot(name) {
        app.window.update()
        app.grab(Fakes.shotsDir + "/" + name)
    }

    function test_screenshots_data() {
        return [ { tag: "480x800", width: 480, height: 800 }, { tag: "720x1280", width: 720, height: 1280 } ]
    }
    function test_screenshots(data) {
        app.start({ width: data.width, height: data.height, language: "pt_BR" })
        const view = app.push("MapaCidadeView")
        const map = app.find("cityMap")
        tryVerify(function () { return map.ready })
        Fakes.sendPosition(-15.7850, -47.9100, 25)
        const zooms = [ { name: "city", zoom: 0 }, { name: "district", zoom: 0.09 }, { name: "street", zoom: 0.9 } ]
        for (let i = 0; i < zooms.length; ++i) {
            if (zooms[i].zoom === 0)
                map.showAll()
            else
                map.centerOn(-15.7870, -47.9095, zooms[i].zoom)
            const frames = map.framesPainted
            tryVerify(function () { return map.framesPainted > frames })
            wait(300)
            shot("citymap_" + zooms[i].name + "_" + data.tag + ".png")
        }
    }
}
