import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The online screens against a server of the test's own on 127.0.0.1: news categories, posts and a
// post, the photo gallery and a photo, the video list; their requests, states and failures.
TestCase {
    id: testCase
    name: "Online"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    LocalHttpServer { id: server }

    readonly property string postsPath: "/orlavia/api/get_posts/"
    readonly property string pagePath: "/orlavia/api/get_page/"
    readonly property string feedPath: "/feeds/api/users/Sorvelo/uploads"
    readonly property string quotePath: "/v1/public/yql"
    readonly property string connectionFailure: "Connection failed. Please try again."
    readonly property string picture: server.origin + "/media/atrativo_teste_praca.jpg"

    function init() {
        server.resume()
        server.clear()
        server.serveFiles("/media/", Fakes.fixturesDir + "/cityguide/assets/img/fotos")
    }
    function cleanup() { app.stop() }

    function start(language, width) {
        app.start({ language: language || "pt_BR", width: width || 480, height: 800,
                    settings: { contentHost: server.origin, videoHost: server.origin,
                                tourismSite: "https://agenda.valmira.example" } })
    }

    function startOnline(language, timerScale) {
        app.start({ language: language, timerScale: timerScale || 1,
                    settings: { contentHost: server.origin, videoHost: server.origin, quoteHost: server.origin } })
    }

    function inScreen(name) { return app.findIn(app.screen, name) }

    // Every control of the failed and saved states is named; what a press does is the
    // accessibility test's own matter.
    function namedControls(what) {
        const unnamed = Fakes.unnamedControls(app.window)
        verify(unnamed.length === 0, what + ": controls without an accessible name: " + unnamed.join("; "))
    }

    // The requests the server got for a path (pictures of an earlier test may still come in).
    function requestsTo(path) {
        return server.requests.filter(function (r) { return r.startsWith(path) })
    }
    function expectRequests(path, expected) {
        tryVerify(function () { return requestsTo(path).length >= expected.length }, 5000)
        compare(requestsTo(path), expected)
    }

    // Taps a home tile once the tile grid has settled over its first frames.
    function tapTile(name) {
        tryVerify(function () { return app.find(name) !== null })
        const tile = app.find(name)
        let last = -1
        tryVerify(function () {
            const y = tile.mapToItem(null, 0, 0).y
            const still = y === last
            last = y
            wait(30)
            return still
        })
        app.tap(tile)
    }

    // The posts list of a category of the news categories screen, opened from the home tile.
    function openCategory(row) {
        tapTile("tile_2")
        app.waitForScreen("NoticiasCategoriasView")
        tryVerify(function () { return app.find("row_" + row) !== null })
        app.tap("row_" + row)
    }

    function post(title, content, withPicture) {
        const p = { id: 1, title: title, content: content, attachments: [] }
        if (withPicture)
            p.attachments = [{ url: picture, images: { full: { url: picture } } }, { url: "https://x.example/2.jpg" }]
        return p
    }

    function answerPosts(posts) {
        server.answer(postsPath, { body: JSON.stringify({ status: "ok", posts: posts }) })
    }

    function test_categories() {
        start("en_US")
        tapTile("tile_2")
        app.waitForScreen("NoticiasCategoriasView")
        tryVerify(function () { return app.find("row_2") !== null })
        const names = [0, 1, 2].map(function (i) { return app.findIn(app.find("row_" + i), "label").text })
        compare(names, ["Stay Tuned", "Tips", "What's On"])
        compare(app.findIn(app.find("row_0"), "icon").width, 48)
        // The cultural agenda opens in the browser and the screen stays as it was.
        const depth = app.depth
        app.tap("row_2")
        compare(Fakes.lastUrl, "https://agenda.valmira.example/programe-se")
        compare(Fakes.openedUrls[0].window, "")
        compare(app.depth, depth)
        compare(app.screenName, "NoticiasCategoriasView")
        compare(requestsTo(postsPath).length, 0)
        // Below the rows nothing is selected.
        app.tap("blankArea", 10, app.find("blankArea").height - 10)
        compare(app.depth, depth)
    }

    function test_requestPerLocale_data() {
        return [
            { tag: "pt_BR", language: "pt_BR", row: 1, query: "category_name=dicas-pt&nopaging=1" },
            { tag: "es_ES", language: "es_ES", row: 1, query: "category_name=dicas-es&nopaging=1" },
            { tag: "en_US", language: "en_US", row: 1, query: "category_name=dicas-en&nopaging=1" },
            { tag: "fique de olho", language: "es_ES", row: 0, query: "category_name=fique-de-olho-es&nopaging=1" }
        ]
    }
    function test_requestPerLocale(data) {
        answerPosts([post("a", "b", false)])
        start(data.language)
        openCategory(data.row)
        app.waitForScreen("NoticiasListView")
        expectRequests(postsPath, [postsPath + "?" + data.query])
    }

    function test_postsAndPost() {
        answerPosts([post("Caf&eacute; &amp; p&#227;o &#8211; dica", "<p>Primeiro par&aacute;grafo.</p><p>Leve:</p><ul><li>&aacute;gua</li><li>chap&eacute;u</li></ul>", true),
                     post("Sem foto <b>hoje</b>", "Texto antes <i>da</i> marca", false),
                     post("<em>s&oacute; marca</em>", "", false)])
        start("pt_BR")
        openCategory(0)
        const list = app.waitForScreen("NoticiasListView")
        compare(list.title, "Fique de Olho")
        tryVerify(function () { return inScreen("row_2") !== null })
        verify(!inScreen("loading").visible)
        compare(inScreen("myList").height, list.height)
        const first = inScreen("row_0")
        compare(app.findIn(first, "title").text, "Café & pão – dica")
        compare(app.findIn(first, "title").maximumLineCount, 2)
        const thumbnail = app.findIn(first, "thumbnail")
        compare(thumbnail.width, 100)
        compare(thumbnail.height, 60)
        tryCompare(thumbnail, "status", Image.Ready)
        compare(thumbnail.source.toString(), picture)
        verify(!app.findIn(inScreen("row_1"), "thumbnailFrame").visible)
        compare(app.findIn(inScreen("row_1"), "title").text, "Sem foto hoje")
        compare(app.findIn(inScreen("row_2"), "title").text, "só marca")

        app.tap(first)
        const page = app.waitForScreen("NoticiasItemView")
        compare(app.findIn(page, "news_title").text, "Café & pão – dica")
        compare(app.findIn(page, "news_content").text, "Primeiro parágrafo.\n\nLeve:\n\n• água\n• chapéu")
        compare(app.findIn(page, "news_content").textFormat, Text.PlainText)
        const image = app.findIn(page, "news_image")
        tryCompare(image, "status", Image.Ready)
        compare(image.source.toString(), picture)
        compare(image.width, 480)
        compare(image.height, Math.round(480 * image.implicitHeight / image.implicitWidth))

        // The list stays as it was under the post: no new request.
        app.back()
        compare(app.waitForScreen("NoticiasListView"), list)
        wait(100) // a second tap this soon after the back icon's reads as a double click
        app.tap(inScreen("row_1"))
        const second = app.waitForScreen("NoticiasItemView")
        compare(app.findIn(second, "news_content").text, "Texto antes da marca")
        verify(!app.findIn(second, "news_image").visible)
        app.back()
        app.waitForScreen("NoticiasListView")
        wait(100)
        app.tap(inScreen("row_2"))
        const third = app.waitForScreen("NoticiasItemView")
        compare(app.findIn(third, "news_title").text, "só marca")
        verify(!app.findIn(third, "news_content").visible)
        compare(requestsTo(postsPath).length, 1)

        // Back to the categories screen, kept too; a new push sends a new request.
        app.back()
        app.back()
        app.waitForScreen("NoticiasCategoriasView")
        wait(100)
        app.tap("row_0")
        app.waitForScreen("NoticiasListView")
        tryVerify(function () { return requestsTo(postsPath).length === 2 })
    }

    function test_noItems_data() {
        return [
            { tag: "empty posts", body: JSON.stringify({ status: "ok", count: 0, posts: [] }) },
            { tag: "no posts member", body: JSON.stringify({ status: "ok" }) },
            { tag: "posts of the wrong type", body: JSON.stringify({ posts: { "0": { title: "a" } } }) },
            { tag: "no post objects", body: JSON.stringify({ posts: ["a", 1, null] }) }
        ]
    }
    function test_noItems(data) {
        server.answer(postsPath, { body: data.body })
        start("pt_BR")
        openCategory(1)
        app.waitForScreen("NoticiasListView")
        tryVerify(function () { return inScreen("noItems").visible })
        compare(inScreen("noItems").text, "Não há itens cadastrados.")
        verify(!inScreen("loading").visible)
        verify(!inScreen("myList").visible)
    }

    // Past the row cap the list ends with a line saying only the latest are shown.
    function test_rowCapLine() {
        const posts = []
        for (let i = 0; i < 5050; ++i)
            posts.push({ title: "Post " + i, content: "", attachments: [] })
        answerPosts(posts)
        start("en_US")
        app.push("NoticiasListView", { slug: "dicas", name: "Tips" })
        app.waitForScreen("NoticiasListView")
        tryVerify(function () { return inScreen("row_0") !== null }, 10000)
        const list = inScreen("myList")
        compare(list.count, 5000)
        verify(inScreen("footerText").visible)
        tryVerify(function () { return inScreen("footerText").y >= list.y + list.height })
        compare(inScreen("footerText").text, "Only the latest 5000 are shown.")
    }

    function test_emptyBody() {
        server.answer(postsPath, { body: "" })
        start("pt_BR")
        openCategory(1)
        app.waitForScreen("NoticiasListView")
        tryVerify(function () { return !inScreen("loading").visible })
        verify(inScreen("myList").visible)
        compare(inScreen("myList").count, 0)
        verify(!inScreen("noItems").visible)
    }

    // Every online screen, every kind of failure: each ends in the failed state with the retry
    // button, and the retry sends the same request again and shows what the service answers then.
    readonly property var onlineScreens: [
        { screen: "NoticiasListView", path: postsPath, cap: 16 * 1024 * 1024,
          good: JSON.stringify({ posts: [post("Caf&eacute; da manh&atilde;", "b", false)] }) },
        { screen: "FotosListView", path: pagePath, cap: 16 * 1024 * 1024,
          good: JSON.stringify({ page: { attachments: [{ url: picture, images: { medium: { url: picture, height: 200 } } }] } }) },
        { screen: "VideosListView", path: feedPath, cap: 16 * 1024 * 1024,
          good: JSON.stringify({ data: { items: [{ title: "v", thumbnail: { sqDefault: picture } }] } }) },
        { screen: "ConversorMoedas", path: quotePath, cap: 64 * 1024,
          good: JSON.stringify({ query: { results: { rate: { Rate: "3.2460" } } } }) }
    ]
    function test_failureThenRetry_data() {
        const failures = [
            { kind: "refused", refused: true },
            { kind: "reset", reply: { reset: true } },
            { kind: "500", reply: { status: 500, body: "{}" } },
            { kind: "404", reply: { status: 404, body: "not found" } },
            { kind: "HTML", reply: { body: "<html><body>Manutenção</body></html>", contentType: "text/html" } },
            { kind: "null", reply: { body: "null" } },
            { kind: "[]", reply: { body: "[]" } },
            { kind: "truncated", truncated: true },
            { kind: "over the cap", big: true },
            { kind: "dribbling past the timeout", dribble: true }
        ]
        const rows = []
        for (const s of onlineScreens)
            for (const f of failures)
                rows.push({ tag: s.screen + " " + f.kind, s: s, f: f })
        return rows
    }
    function test_failureThenRetry(data) {
        const s = data.s
        const f = data.f
        let reply = f.reply
        if (f.truncated)
            reply = { body: s.good, truncate: true }
        else if (f.big)
            reply = { body: s.good.substring(0, s.good.length - 1) + ",\"pad\":\"" + "x".repeat(s.cap) + "\"}" }
        else if (f.dribble)
            reply = { body: s.good, drip: 1000 }   // a byte a second; 30 s become 600 ms
        if (reply)
            server.answer(s.path, reply)
        else
            server.stop()
        startOnline("en_US", f.dribble ? 0.02 : 1)
        app.push(s.screen, { slug: "dicas", name: "Tips" })
        const screen = app.waitForScreen(s.screen)
        const converter = s.screen === "ConversorMoedas"
        if (converter) {
            tryCompare(app.findIn(screen, "AmountToConvertTo"), "text", connectionFailure, 10000)
        } else {
            tryVerify(function () { return inScreen("failed").visible }, 10000)
            compare(inScreen("failureText").text, connectionFailure)
            verify(!inScreen("loading").visible)
            verify(!inScreen("myList").visible)
        }
        const retry = inScreen("bt_retry")
        verify(retry.visible)
        compare(retry.text, "Try again")
        namedControls(s.screen + " failed")

        verify(server.resume())
        server.answer(s.path, { body: s.good })
        app.tap(retry)
        if (converter) {
            tryCompare(app.findIn(screen, "AmountToConvertTo"), "text", "3.25", 10000)
            verify(!retry.visible)
        } else {
            tryVerify(function () { return inScreen("row_0") !== null && inScreen("myList").visible }, 10000)
            verify(!inScreen("failed").visible)
            verify(!inScreen("savedOn").visible)
        }
        const sent = requestsTo(s.path)
        verify(sent.length >= (f.refused ? 1 : 2))
        for (const r of sent)
            compare(r, sent[0])
    }

    // Back while loading or after a failure leaves nothing behind: the request is dropped, and an
    // answer on its way changes nothing.
    function test_backCancels_data() {
        return onlineScreens.map(function (s) { return { tag: s.screen, s: s } })
    }
    function test_backCancels(data) {
        server.answer(data.s.path, { body: data.s.good, delay: 600 })
        startOnline("pt_BR")
        app.push(data.s.screen, { slug: "dicas", name: "Dicas" })
        tryVerify(function () { return requestsTo(data.s.path).length === 1 })
        app.back()
        app.waitForScreen("HomeView")
        tryCompare(server, "abandoned", 1)
        compare(app.screenName, "HomeView")
        compare(app.depth, 2)
    }

    // The last answer is kept: with the server gone the screen shows it at once under the time it
    // was fetched, with the retry; back online, the retry shows the new answer. A spoilt cache file
    // is never shown.
    function test_savedAnswer_data() {
        const rows = []
        for (const s of onlineScreens.slice(0, 3)) {
            rows.push({ tag: s.screen, s: s, spoil: 0 })
            rows.push({ tag: s.screen + " garbage in the cache", s: s, spoil: 1 })
            rows.push({ tag: s.screen + " body spoilt in the cache", s: s, spoil: 2 })
        }
        return rows
    }
    function test_savedAnswer(data) {
        const s = data.s
        server.answer(s.path, { body: s.good })
        startOnline("en_US")
        app.push(s.screen, { slug: "dicas", name: "Tips" })
        tryVerify(function () { return inScreen("row_0") !== null }, 10000)
        verify(!inScreen("savedOn").visible)
        app.back()
        app.waitForScreen("HomeView")
        if (data.spoil > 0)
            verify(Fakes.spoilCache(data.spoil === 2) > 0)
        server.stop()
        app.push(s.screen, { slug: "dicas", name: "Tips" })
        app.waitForScreen(s.screen)
        if (data.spoil > 0) {
            tryVerify(function () { return inScreen("failed").visible }, 10000)
            verify(!inScreen("savedOn").visible)
            verify(!inScreen("myList").visible)
            compare(inScreen("row_0"), null)
            return
        }
        tryVerify(function () { return inScreen("savedOn").visible && inScreen("row_0") !== null }, 10000)
        const today = new Date().toLocaleDateString(Qt.locale("en_US"), Locale.ShortFormat)
        verify(inScreen("savedText").text.startsWith("Saved on " + today + ", "), inScreen("savedText").text)
        tryVerify(function () { return inScreen("bt_retrySaved").visible }, 10000)
        verify(!inScreen("failed").visible)
        namedControls(s.screen + " saved")

        verify(server.resume())
        server.answer(s.path, { body: s.good })
        app.tap(inScreen("bt_retrySaved"))
        tryVerify(function () { return !inScreen("savedOn").visible }, 10000)
        verify(inScreen("row_0") !== null)
    }

    // The converter keeps the last rate of the pair: offline it converts with it and says when it
    // was fetched.
    function test_keptRate() {
        server.answer(quotePath, { body: onlineScreens[3].good })
        startOnline("es_ES")
        app.push("ConversorMoedas", {})
        tryCompare(app.find("AmountToConvertTo"), "text", "3.25", 10000)
        verify(!app.find("rateSavedAt").visible)
        server.stop()
        app.find("AmountToConvertFrom").text = "10"
        app.tap("bt_converter")
        tryCompare(app.find("AmountToConvertTo"), "text", "32.46", 10000)
        const note = app.find("rateSavedAt")
        verify(note.visible)
        verify(note.text.startsWith("Cotización del "), note.text)
        verify(app.find("bt_retry").visible)
        compare(app.find("bt_retry").text, "Reintentar")
    }

    function test_tournamentCategories() {
        answerPosts([post("Monumento", "texto", false)])
        start("pt_BR")
        // No news category leads to it: its only way in is a category of slug "durante-a-copa".
        tapTile("tile_2")
        app.waitForScreen("NoticiasCategoriasView")
        for (let i = 0; i < 3; ++i)
            verify(app.find("myList").categoryAt(i).slug !== "durante-a-copa")
        app.push("DuranteACopaCategoriasView", { slug: "durante-a-copa", name: "Durante a Copa" })
        const screen = app.waitForScreen("DuranteACopaCategoriasView")
        compare(screen.title, "Durante a Copa")
        tryVerify(function () { return inScreen("row_4") !== null })
        const names = [0, 1, 2, 3, 4].map(function (i) { return app.findIn(inScreen("row_" + i), "label").text })
        compare(names, ["Monumentos", "Trânsito e Mobilidade", "Hospitais Credenciados", "Fan Fest", "Atendimento ao Turista"])
        app.tap(inScreen("row_0"))
        app.waitForScreen("NoticiasListView")
        expectRequests(postsPath, [postsPath + "?category_name=durante-a-copa-pt&nopaging=1"])
        compare(app.screen.title, "Monumentos")
        app.back()
        compare(app.waitForScreen("DuranteACopaCategoriasView"), screen)
        wait(100)
        app.tap(inScreen("row_4"))
        app.waitForScreen("NoticiasListView")
        expectRequests(postsPath, [postsPath + "?category_name=durante-a-copa-pt&nopaging=1",
                                   postsPath + "?category_name=cat-pt&nopaging=1"])
    }

    function test_gallery_data() {
        return [
            { tag: "480 wide", width: 480, boxWidth: 235 },
            { tag: "481 wide", width: 481, boxWidth: 236 }
        ]
    }
    function test_gallery(data) {
        server.answer(pagePath, { body: JSON.stringify({ status: "ok", page: { slug: "galeria-de-fotos", attachments: [
            { url: picture, title: "Pra&ccedil;a &amp; sinos", images: { medium: { url: picture, width: 450, height: 300 } } },
            { url: picture, images: { medium: { url: picture, height: 200 } } },
            { url: "", title: "sem endereço", images: { medium: { url: picture, height: 200 } } }
        ] } }) })
        start("pt_BR", data.width)
        tapTile("tile_3")
        app.waitForScreen("FotosVideosListView")
        tryVerify(function () { return app.find("row_0") !== null })
        app.tap("row_0")
        const gallery = app.waitForScreen("FotosListView")
        expectRequests(pagePath, [pagePath + "?slug=galeria-de-fotos"])
        tryVerify(function () { return inScreen("row_2") !== null })
        verify(!inScreen("loading").visible)
        compare(inScreen("myList").height, gallery.height)
        const box = inScreen("row_0")
        compare(box.width, data.boxWidth)
        compare(box.height, 150)
        compare(inScreen("row_1").height, 100)
        // Two abreast.
        tryVerify(function () { return inScreen("row_2").y > box.y })
        compare(inScreen("row_1").y, box.y)

        app.tap(box)
        const photo = app.waitForScreen("FotosItemView")
        compare(photo.backgroundColor, "#000000")
        const image = app.findIn(photo, "photo_image")
        tryCompare(image, "status", Image.Ready)
        verify(!app.findIn(photo, "loading").visible)
        verify(app.findIn(photo, "gallery_screen").visible)
        const caption = app.findIn(photo, "photo_title")
        verify(caption.visible)
        compare(caption.text, "Pra&ccedil;a &amp; sinos")
        compare(image.width, data.width)
        app.back()
        compare(app.waitForScreen("FotosListView"), gallery)
        wait(100)
        app.tap(inScreen("row_1"))
        const untitled = app.waitForScreen("FotosItemView")
        tryCompare(app.findIn(untitled, "photo_image"), "status", Image.Ready)
        verify(!app.findIn(untitled, "photo_title").visible)
        app.back()

        // A photo without an address stays loading.
        app.waitForScreen("FotosListView")
        wait(100)
        app.tap(inScreen("row_2"))
        const empty = app.waitForScreen("FotosItemView")
        wait(300)
        verify(app.findIn(empty, "loading").visible)
        verify(!app.findIn(empty, "gallery_screen").visible)
        verify(!app.findIn(empty, "photo_title").visible)
        app.back()
        app.waitForScreen("FotosListView")
        compare(requestsTo(pagePath).length, 1)
    }

    function test_galleryWithoutAttachments_data() {
        return [
            { tag: "empty attachments", body: JSON.stringify({ page: { attachments: [] } }) },
            { tag: "no attachments", body: JSON.stringify({ page: { title: "Galeria" } }) },
            { tag: "empty body", body: "" }
        ]
    }
    function test_galleryWithoutAttachments(data) {
        server.answer(pagePath, { body: data.body })
        start("pt_BR")
        app.push("FotosListView", { index: 0 })
        app.waitForScreen("FotosListView")
        tryVerify(function () { return !inScreen("loading").visible })
        verify(inScreen("myList").visible)
        compare(inScreen("myList").count, 0)
    }

    function test_videos() {
        const longTitle = "Um passeio muito longo pelas margens do Lago Serrano, do Pontão ao Mirante, com paradas na Ponte das Garças e na Prainha dos Pescadores ao fim da tarde"
        server.answer(feedPath, { body: JSON.stringify({ apiVersion: "2.1", data: { totalItems: 3, items: [
            { id: "a", title: "Sabores &amp; cores", thumbnail: { sqDefault: picture, hqDefault: picture },
              player: { "default": "https://www.video.example/watch?v=a", mobile: "https://m.video.example/watch?v=a" } },
            { id: "b", title: longTitle, player: { mobile: "javascript:alert(1)" } },
            { id: "c", title: "Sem player" }
        ] } }) })
        start("es_ES")
        tapTile("tile_3")
        app.waitForScreen("FotosVideosListView")
        tryVerify(function () { return app.find("row_1") !== null })
        app.tap("row_1")
        const list = app.waitForScreen("VideosListView")
        expectRequests(feedPath, [feedPath + "?v=2&alt=jsonc"])
        tryVerify(function () { return inScreen("row_2") !== null })
        verify(!inScreen("loading").visible)
        const first = inScreen("row_0")
        compare(app.findIn(first, "title").text, "Sabores &amp; cores")
        compare(app.findIn(first, "thumbnail").width, 100)
        compare(app.findIn(first, "thumbnail").height, 60)
        const lengthy = app.findIn(inScreen("row_1"), "title")
        verify(!app.findIn(inScreen("row_1"), "thumbnailFrame").visible)
        compare(lengthy.lineCount, 2)
        verify(lengthy.truncated)

        app.tap(first)
        compare(Fakes.openedUrls.length, 1)
        compare(Fakes.openedUrls[0].url, "https://m.video.example/watch?v=a")
        compare(Fakes.openedUrls[0].window, "_self")
        compare(app.screen, list)
        // Addresses other than web ones, or none, open nothing.
        app.tap(inScreen("row_1"))
        app.tap(inScreen("row_2"))
        compare(Fakes.openedUrls.length, 1)
    }

    function test_videosWithoutItems_data() {
        return [
            { tag: "empty items", body: JSON.stringify({ data: { items: [] } }) },
            { tag: "no items", body: JSON.stringify({ data: { totalItems: 0 } }) }
        ]
    }
    function test_videosWithoutItems(data) {
        server.answer(feedPath, { body: data.body })
        start("pt_BR")
        app.push("VideosListView", { index: 1 })
        app.waitForScreen("VideosListView")
        tryVerify(function () { return !inScreen("loading").visible })
        verify(inScreen("myList").visible)
        compare(inScreen("myList").count, 0)
    }
}
