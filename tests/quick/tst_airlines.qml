import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The domestic and international airlines: one block per airline in `conteudo`, its lines in three
// languages, dialling by a tap on the block and the site link of its web address.
TestCase {
    id: testCase
    name: "Airlines"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    readonly property string fixtures: Fakes.fixturesDir + "/directories/"

    function open(screen, options) {
        const o = options || {}
        app.start({ width: o.width || 480, height: o.height || 800, language: o.language || "pt_BR",
                    packageRoot: o.packageRoot === undefined ? fixtures : o.packageRoot })
        const view = app.push(screen, { title: o.title ? qsTrId(o.title) : "Companhias" })
        const request = app.findIn(view, "xmlData")
        tryVerify(function() { return request.status === CatalogueRequest.Ready || request.status === CatalogueRequest.Unreadable }, 5000)
        app.settle()
        return view
    }

    function blocks() {
        return app.findIn(app.screen, "conteudo").children
    }

    // The block's visible lines, top to bottom.
    function lines(block) {
        const group = app.findIn(block, "lines")
        const out = []
        for (let i = 0; i < group.children.length; ++i) {
            const child = group.children[i]
            if (child.text !== undefined && child.visible)
                out.push(child)
        }
        return out.sort(function(a, b) { return a.y - b.y })
    }

    function texts(block) { return lines(block).map(function(l) { return l.text }) }
    function named(block, name) { return lines(block).filter(function(l) { return l.objectName === name }) }

    // Each block's lines in order: the name, then per phone entry its phone line and its hours line,
    // then the site. Captions follow the language, the numbers and "Atendimento: " stay as they are.
    function test_blocks_data() {
        return [
            { tag: "Portuguese", language: "pt_BR", blocks: [
                ["Ipê Linhas Aéreas", "Central de reservas: 0800 727 8973", "Atendimento: 24 horas, todos os dias",
                 "Balcão no aeroporto: (61) 3364-8177 / (61) 3364-8178", "www.voeipe.example"],
                ["Aerovia Serrana", "Atendimento: Segunda a sexta, das 9h às 17h",
                 "Atendimento ao cliente: 4004-1234", "http://www.aeroviaserrana.example"],
                ["Voa Cerrado Regional"]] },
            { tag: "English", language: "en_US", blocks: [
                ["Ipê Linhas Aéreas", "Reservations: 0800 727 8973", "Atendimento: 24 hours a day, 7 days a week",
                 "Airport ticket counter: (61) 3364-8177 / (61) 3364-8178", "www.voeipe.example"],
                ["Aerovia Serrana", "Atendimento: Monday to Friday, 9 am to 5 pm",
                 "Customer service: 4004-1234", "http://www.aeroviaserrana.example"],
                ["Voa Cerrado Regional"]] },
            { tag: "Spanish", language: "es_ES", blocks: [
                ["Ipê Linhas Aéreas", "Central de reservas: 0800 727 8973", "Atendimento: Las 24 horas, todos los días",
                 "Mostrador en el aeropuerto: (61) 3364-8177 / (61) 3364-8178", "www.voeipe.example"],
                ["Aerovia Serrana", "Atendimento: De lunes a viernes, de 9 a 17 h",
                 "Atención al cliente: 4004-1234", "http://www.aeroviaserrana.example"],
                ["Voa Cerrado Regional"]] }
        ]
    }
    function test_blocks(data) {
        const view = open("CompanhiasAereasNacionaisView", { language: data.language })
        compare(view.xmlResultData.length, 3)  // the stray text between two airlines is no airline
        const all = blocks()
        compare(all.length, data.blocks.length)
        for (let i = 0; i < all.length; ++i)
            compare(texts(all[i]), data.blocks[i])

        const first = all[0]
        const title = named(first, "titulo")[0]
        compare(title.styleName, "titulo")
        verify(title.font.bold)
        compare(named(first, "labelAtendimento").length, 1)
        compare(named(first, "site")[0].styleName, "urlLink")
        // Lines stand 10 apart.
        const l = lines(first)
        for (let k = 1; k < l.length; ++k)
            compare(l[k].y - (l[k - 1].y + l[k - 1].height), 10)
        compare(app.findIn(app.screen, "conteudo").parent.parent, app.findIn(app.screen, "scroller"))
    }

    // A tap anywhere on a block with a dial form dials the airline's main number; a tap on the site
    // line opens the site, with "http://" in front where it lacks one, and does not dial.
    function test_taps_data() {
        return [
            { tag: "second phone line dials the main number", block: 0, line: 3, dial: "0800 727 8973" },
            { tag: "title line dials", block: 0, line: 0, dial: "0800 727 8973" },
            { tag: "hours line dials", block: 0, line: 2, dial: "0800 727 8973" },
            { tag: "title-only block dials", block: 2, line: 0, dial: "4004-5678" },
            { tag: "site without scheme", block: 0, line: 4, url: "http://www.voeipe.example" },
            { tag: "site with scheme", block: 1, line: 3, url: "http://www.aeroviaserrana.example" },
            { tag: "block without dial form", block: 1, line: 2 }
        ]
    }
    function test_taps(data) {
        open("CompanhiasAereasNacionaisView")
        const target = lines(blocks()[data.block])[data.line]
        app.tap(target)
        if (data.dial) {
            verify(Orlavia.callOverlay, "no call overlay")
            compare(app.findIn(Orlavia.callOverlay, "text").text, qsTrId("CONFIRMAR_LIGACAO") + " " + data.dial + "?")
            app.tap(app.findIn(Orlavia.callOverlay, "greenAreaOK"))
            compare(Fakes.lastUrl, "tel:" + data.dial)
            return
        }
        compare(Orlavia.callOverlay, null)
        if (data.url) {
            compare(Fakes.openedUrls.length, 1)
            compare(Fakes.lastUrl, data.url)
            compare(Fakes.openedUrls[0].window, "_self")
        } else {
            compare(Fakes.openedUrls.length, 0)
        }
    }

    function test_singleAirline() {
        open("CompanhiasAereasView", { language: "en_US" })
        compare(blocks().length, 1)
        compare(texts(blocks()[0]), ["Lusoceano Linhas Aéreas", "Reservations: 0800 883 9007",
                                     "Atendimento: 24 hours a day, 7 days a week", "www.lusoceano.example"])
    }

    // Empty root, missing file, broken file: no blocks, no message, no crash.
    function test_emptyFiles_data() {
        const rows = []
        for (const screen of ["CompanhiasAereasNacionaisView", "CompanhiasAereasView"]) {
            rows.push({ tag: screen + " empty root", screen: screen, root: "empty/" })
            rows.push({ tag: screen + " missing file", screen: screen, root: "missing/" })
        }
        rows.push({ tag: "CompanhiasAereasNacionaisView broken file", screen: "CompanhiasAereasNacionaisView", root: "malformed/" })
        return rows
    }
    function test_emptyFiles(data) {
        const view = open(data.screen, { packageRoot: fixtures + data.root })
        compare(blocks().length, 0)
        compare(view.xmlResultData.length, 0)
    }

    // The shipped files: a block per airline, the first one dialling, with screenshots.
    function test_shippedFiles_data() {
        const rows = []
        for (const size of [[480, 800], [720, 1280]]) {
            rows.push({ tag: "domestic " + size.join("x"), screen: "CompanhiasAereasNacionaisView",
                        key: "CIAS_AEREAS_NACIONAIS", width: size[0], height: size[1] })
            rows.push({ tag: "international " + size.join("x"), screen: "CompanhiasAereasView",
                        key: "CIAS_AEREAS", width: size[0], height: size[1], language: "es_ES" })
        }
        return rows
    }
    function test_shippedFiles(data) {
        const view = open(data.screen, { packageRoot: "", width: data.width, height: data.height,
                                         title: data.key, language: data.language })
        compare(blocks().length, view.xmlResultData.length)
        verify(blocks().length > 1)
        app.grab(Fakes.shotsDir + "/" + data.screen + "_" + data.width + "x" + data.height + ".png")
        const first = blocks()[0]
        verify(named(first, "telefone").length > 0)
        app.tap(named(first, "titulo")[0])
        verify(Orlavia.callOverlay)
        app.tap(app.findIn(Orlavia.callOverlay, "greenAreaOK"))
        verify(Fakes.lastUrl.indexOf("tel:") === 0)
    }
}
