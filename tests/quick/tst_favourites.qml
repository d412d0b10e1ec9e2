import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// Favourites as a visitor keeps them: the star on every kind of screen, and a favourite opening
// its place as the search does.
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
}
