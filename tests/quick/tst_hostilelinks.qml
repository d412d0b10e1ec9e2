import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// Site and map links written by hand in catalogue files: a site link opens only as an http page with
// a host, and a map link that is no web page loads nothing in the web view; each refusal is logged.
TestCase {
    id: testCase
    name: "HostileLinks"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    function cleanup() { app.stop() }

    readonly property string fixture: Fakes.fixturesDir + "/hostile/"

    function openFrom(screen, data, title) {
        app.start({ language: "pt_BR", packageRoot: fixture })
        const myList = app.findIn(app.push(screen, data), "myList")
        tryVerify(function () { return myList.count > 0 })
        let index = -1
        for (let i = 0; i < myList.model.count; ++i)
            if (myList.model.get(i).titulo === title) index = i
        verify(index >= 0, "no entry " + title)
        myList.forceLayout()
        myList.positionViewAtIndex(index, ListView.Contain)
        const row = myList.itemAtIndex(index)
        verify(row)
        return row
    }

    function test_siteLinks_data() {
        return [
            { tag: "javascript", title: "Galeria Javascript", opens: "" },
            { tag: "file", title: "Galeria Arquivo", opens: "" },
            { tag: "intent", title: "Galeria Intent", opens: "" },
            { tag: "sms", title: "Galeria Mensagem", opens: "" },
            { tag: "data", title: "Galeria Dados", opens: "" },
            { tag: "blanks around a good address", title: "Galeria Espaços", opens: "http://www.galeriaespacos.example" }
        ]
    }
    function test_siteLinks(data) {
        app.tap(openFrom("RoteirosListView", { sectionTitle: "Roteiro", xmlFile: "dao/roteiroArte.xml" }, data.title))
        const page = app.waitForScreen("RoteirosItemView")
        tryVerify(function () { return page.shown }, 3000)
        const link = app.findIn(page, "siteLink")
        verify(link && link.visible)
        const scroller = app.findIn(page, "container")
        scroller.contentY = Math.max(0, Math.min(scroller.contentHeight - scroller.height,
                                                 link.mapToItem(scroller.contentItem, 0, 0).y - 100))
        if (data.opens === "")
            ignoreWarning(/site link refused/)
        app.tap(link)
        compare(Fakes.openedUrls.length, data.opens === "" ? 0 : 1)
        if (data.opens !== "")
            compare(Fakes.openedUrls[0].url, data.opens)
    }

    function test_mapLinks_data() {
        return [
            { tag: "javascript", title: "Museu Javascript" },
            { tag: "file", title: "Museu Arquivo" },
            { tag: "data", title: "Museu Dados" }
        ]
    }
    function test_mapLinks(data) {
        app.tap(openFrom("AtrativosValmiraView", { index: 0, title: { name: "Atrativos" } }, data.title))
        const page = app.waitForScreen("AtrativosValmiraItemView")
        const link = app.findIn(app.findIn(page, "mapa"), "urlLink")
        verify(link)
        ignoreWarning(/web view address refused/)
        app.tap(link)
        app.waitForScreen("MapaWebView")
        compare(Fakes.webViews.length, 1)
        compare(Fakes.webViews[0].url, "")
        compare(Fakes.openedUrls.length, 0)
    }
}
