import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// Favourites as a visitor keeps them: the star on every kind of screen, a favourite opening its place
// as the search does, and the favourites screen with its groups, order, removal and undo, notes,
// distances, places that left the guide, the shared list and the empty state.
TestCase {
    id: testCase
    name: "Favourites"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    function visibleStars() {
        return app.findAll("favouriteStar").filter(function (s) { return s.visible && s.known })
    }

    function savedStar() {
        const saved = visibleStars().filter(function (s) { return s.saved })
        verify(saved.length === 1, saved.length + " saved stars on " + app.screenName)
        return saved[0]
    }

    function waitForStars() {
        tryVerify(function () { return visibleStars().length > 0 }, 5000, "stars on " + app.screenName)
    }

    // A list's first star adds its record, says so, names itself anew, and a second tap removes it.
    function test_starOnLists_data() {
        return [
            { tag: "embassies (directory row)", screen: "EmbaixadasView", file: "dao/embaixadas.xml" },
            { tag: "fairs (no id)", screen: "FeirasView", file: "dao/feiras.xml" },
            { tag: "agencies (no id)", screen: "AgenciasTurismoView", file: "dao/agenciasTurismo.xml" },
            { tag: "air taxis (card)", screen: "TaxiAereoView", file: "dao/taxiAereo.xml" },
            { tag: "airlines (block)", screen: "CompanhiasAereasView", file: "dao/companhiasAereasInternacionais.xml" },
            { tag: "useful phones (row)", screen: "TelefonesUteisView", file: "dao/telefonesUteis.xml" }
        ]
    }
    function test_starOnLists(data) {
        app.start({ language: "en_US" })
        app.push(data.screen, { title: "List" })
        waitForStars()
        // A star on a list model's row names its record from the row as the file lookup does.
        for (const s of visibleStars()) {
            if (s.inModel)
                compare(s.identity.key, Favourites.identify(s.file, s.record).key, "row " + s.at)
        }
        const star = visibleStars()[0]
        compare(star.Accessible.name, "Add to favourites")
        app.tap(star)
        compare(Favourites.count, 1)
        compare(Favourites.get(0).file, data.file)
        verify(Favourites.get(0).name !== "", "a saved name")
        compare(star.Accessible.name, "Remove from favourites")
        tryCompare(app.find("favouritesToastText"), "text", "Added to favourites")
        tryVerify(function () { return app.find("favouritesToast").visible })
        app.checkAccessible()
        const again = savedStar()
        app.tap(again)
        compare(Favourites.count, 0)
        compare(again.Accessible.name, "Add to favourites")
        tryCompare(app.find("favouritesToastText"), "text", "Removed from favourites")
        tryVerify(function () { return Favourites.committed >= 2 }, 5000, "both changes written")
    }

    // A favourite opens its place as the search does, and the star there shows it kept.
    function test_starOnPages_data() {
        return [
            { tag: "attraction page", file: "dao/atrativosValmira.xml", screen: "AtrativosValmiraItemView" },
            { tag: "route page", file: "dao/roteiroArte.xml", screen: "RoteirosItemView" },
            { tag: "lodging card", file: "dao/meiosHospedagem.xml", screen: "MeiosHospedagemItemView" },
            { tag: "car rental card", file: "dao/aluguelCarros.xml", screen: "AluguelDeCarrosItemView" },
            { tag: "embassy, scrolled to", file: "dao/embaixadas.xml", screen: "EmbaixadasView", id: "30" },
            { tag: "phrase popup", file: "dao/frasesUteis.xml", screen: "FrasesUteisView" }
        ]
    }
    function test_starOnPages(data) {
        app.start({ language: "es_ES" })
        verify(Favourites.toggle(data.file, { id: data.id || "1" }))
        tryVerify(function () { return Favourites.get(0).name !== "" }, 5000, "found in its file")
        verify(Favourites.open(0))
        app.waitForScreen(data.screen)
        tryVerify(function () { return app.screen.shown !== false }, 5000, "the page shown")
        if (data.screen === "FrasesUteisView")
            tryVerify(function () { return app.find("phrasePopup") !== null }, 5000, "the popup")
        tryVerify(function () { return visibleStars().some(function (s) { return s.saved }) }, 5000)
        const star = savedStar()
        compare(star.Accessible.name, "Quitar de favoritos")
        app.tap(star)
        compare(Favourites.count, 0)
        compare(star.Accessible.name, "Añadir a favoritos")
        // The phrase popup's own check, with the star on it, is the accessibility suite's.
        if (data.screen !== "FrasesUteisView")
            app.checkAccessible()
    }

    // A route page without its file at hand finds its record among the route files.
    function test_routePageFromItsList() {
        app.start({ language: "pt_BR" })
        app.push("RoteirosListView", { sectionTitle: "Roteiro", xmlFile: "dao/roteiroEcologico.xml" })
        const list = app.find("myList")
        tryVerify(function () { return list.count > 0 })
        app.tap(list.itemAtIndex(0))
        app.waitForScreen("RoteirosItemView")
        tryVerify(function () { return app.screen.shown }, 5000, "the page shown")
        waitForStars()
        app.tap(visibleStars()[0])
        compare(Favourites.count, 1)
        compare(Favourites.get(0).file, "dao/roteiroEcologico.xml")
        compare(Favourites.get(0).kind, "ROTEIRO_ECOLOGICO")
    }

    function addEmbassies(ids) {
        for (const id of ids)
            verify(Favourites.toggle("dao/embaixadas.xml", { id: id }))
        tryVerify(function () { return Favourites.get(Favourites.count - 1).name !== "" }, 5000, "names found")
    }

    function keys() {
        const out = []
        for (let i = 0; i < Favourites.count; ++i)
            out.push(Favourites.get(i).key)
        return out
    }

    function openFavourites() {
        app.tap("bt_favoritos")
        app.waitForScreen("FavoritosView")
        return app.find("myList")
    }

    function rowOf(list, i) {
        tryVerify(function () { return list.itemAtIndex(i) !== null }, 5000, "row " + i)
        return list.itemAtIndex(i)
    }

    // Grouped by kind whatever the order they were added in, each group under its name.
    function test_groupedByKind() {
        app.start({ language: "en_US" })
        verify(Favourites.toggle("dao/frasesUteis.xml", { id: "2" }))
        addEmbassies(["1"])
        verify(Favourites.toggle("dao/atrativosValmira.xml", { id: "3" }))
        compare([Favourites.get(0).kind, Favourites.get(1).kind, Favourites.get(2).kind],
                ["ATRATIVOS_VALMIRA", "SETOR_EMBAIXADAS", "FRASES_UTEIS"])
        const list = openFavourites()
        tryCompare(list, "count", 3)
        tryVerify(function () {
            return app.findAll("sectionHeader").filter(function (h) { return h.visible }).length === 3
        }, 5000, "a header for each kind")
    }

    // The handle drags a row within its group; the cross and a swipe remove, undo puts a row back in
    // its place; the order is what the file holds when it is read again.
    function test_reorderRemoveUndo() {
        app.start({ language: "en_US" })
        addEmbassies(["1", "2", "3"])
        verify(Favourites.toggle("dao/frasesUteis.xml", { id: "2" }))
        const list = openFavourites()
        tryCompare(list, "count", 4)
        // Held by its handle, the first row is carried down onto the third and let go there.
        const handle = app.findIn(rowOf(list, 0), "dragHandle")
        const from = handle.mapToItem(list, handle.width / 2, handle.height / 2)
        const to = rowOf(list, 2).mapToItem(list, 22, rowOf(list, 2).height / 2)
        mousePress(list, from.x, from.y)
        for (let step = 1; step <= 8; ++step)
            mouseMove(list, from.x, from.y + (to.y - from.y) * step / 8)
        mouseRelease(list, from.x, to.y)
        app.settle()
        compare(keys(), ["2", "3", "1", "2"])
        // Never into another group.
        verify(!Favourites.move(2, 3))
        compare(keys(), ["2", "3", "1", "2"])

        app.tap(app.findIn(rowOf(list, 1), "removeFavourite"))
        compare(keys(), ["2", "1", "2"])
        tryVerify(function () { return app.find("undoBar").visible })
        verify(app.find("undoText").text.indexOf("removed") > 0)
        // The bar's controls are named; it is tapped while it is offered (a slow machine checking
        // the whole window first could outlast it).
        compare(Fakes.unnamedControls(app.find("undoBar")), [])
        app.tap("undo")
        compare(keys(), ["2", "3", "1", "2"])
        verify(!app.find("undoBar").visible)
        // Every control named, once the rows have settled after the removal and its undoing.
        tryVerify(function () { return Fakes.unnamedControls(app.window).length === 0 }, 5000,
                  "unnamed: " + Fakes.unnamedControls(app.window).join(", "))

        const row = rowOf(list, 0)
        mouseDrag(row, 60, row.height / 2, row.width * 0.6, 0)
        tryCompare(Favourites, "count", 3)
        compare(keys(), ["3", "1", "2"])

        tryVerify(function () { return !Favourites.busy }, 5000, "written")
        Favourites.openDatabase(Favourites.databasePath)
        tryVerify(function () { return Favourites.loaded })
        compare(keys(), ["3", "1", "2"])
    }

    // The home screen makes the favourites screen ahead, hidden; its tap shows that screen, with
    // what changed while it waited.
    function test_madeAheadOnTheHomeScreen() {
        app.start({ language: "en_US" })
        addEmbassies(["1"])
        tryVerify(function () { return app.find("myList") !== null }, 5000, "made ahead")
        const list = app.find("myList")
        verify(!list.visible)
        compare(app.screenName, "HomeView")
        verify(Favourites.toggle("dao/embaixadas.xml", { id: "2" }))
        openFavourites()
        compare(app.find("myList"), list)
        verify(list.visible)
        tryCompare(list, "count", 2)
        verify(rowOf(list, 1).visible)
        compare(app.findIn(rowOf(list, 1), "favouriteName").text, Favourites.get(1).name)
        // Gone with the home screen's turn: the next visit makes it anew.
        app.back()
        app.waitForScreen("HomeView")
        tryVerify(function () {
            const again = app.findAll("myList").filter(function (l) { return l !== list })
            return again.length === 1 && !again[0].visible
        }, 5000, "made anew")
    }

    // A confirmation that comes while the undo bar is up shows above the bar, not over it.
    function test_noticeClearsUndoBar() {
        app.start({ language: "en_US" })
        addEmbassies(["1", "2"])
        const list = openFavourites()
        tryCompare(list, "count", 2)
        app.tap(app.findIn(rowOf(list, 0), "removeFavourite"))
        const bar = app.find("undoBar")
        tryVerify(function () { return bar.visible && bar.height > 0 })
        verify(!Favourites.toggle("dao/embaixadas.xml", { id: "2" }))
        const toast = app.find("favouritesToast")
        tryVerify(function () { return toast.visible })
        const toastBottom = toast.mapToItem(null, 0, toast.height).y
        const barTop = bar.mapToItem(null, 0, 0).y
        verify(toastBottom <= barTop, "toast ends at " + toastBottom + ", the bar starts at " + barTop)
    }

    // A note typed on the row is kept in the file, and the search finds the place by it.
    function test_noteIsKeptAndFound() {
        app.start({ language: "en_US" })
        addEmbassies(["1"])
        const list = openFavourites()
        tryCompare(list, "count", 1)
        const field = app.findIn(rowOf(list, 0), "noteField")
        app.tap(field)
        verify(field.activeFocus)
        keyClick(Qt.Key_Home)
        for (const c of "10h with the kids")
            keyClick(c)
        keyClick(Qt.Key_Return)
        compare(Favourites.get(0).note, "10h with the kids")
        tryVerify(function () { return !Favourites.busy }, 5000, "written")
        Favourites.openDatabase(Favourites.databasePath)
        tryVerify(function () { return Favourites.loaded })
        compare(Favourites.get(0).note, "10h with the kids")
        app.back()
        app.tap("bt_busca")
        app.waitForScreen("BuscaView")
        app.find("searchField").text = "kids"
        tryVerify(function () { return app.find("noteHit_0") !== null }, 5000, "the note's hit")
        verify(app.find("noteHit_1") === null)
    }

    // A place gone from its file stays listed under its saved name, opens nothing, is said so in the
    // shared list, and can be removed.
    function test_noLongerAvailable() {
        app.start({ language: "en_US" })
        verify(Favourites.toggle("dao/embaixadas.xml", { id: "9999", titulo: "Embaixada de Atlântida" }))
        addEmbassies(["1"])
        const list = openFavourites()
        tryCompare(list, "count", 2)
        tryVerify(function () { return !Favourites.get(0).available || !Favourites.get(1).available }, 5000)
        const at = Favourites.get(0).available ? 1 : 0
        const gone = rowOf(list, at)
        compare(gone.name, "Embaixada de Atlântida")
        verify(app.findIn(gone, "unavailable").visible)
        compare(app.findIn(gone, "unavailable").text, "no longer available")
        verify(!app.findIn(gone, "openFavourite").enabled)
        app.checkAccessible()
        verify(Favourites.shareText().indexOf("Embaixada de Atlântida (no longer available)") >= 0)
        app.tap(app.findIn(rowOf(app.find("myList"), at), "removeFavourite"))
        compare(Favourites.count, 1)
        verify(Favourites.get(0).available)
    }

    // Each kind of row opens its place as a search result does.
    function test_rowsOpenTheirPlace_data() {
        return [
            { tag: "useful phone: the call confirmation", file: "dao/telefonesUteis.xml", id: "1", call: true },
            { tag: "embassy: the directory, marked", file: "dao/embaixadas.xml", id: "30", screen: "EmbaixadasView" },
            { tag: "hotel: its area", file: "dao/meiosHospedagem.xml", id: "1", screen: "MeiosHospedagemItemView" },
            { tag: "attraction: its page", file: "dao/atrativosValmira.xml", id: "2", screen: "AtrativosValmiraItemView" },
            { tag: "phrase: the popup", file: "dao/frasesUteis.xml", id: "3", screen: "FrasesUteisView" }
        ]
    }
    function test_rowsOpenTheirPlace(data) {
        app.start({ language: "pt_BR" })
        verify(Favourites.toggle(data.file, { id: data.id }))
        const list = openFavourites()
        tryCompare(list, "count", 1)
        tryVerify(function () { return Favourites.get(0).name !== "" }, 5000)
        const expected = Favourites.target(0)
        app.tap(app.findIn(rowOf(list, 0), "openFavourite"))
        if (data.call) {
            tryVerify(function () { return Orlavia.calling })
            compare(Orlavia.pendingCall, expected.dial)
            return
        }
        app.waitForScreen(data.screen)
        if (expected.data.highlight !== undefined)
            compare(app.screen.highlightedRow, expected.data.highlight)
        if (data.screen === "FrasesUteisView")
            tryVerify(function () { return app.find("phrasePopup") !== null }, 5000, "the popup")
        tryVerify(function () { return visibleStars().some(function (s) { return s.saved }) }, 5000,
                  "the place's star shows it kept")
        // Back on the list, the place's screen opens again from the same row.
        app.back()
        if (data.screen === "FrasesUteisView" && app.screenName !== "FavoritosView")
            app.back()
        app.waitForScreen("FavoritosView")
    }

    // A distance on each place that has a position, once the visitor's position is known.
    function test_distances() {
        app.start({ language: "en_US" })
        verify(Favourites.toggle("dao/atrativosValmira.xml", { id: "1" }))
        addEmbassies(["1"])
        const list = openFavourites()
        tryCompare(list, "count", 2)
        tryVerify(function () { return Favourites.get(0).hasPosition }, 5000, "the attraction's position")
        verify(!Favourites.get(1).hasPosition)
        compare(app.findIn(rowOf(list, 0), "distance").visible, false)
        tryVerify(function () { return Fakes.activeLocationSources > 0 }, 5000, "a location watch")
        Fakes.sendPosition(-15.7939, -47.8828, 10)
        tryVerify(function () { return app.findIn(rowOf(list, 0), "distance").visible }, 5000, "a distance")
        verify(/^[0-9.,]+ k?m$/.test(app.findIn(rowOf(list, 0), "distance").text),
               app.findIn(rowOf(list, 0), "distance").text)
        compare(app.findIn(rowOf(list, 1), "distance").visible, false)
    }

    // Stars added while the files are being read for earlier ones are read as well: after a burst
    // every attraction knows its position.
    function test_burstOfStars() {
        app.start({ language: "en_US" })
        const ids = []
        for (let i = 1; i <= 40; ++i)
            ids.push(String(i))
        addEmbassies(ids)
        for (let a = 1; a <= 5; ++a)
            verify(Favourites.toggle("dao/atrativosValmira.xml", { id: String(a) }))
        compare(Favourites.count, 45)
        tryVerify(function () {
            for (let row = 0; row < Favourites.count; ++row)
                if (Favourites.get(row).file === "dao/atrativosValmira.xml" && !Favourites.get(row).hasPosition)
                    return false
            return true
        }, 5000, "every attraction's position")
    }

    // "Share my list" hands the list as text to the platform: the share sheet where there is one,
    // else the clipboard, which is said.
    function test_shareAndEmpty() {
        app.start({ language: "en_US" })
        openFavourites()
        verify(app.find("emptyState").visible)
        verify(app.find("emptyText").text.indexOf("☆") >= 0)
        verify(!app.find("shareList").visible)
        app.checkAccessible()
        app.back()
        addEmbassies(["1"])
        Favourites.setNote(0, "10h with the kids")
        openFavourites()
        verify(!app.find("emptyState").visible)
        app.tap("shareList")
        compare(Fakes.sharedTexts.length, 1)
        compare(Fakes.sharedTexts[0], Favourites.shareText())
        verify(Fakes.sharedTexts[0].indexOf("My favourites in Valmira\n\nEmbassies\n- ") === 0,
               Fakes.sharedTexts[0])
        verify(Fakes.sharedTexts[0].indexOf("  Note: 10h with the kids") > 0)
        tryCompare(app.find("favouritesToastText"), "text", "List copied")
        Fakes.shareSheet = true
        app.settle()
        app.tap("shareList")
        compare(Fakes.sharedTexts.length, 2)
    }

    // The side menu's last entry opens the list.
    function test_fromTheSideMenu() {
        app.start({ language: "es_ES" })
        app.tap("leftIcon")
        const list = app.find("list")
        tryVerify(function () { return list.itemAtIndex(6) !== null && app.find("left_pane_menu").visible })
        app.tap(list.itemAtIndex(6))
        app.waitForScreen("FavoritosView")
        compare(app.screen.title, "Favoritos")
    }
}
