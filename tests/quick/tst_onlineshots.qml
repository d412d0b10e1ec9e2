import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// Every online screen at 480 x 800 with the stand-in services' content, saved for looking at.
TestCase {
    id: testCase
    name: "OnlineShots"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    StandInServer { id: standIn }
    LocalHttpServer { id: quiet }

    function initTestCase() {
        if (!standIn.start(Fakes.fixturesDir + "/../.."))
            skip("the stand-in services need python3")
    }
    function cleanupTestCase() { standIn.stop() }
    function cleanup() { app.stop() }

    function start(language) {
        app.start({ language: language, width: 480, height: 800,
                    settings: { contentHost: standIn.origin, videoHost: standIn.origin, tourismSite: standIn.origin } })
    }

    function inScreen(name) { return app.findIn(app.screen, name) }

    function shot(name) {
        app.grab(Fakes.shotsDir + "/online_" + name + ".png")
    }

    function picturesLoaded(names) {
        tryVerify(function () {
            for (const n of names) {
                const row = inScreen(n)
                const picture = row ? app.findIn(row, n.startsWith("row") ? "thumbnail" : n) : null
                if (!picture || picture.status !== Image.Ready)
                    return false
            }
            return true
        }, 10000)
    }

    function test_news() {
        start("pt_BR")
        app.push("NoticiasCategoriasView", {})
        app.waitForScreen("NoticiasCategoriasView")
        tryVerify(function () { return inScreen("row_2") !== null })
        shot("noticias_categorias")
        app.push("DuranteACopaCategoriasView", { slug: "durante-a-copa", name: "Durante a Copa" })
        tryVerify(function () { return inScreen("row_4") !== null })
        shot("durante_a_copa_categorias")
        app.tap(inScreen("row_0"))
        app.waitForScreen("NoticiasListView")
        tryVerify(function () { return inScreen("row_5") !== null }, 10000)
        picturesLoaded(["row_0", "row_1", "row_2", "row_3", "row_4", "row_5"])
        shot("noticias_list")
        app.tap(inScreen("row_1"))
        app.waitForScreen("NoticiasItemView")
        tryCompare(inScreen("news_image"), "status", Image.Ready, 10000)
        shot("noticias_item")
    }

    function test_newsInOtherLanguages_data() {
        return [{ tag: "en_US", language: "en_US", row: 1 }, { tag: "es_ES", language: "es_ES", row: 0 }]
    }
    function test_newsInOtherLanguages(data) {
        start(data.language)
        app.push("NoticiasCategoriasView", {})
        tryVerify(function () { return inScreen("row_1") !== null })
        app.tap(inScreen("row_" + data.row))
        app.waitForScreen("NoticiasListView")
        tryVerify(function () { return inScreen("row_5") !== null }, 10000)
        picturesLoaded(["row_0", "row_1", "row_2", "row_3", "row_4", "row_5"])
        shot("noticias_list_" + data.language)
        app.tap(inScreen("row_2"))
        app.waitForScreen("NoticiasItemView")
        tryCompare(inScreen("news_image"), "status", Image.Ready, 10000)
        shot("noticias_item_" + data.language)
    }

    function test_listStates() {
        quiet.answer("/orlavia/api/get_posts/", { hang: true })
        quiet.answer("/orlavia/api/get_page/", { body: "{\"page\":{}}" })
        app.start({ language: "pt_BR", settings: { contentHost: quiet.origin } })
        app.push("NoticiasListView", { slug: "dicas", name: "Dicas" })
        app.waitForScreen("NoticiasListView")
        wait(200)
        shot("noticias_list_loading")
        app.back()
        app.stop()
        start("pt_BR")
        app.push("NoticiasListView", { slug: "sem-noticias", name: "Agenda" })
        tryVerify(function () { return inScreen("noItems").visible }, 10000)
        shot("noticias_list_sem_itens")
    }

    function test_gallery() {
        start("pt_BR")
        app.push("FotosListView", { index: 0, title: "Galeria de Fotos" })
        app.waitForScreen("FotosListView")
        tryVerify(function () { return inScreen("row_7") !== null }, 10000)
        tryVerify(function () {
            for (let i = 0; i < 8; ++i)
                if (app.findIn(inScreen("row_" + i), "gallery_image").status !== Image.Ready)
                    return false
            return true
        }, 10000)
        shot("fotos_list")
        app.tap(inScreen("row_3"))
        app.waitForScreen("FotosItemView")
        tryVerify(function () { return inScreen("gallery_screen").visible }, 10000)
        shot("fotos_item")
    }

    function test_videos() {
        start("pt_BR")
        app.push("VideosListView", { index: 1, title: "Galeria de Vídeos" })
        app.waitForScreen("VideosListView")
        tryVerify(function () { return inScreen("row_6") !== null }, 10000)
        picturesLoaded(["row_0", "row_1", "row_2", "row_3", "row_4", "row_5", "row_6"])
        shot("videos_list")
    }

    // The failed and the saved states, in three languages at both sizes.
    function test_failedAndSaved_data() {
        const rows = []
        for (const language of ["pt_BR", "en_US", "es_ES"])
            for (const size of [[480, 800], [720, 1280]])
                rows.push({ tag: language + " " + size[0], language: language, width: size[0], height: size[1] })
        return rows
    }
    function test_failedAndSaved(data) {
        const picture = quiet.origin + "/media/atrativo_teste_praca.jpg"
        const other = quiet.origin + "/media/roteiro_teste_lazer.jpg"
        const posts = []
        const titles = ["Feira de artesanato no Pontão do Lago neste fim de semana",
                        "Horários especiais do metrô durante os jogos",
                        "Roteiro a pé pelo Eixo Monumental", "Festival gastronômico na Praça Central"]
        for (let i = 0; i < titles.length; ++i)
            posts.push({ title: titles[i], content: "<p>Texto</p>",
                         attachments: [{ url: picture, images: { full: { url: i % 2 ? other : picture } } }] })
        quiet.clear()
        quiet.resume()
        quiet.serveFiles("/media/", Fakes.fixturesDir + "/cityguide/assets/img/fotos")
        quiet.answer("/orlavia/api/get_posts/", { body: JSON.stringify({ posts: posts }) })
        quiet.answer("/v1/public/yql", { body: JSON.stringify({ query: { results: { rate: { Rate: "5.4321" } } } }) })
        app.start({ language: data.language, width: data.width, height: data.height,
                    settings: { contentHost: quiet.origin, quoteHost: quiet.origin } })
        const suffix = data.language + "_" + data.width
        app.push("NoticiasListView", { slug: "dicas", name: qsTrId("DICAS") })
        tryVerify(function () { return inScreen("row_3") !== null }, 10000)
        picturesLoaded(["row_0", "row_1", "row_2", "row_3"])
        app.back()
        app.push("ConversorMoedas", {})
        tryCompare(app.find("AmountToConvertTo"), "text", "5.43", 10000)
        app.back()
        quiet.stop()

        app.push("NoticiasListView", { slug: "dicas", name: qsTrId("DICAS") })
        tryVerify(function () { return inScreen("bt_retrySaved") !== null && inScreen("bt_retrySaved").visible }, 10000)
        picturesLoaded(["row_0", "row_1", "row_2", "row_3"])
        shot("saved_" + suffix)
        app.back()
        app.push("VideosListView", {})
        tryVerify(function () { return inScreen("failed").visible }, 10000)
        shot("failed_" + suffix)
        app.back()
        app.push("ConversorMoedas", {})
        tryVerify(function () { return app.find("rateSavedAt").visible }, 10000)
        shot("converter_saved_" + suffix)
        app.back()
        Fakes.clearCache()
        app.push("ConversorMoedas", {})
        tryVerify(function () { return app.find("bt_retry").visible }, 10000)
        shot("converter_failed_" + suffix)
        quiet.resume()
    }
}
