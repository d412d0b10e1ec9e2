import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The airport, convention centre and double-decker bus pages: their texts in each language, dialling
// through the call overlay, and their web addresses.
TestCase {
    id: testCase
    name: "FixedPages"
    when: windowShown

    AppHarness { id: app; testCase: testCase }

    function cleanup() { app.stop() }

    function openPage(screen, language, options) {
        const o = options || {}
        app.start({ language: language, width: o.width, height: o.height })
        app.push(screen, { title: o.title || "Página" })
        return app.waitForScreen(screen)
    }

    function text(name) {
        const label = app.find(name)
        verify(label, "no label " + name)
        return label.text
    }

    function test_texts_data() {
        return [
            { tag: "airport pt", screen: "AeroportoView", language: "pt_BR",
              exact: { sectionTitle: "Aeroporto Internacional de Valmira – Governador Aurélio Prado",
                       phone: "+55 61 3364-9000", site: "www.aeroportovalmira.example" },
              contains: { description: ["Setor Aeroportuário", "Setor Hoteleiro Sul", "Setor Hoteleiro Norte",
                                        "linha 0.102", "Estrada Parque Aeroporto"] } },
            { tag: "airport en", screen: "AeroportoView", language: "en_US",
              exact: { sectionTitle: "Valmira International Airport – Governor Aurélio Prado",
                       phone: "+55 61 3364-9000", site: "www.aeroportovalmira.example" },
              contains: { description: ["south of downtown", "bus line 0.102"] } },
            { tag: "airport es", screen: "AeroportoView", language: "es_ES",
              exact: { sectionTitle: "Aeropuerto Internacional de Valmira – Gobernador Aurélio Prado",
                       phone: "+55 61 3364-9000", site: "www.aeroportovalmira.example" },
              contains: { description: ["al sur del centro", "la línea 0.102"] } },
            { tag: "convention centre pt", screen: "CentroConvencoesView", language: "pt_BR",
              exact: { sectionTitle: "Centro de Convenções Maestro Heitor Valle",
                       address1: "Eixo Monumental Leste, Lote 5", address2: "Asa Leste – Valmira",
                       admin: "Secretaria de Turismo de Valmira", cep: "70.100-300", phone: "(61) 3429-7600",
                       site: "www.valmira-turismo.example" },
              contains: { content: ["auditório principal"] } },
            { tag: "convention centre en", screen: "CentroConvencoesView", language: "en_US",
              exact: { sectionTitle: "Maestro Heitor Valle Convention Center",
                       address1: "Eixo Monumental Leste, Lote 5", address2: "Asa Leste – Valmira",
                       admin: "Valmira Tourism Office", cep: "70.100-300", phone: "(61) 3429-7600",
                       site: "www.valmira-turismo.example" },
              contains: { content: ["main auditorium"] } },
            { tag: "convention centre es", screen: "CentroConvencoesView", language: "es_ES",
              exact: { sectionTitle: "Centro de Convenciones Maestro Heitor Valle",
                       address1: "Eixo Monumental Leste, Lote 5", address2: "Asa Leste – Valmira",
                       admin: "Secretaría de Turismo de Valmira", cep: "70.100-300", phone: "(61) 3429-7600",
                       site: "www.valmira-turismo.example" },
              contains: { content: ["auditorio principal"] } },
            { tag: "double decker pt", screen: "OnibusDoisAndaresView", language: "pt_BR",
              exact: { titulo: "ÔNIBUS DE DOIS ANDARES", telefone: "(61) 3356-2014",
                       site: "http://www.panoramavalmira.example/dois-andares",
                       email: "passeios@panoramavalmira.example" },
              contains: { descricao: ["Praça dos Três Sinos", "12 paradas", "narração"],
                          horario: ["Segunda a sexta", "Paradas:"], valor: ["Preço médio", "Copa"] } },
            { tag: "double decker en", screen: "OnibusDoisAndaresView", language: "en_US",
              exact: { titulo: "DOUBLE DECKER", telefone: "(61) 3356-2014",
                       site: "http://www.panoramavalmira.example/dois-andares",
                       email: "passeios@panoramavalmira.example" },
              contains: { descricao: ["12 paradas"], horario: ["Segunda a sexta"], valor: ["Preço médio"] } },
            { tag: "double decker es", screen: "OnibusDoisAndaresView", language: "es_ES",
              exact: { titulo: "AUTOBÚS DE DOS PISOS", telefone: "(61) 3356-2014",
                       site: "http://www.panoramavalmira.example/dois-andares",
                       email: "passeios@panoramavalmira.example" },
              contains: { descricao: ["12 paradas", "narración"], horario: ["De lunes a viernes"],
                          valor: ["Precio medio", "Copa"] } }
        ]
    }
    function test_texts(data) {
        openPage(data.screen, data.language)
        for (const name in data.exact)
            compare(text(name), data.exact[name], name)
        for (const name in data.contains) {
            const shown = text(name)
            for (const part of data.contains[name])
                verify(shown.indexOf(part) >= 0, name + " lacks \"" + part + "\": " + shown)
            verify(app.find(name).visible)
        }
    }

    // The English double-decker page shows an English title over the Portuguese texts.
    function test_doubleDeckerEnglishUsesPortugueseTexts() {
        const shown = {}
        for (const language of ["pt_BR", "en_US", "es_ES"]) {
            openPage("OnibusDoisAndaresView", language)
            shown[language] = { descricao: text("descricao"), horario: text("horario"), valor: text("valor") }
        }
        compare(shown.en_US, shown.pt_BR)
        verify(shown.es_ES.descricao !== shown.pt_BR.descricao)
        verify(shown.es_ES.horario !== shown.pt_BR.horario)
        verify(shown.es_ES.valor !== shown.pt_BR.valor)
    }

    function test_pageContentRecords() {
        openPage("AeroportoView", "pt_BR")
        const airport = app.screen.itemContent
        compare(airport.phone, "+55 61 3364-9000")
        verify(!/^https?:/.test(airport.site), "the site is kept without a scheme")
        for (const code of ["pt_BR", "en_US", "es_ES"])
            verify(airport[code].title.length > 0 && airport[code].content.length > 200, code)

        openPage("CentroConvencoesView", "pt_BR")
        const centre = app.screen.itemContent
        verify(/^\d\d\.\d\d\d-\d\d\d$/.test(centre.cep), centre.cep)
        verify(/^\(61\) \d{4}-\d{4}$/.test(centre.phone), centre.phone)
        compare(centre.discagem, "+55 61 " + centre.phone.slice(5))
        for (const code of ["pt_BR", "en_US", "es_ES"]) {
            compare(centre[code].address1, centre.pt_BR.address1)
            compare(centre[code].address2, centre.pt_BR.address2)
            verify(centre[code].title.length > 0 && centre[code].admin.length > 0, code)
        }
    }

    function test_dialling_data() {
        return [
            { tag: "airport pt", screen: "AeroportoView", language: "pt_BR", control: "phone",
              shown: "+55 61 3364-9000", question: "Deseja ligar para +55 61 3364-9000?",
              url: "tel:+55 61 3364-9000" },
            { tag: "convention centre en", screen: "CentroConvencoesView", language: "en_US", control: "phone",
              shown: "(61) 3429-7600", question: "Do you want to call +55 61 3429-7600?",
              url: "tel:+55 61 3429-7600" },
            { tag: "double decker es", screen: "OnibusDoisAndaresView", language: "es_ES", control: "phoneGroup",
              shown: "(61) 3356-2014", question: "¿Desea llamar al +55 61 3356-2014?",
              url: "tel:+55 61 3356-2014" },
            { tag: "double decker phone label en", screen: "OnibusDoisAndaresView", language: "en_US",
              control: "telefone", shown: "(61) 3356-2014", question: "Do you want to call +55 61 3356-2014?",
              url: "tel:+55 61 3356-2014" }
        ]
    }
    function test_dialling(data) {
        openPage(data.screen, data.language)
        const label = data.control === "phoneGroup" ? "telefone" : data.control
        compare(text(label), data.shown)
        app.tap(data.control)
        tryVerify(function () { return Orlavia.callOverlay !== null })
        compare(app.findIn(Orlavia.callOverlay, "text").text, data.question)
        compare(Fakes.openedUrls.length, 0, "nothing dials before OK")
        app.tap(app.findIn(Orlavia.callOverlay, "greenAreaOK"))
        compare(Fakes.lastUrl, data.url)
        tryVerify(function () { return Orlavia.callOverlay === null })
    }

    function test_siteLinks_data() {
        return [
            { tag: "airport", screen: "AeroportoView", url: "http://www.aeroportovalmira.example" },
            { tag: "convention centre", screen: "CentroConvencoesView", url: "http://www.valmira-turismo.example" }
        ]
    }
    function test_siteLinks(data) {
        openPage(data.screen, "en_US")
        app.tap("site")
        compare(Fakes.openedUrls.length, 1)
        compare(Fakes.openedUrls[0].url, data.url)
        compare(Fakes.openedUrls[0].window, "_self")
        compare(Orlavia.callOverlay, null)
    }

    function test_doubleDeckerAddressesAreNotTappable_data() {
        return [ { tag: "site", control: "site" }, { tag: "email", control: "email" } ]
    }
    function test_doubleDeckerAddressesAreNotTappable(data) {
        openPage("OnibusDoisAndaresView", "pt_BR")
        app.tap(data.control)
        app.settle()
        compare(Fakes.openedUrls.length, 0)
        compare(Orlavia.callOverlay, null)
        compare(app.screenName, "OnibusDoisAndaresView")
    }

    // Reached from the tourist information menu, a page takes its heading from the menu entry.
    function test_titleFromMenu() {
        app.start({ language: "es_ES" })
        app.push("InformacoesTuristicasView", { index: 0, title: "Información Turística" })
        tryVerify(function () { return app.find("row_5") !== null })
        app.tap("row_5")
        app.waitForScreen("CentroConvencoesView")
        compare(app.find("titleDisplay").text, "Centro de Convenciones")
    }

    function test_screenshots_data() {
        const rows = []
        for (const size of [ { tag: "480x800", width: 480, height: 800 }, { tag: "720x1280", width: 720, height: 1280 } ])
            for (const page of [ { screen: "AeroportoView", title: "Aeroporto", language: "pt_BR" },
                                 { screen: "CentroConvencoesView", title: "Convention Centre", language: "en_US" },
                                 { screen: "OnibusDoisAndaresView", title: "Autobús de Dos Pisos", language: "es_ES" } ])
                rows.push({ tag: page.screen + " " + size.tag, screen: page.screen, title: page.title,
                            language: page.language, width: size.width, height: size.height, size: size.tag })
        return rows
    }
    function test_screenshots(data) {
        openPage(data.screen, data.language, data)
        app.grab(Fakes.shotsDir + "/" + data.screen + "_" + data.size + ".png")
        const page = app.find("conteudo")
        if (page.contentHeight > page.height) {
            page.contentY = page.contentHeight - page.height
            app.grab(Fakes.shotsDir + "/" + data.screen + "_" + data.size + "_end.png")
        }
    }
}
