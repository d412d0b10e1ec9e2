import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// A catalogue update as a visitor meets it: asked for from the side menu, its progress and result
// shown there, and the changed phone in the directory's next opening and in the search.
TestCase {
    id: testCase
    name: "ContentUpdate"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    // The build's signed sample update (the stand-in services publish the same files).
    LocalHttpServer { id: server }
    function cleanup() { app.stop(); server.clear() }

    readonly property string oldPhone: "(061) 3443-8408"
    readonly property string newPhone: "(061) 3443-9100"

    // A content folder of this run alone (never the visitor's data folder).
    function freshFolder() {
        return Fakes.shotsDir + "/../test-data/contentupdate-" + Date.now() + "-" + Math.floor(Math.random() * 1e6)
    }

    function start(language) {
        server.serveFiles("/upd/", Fakes.shotsDir + "/../standin-update/site")
        app.start({ language: language || "pt_BR", settings: { updateUrl: server.origin + "/upd/" } })
    }

    function germanEmbassyPhone() {
        const view = app.push("EmbaixadasView", { title: "Embaixadas" })
        const request = app.findIn(view, "xmlData")
        tryVerify(function() { return request.status === CatalogueRequest.Ready }, 5000)
        const list = app.findIn(view, "myList")
        for (let i = 0; i < list.count; ++i) {
            const record = list.model.get(i)
            if (record.titulo === "Embaixada da Alemanha") {
                list.positionViewAtIndex(i, ListView.Center)
                const item = list.itemAtIndex(i)
                verify(item, "the row is laid out")
                const label = app.findIn(item, "telefone")
                verify(label && label.visible, "the row shows its phone")
                verify(label.text.indexOf(record.telefone) >= 0, label.text)
                return record.telefone
            }
        }
        fail("no German embassy")
    }

    function openMenu() {
        app.tap("menuIcon")
        const entry = app.find("menuEntry_5")
        tryVerify(function() { return entry.visible })
        return entry
    }

    function test_updateFromTheSideMenu() {
        start("pt_BR")
        compare(germanEmbassyPhone(), oldPhone)
        app.back()
        app.waitForScreen("HomeView")
        Orlavia.updates.folder = freshFolder() // after the home screen: no daily check in this run

        const entry = openMenu()
        compare(entry.modelData.name, "Atualizar conteúdo")
        compare(app.find("contentDate").text, "Conteúdo de 1 de junho de 2026")
        app.tap(entry)
        tryCompare(Orlavia.updates, "state", ContentUpdates.Installed, 10000)
        compare(app.find("updateResult").text, qsTrId("ATUALIZACAO_CONCLUIDA"))
        verify(app.find("updateResult").visible)
        compare(app.find("contentDate").text, "Conteúdo de 20 de junho de 2026")
        verify(app.find("left_pane_menu").visible, "the menu stays open to show the result")
        app.grab(Fakes.shotsDir + "/contentupdate_menu_480x800.png")
        // Named controls only: pressing the update entry again races the check it starts, and the
        // side menu's press actions are the accessibility test's own matter.
        const unnamed = Fakes.unnamedControls(app.window)
        verify(unnamed.length === 0, "side menu after an update: unnamed controls: " + unnamed.join("; "))

        // The next opening of the directory reads the new content.
        app.tap("menuEntry_0")
        compare(germanEmbassyPhone(), newPhone)
        app.back()

        // The search finds the new number, and no longer the old one.
        app.tap("bt_busca")
        const search = app.waitForScreen("BuscaView")
        const busca = app.findIn(search, "busca")
        tryVerify(function() { return busca.ready }, 10000, "the index is built")
        app.find("searchField").text = "3443 9100"
        const results = app.find("myList")
        tryVerify(function() { return results.count > 0 })
        compare(results.model.data(results.model.index(0, 0), 257 + 1), "Embaixada da Alemanha")
        app.find("searchField").text = "3443 8408"
        tryCompare(results, "count", 0)

        // Asked again: nothing newer.
        app.back()
        app.tap(openMenu())
        tryCompare(Orlavia.updates, "state", ContentUpdates.UpToDate, 10000)
        compare(app.find("updateResult").text, qsTrId("ATUALIZACAO_EM_DIA"))
    }

    // Once the home screen shows, the day's check installs the update quietly: no result in the
    // menu, the new date there, and the new number in the directory's next opening.
    function test_dailyCheckAfterTheHomeScreen() {
        start("pt_BR")
        Orlavia.updates.folder = freshFolder()
        compare(germanEmbassyPhone(), oldPhone)
        app.back()
        app.waitForScreen("HomeView")
        tryCompare(Orlavia.updates, "contentVersion", 2, 10000)
        compare(Orlavia.updates.onDemand, false)
        openMenu()
        verify(!app.find("updateResult").visible)
        compare(app.find("contentDate").text, "Conteúdo de 20 de junho de 2026")
        app.tap("menuEntry_0")
        compare(germanEmbassyPhone(), newPhone)
    }

    // A favourite kept before an update stays attached to its record after it: still available,
    // with the new phone, still starred on the row, and it opens the row with the new number.
    function test_favouriteOfTheChangedRecordStays() {
        start("pt_BR")
        compare(germanEmbassyPhone(), oldPhone)
        const list = app.find("myList")
        let row = null
        for (let i = 0; i < list.count && !row; ++i)
            if (list.model.get(i).titulo === "Embaixada da Alemanha")
                row = list.itemAtIndex(i)
        const star = app.findIn(row, "favouriteStar")
        tryVerify(function () { return star.visible && star.known }, 5000, "the row's star")
        app.tap(star)
        tryCompare(star, "saved", true)
        compare(Favourites.count, 1)
        const key = Favourites.get(0).key
        tryCompare(Favourites.get(0), "phone", oldPhone, 5000)
        app.back()
        app.waitForScreen("HomeView")

        Orlavia.updates.folder = freshFolder()
        app.tap(openMenu())
        tryCompare(Orlavia.updates, "state", ContentUpdates.Installed, 10000)
        app.tap("menuEntry_0")
        app.waitForScreen("HomeView")

        // The list follows the new content when it opens.
        app.tap("bt_favoritos")
        app.waitForScreen("FavoritosView")
        tryVerify(function () { return Favourites.get(0).phone === newPhone }, 5000, "the new phone")
        compare(Favourites.count, 1)
        compare(Favourites.get(0).key, key)
        compare(Favourites.get(0).name, "Embaixada da Alemanha")
        verify(Favourites.get(0).available, "still available")
        verify(Favourites.open(0))
        const view = app.waitForScreen("EmbaixadasView")
        tryVerify(function () {
            const stars = app.findAll("favouriteStar").filter(function (s) { return s.visible && s.saved })
            return stars.length === 1
        }, 5000, "the row is starred")
        app.back()
        app.back()
        compare(germanEmbassyPhone(), newPhone)
    }

    function test_contentLineAndFailure_data() {
        return [ { tag: "pt_BR", language: "pt_BR", line: "Conteúdo de 1 de junho de 2026", entry: "Atualizar conteúdo" },
                 { tag: "en_US", language: "en_US", line: "Content from June 1, 2026", entry: "Update content" },
                 { tag: "es_ES", language: "es_ES", line: "Contenido del 1 de junio de 2026", entry: "Actualizar contenido" } ]
    }
    function test_contentLineAndFailure(data) {
        app.start({ language: data.language, settings: { updateUrl: server.refusingOrigin() + "/upd/" } })
        Orlavia.updates.folder = freshFolder()
        const entry = openMenu()
        compare(entry.modelData.name, data.entry)
        compare(app.find("contentDate").text, data.line)
        app.tap(entry)
        tryCompare(Orlavia.updates, "state", ContentUpdates.Failed, 10000)
        compare(app.find("updateResult").text, qsTrId("ATUALIZACAO_FALHOU"))
        compare(app.find("contentDate").text, data.line)
        compare(Orlavia.updates.contentVersion, 1)
        if (data.language === "en_US")
            app.grab(Fakes.shotsDir + "/contentupdate_failed_480x800.png")
    }
}
