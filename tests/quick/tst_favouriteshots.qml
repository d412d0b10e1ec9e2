import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// Pictures of the favourites screen, for looking at: empty, and with places of three kinds, a note
// and a place that left the guide, a note being written and a removal to undo, in each language at
// both sizes.
TestCase {
    id: testCase
    name: "FavouriteShots"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    function test_shots_data() {
        const rows = []
        for (const language of ["pt_BR", "en_US", "es_ES"])
            for (const size of [[480, 800], [720, 1280]])
                rows.push({ tag: language + " " + size.join("x"), language: language, width: size[0],
                            height: size[1] })
        return rows
    }
    function test_shots(data) {
        app.start({ language: data.language, width: data.width, height: data.height })
        const suffix = data.language + "_" + data.width + "x" + data.height
        app.tap("bt_favoritos")
        app.waitForScreen("FavoritosView")
        app.grab(Fakes.shotsDir + "/favoritos_vazio_" + suffix + ".png")
        app.back()
        app.waitForScreen("HomeView")
        verify(Favourites.toggle("dao/atrativosValmira.xml", { id: "1" }))
        verify(Favourites.toggle("dao/embaixadas.xml", { id: "9999", titulo: "Embaixada de Atlântida" }))
        verify(Favourites.toggle("dao/embaixadas.xml", { id: "1" }))
        verify(Favourites.toggle("dao/telefonesUteis.xml", { id: "2" }))
        verify(Favourites.toggle("dao/frasesUteis.xml", { id: "3" }))
        tryVerify(function () { return Favourites.get(4).name !== "" }, 5000)
        Favourites.setNote(0, data.language === "en_US" ? "10h with the kids"
                              : data.language === "es_ES" ? "10h con los niños" : "10h com as crianças")
        app.tap("bt_favoritos")
        app.waitForScreen("FavoritosView")
        tryCompare(app.find("myList"), "count", 5)
        tryVerify(function () { return Fakes.activeLocationSources > 0 }, 5000)
        Fakes.sendPosition(-15.7939, -47.8828, 10)
        app.settle()
        app.grab(Fakes.shotsDir + "/favoritos_" + suffix + ".png")
        // A note being written, and the bar that offers to undo a removal.
        const list = app.find("myList")
        app.tap(app.findIn(list.itemAtIndex(2), "noteField"))
        keyClick("P")
        keyClick("m")
        app.settle()
        app.grab(Fakes.shotsDir + "/favoritos_nota_" + suffix + ".png")
        keyClick(Qt.Key_Return)
        app.tap(app.findIn(list.itemAtIndex(3), "removeFavourite"))
        tryVerify(function () { return app.find("undoBar").visible })
        app.settle()
        app.grab(Fakes.shotsDir + "/favoritos_desfazer_" + suffix + ".png")
    }
}
