import QtQuick
import QtTest
import Orlavia
import OrlaviaTest

// The currency converter against a quote service of the test's own on 127.0.0.1, and its currency list.
TestCase {
    id: testCase
    name: "Converter"
    when: windowShown

    AppHarness { id: app; testCase: testCase }
    TestHttpServer { id: quotes }

    readonly property string failure: "Connection failed. Please try again."

    function cleanup() {
        app.stop()
        quotes.clear()
    }

    function target(pair) {
        return "/v1/public/yql?q=select%20*%20from%20yahoo.finance.xchange%20where%20pair%20in%20%28%22" + pair
            + "%22%29&format=json&env=store://datatables.org/alltableswithkeys&callback="
    }

    function answer(rate) {
        return JSON.stringify({ query: { count: 1, results: { rate: { id: "USDBRL", Rate: rate } } } })
    }

    function openConverter(host) {
        app.start({ language: "en_US", settings: { quoteHost: host || quotes.base, quoteEnvHost: "datatables.org" } })
        app.push("AjudaTuristasView", { title: "Help" })
        const list = app.find("myList")
        tryVerify(function() { return list.count === 6 })
        list.forceLayout()
        app.tap(list.itemAtIndex(4))
        return app.waitForScreen("ConversorMoedas")
    }

    function result() {
        return app.find("AmountToConvertTo").text
    }

    function convertWith(amount) {
        app.find("AmountToConvertFrom").text = amount
        app.tap("bt_converter")
    }

    function test_firstStartConvertsAtOnce() {
        quotes.routeText("%22USDBRL%22", 200, answer("3.2460"), 2000)
        openConverter()
        compare(app.find("CurrencyToConvertFrom").text, "US Dollar")
        compare(app.find("CurrencyToConvertTo").text, "Brazilian Real")
        compare(app.find("AmountToConvertFrom").text, "1")
        compare(result(), "Calculating...")
        tryCompare(quotes, "requests", [target("USDBRL")])
        tryCompare(app.find("AmountToConvertTo"), "text", "3.25")
    }

    function test_results_data() {
        return [
            { tag: "10 at 3.2460", amount: "10", rate: "3.2460", shown: "32.46" },
            { tag: "1 at 3.2460", amount: "1", rate: "3.2460", shown: "3.25" },
            { tag: "1 at 2.5 stays 2.5", amount: "1", rate: "2.5", shown: "2.5" },
            { tag: "the fraction counts", amount: "2.9", rate: "3.2460", shown: "9.41" },
            { tag: "empty amount", amount: "", rate: "3.2460", shown: "0" },
            { tag: "rate N/A", amount: "1", rate: "N/A", shown: failure },
            { tag: "rate object", amount: "1", rate: { value: 3 }, shown: failure },
            { tag: "rate as a number", amount: "10", rate: 3.246, shown: "32.46" }
        ]
    }
    function test_results(data) {
        quotes.routeText("%22USDBRL%22", 200, answer(data.rate))
        openConverter()
        tryVerify(function() { return quotes.requests.length === 1 && result() !== "Calculating..." })
        convertWith(data.amount)
        tryCompare(quotes, "requests", [target("USDBRL"), target("USDBRL")])
        tryCompare(app.find("AmountToConvertTo"), "text", data.shown)
    }

    function test_failures_data() {
        return [
            { tag: "refused", refused: true },
            { tag: "http 500", status: 500, body: answer("3.2460") },
            { tag: "not json", status: 200, body: "<html><body>Bad gateway</body></html>" }
        ]
    }
    function test_failures(data) {
        if (!data.refused)
            quotes.routeText("%22USDBRL%22", data.status, data.body)
        openConverter(data.refused ? quotes.refusingBase() : quotes.base)
        tryCompare(app.find("AmountToConvertTo"), "text", failure, 10000)
        if (data.refused)
            app.grab(Fakes.shotsDir + "/ConversorMoedas_failure_480x800.png")
        // amount and currencies are untouched
        compare(app.find("AmountToConvertFrom").text, "1")
        compare(app.find("CurrencyToConvertTo").text, "Brazilian Real")
    }

    // The field takes digits and one decimal point only.
    function test_amountFieldTakesOnlyANumber() {
        quotes.routeText("%22USDBRL%22", 200, answer("2"))
        openConverter()
        const field = app.find("AmountToConvertFrom")
        field.text = ""
        app.tap(field)
        tryVerify(function() { return field.activeFocus })
        for (const key of ["1", ",", "-", "a", "2", ".", "5", ".", "e", "0"])
            keyClick(key)
        compare(field.text, "12.50")
        app.tap("bt_converter")
        tryCompare(app.find("AmountToConvertTo"), "text", "25")
    }

    // Picks a currency on the list (source 1, target 2) and comes back to a converter made anew.
    function pick(side, row) {
        app.tap(side === 1 ? "sourceCurrency" : "targetCurrency")
        const list = app.waitForScreen("CurrenciesView")
        compare(list.screenData, { id: side })
        const rows = app.find("myList")
        tryCompare(rows, "count", 34)
        rows.positionViewAtIndex(row, ListView.Contain)
        rows.forceLayout()
        app.tap(rows.itemAtIndex(row))
        return app.waitForScreen("ConversorMoedas")
    }

    function test_currencyListInFileOrder() {
        quotes.routeText("%22USD", 200, answer("1"))
        openConverter()
        app.tap("targetCurrency")
        app.waitForScreen("CurrenciesView")
        const xmlData = app.find("xmlData")
        tryCompare(xmlData.records, "count", 34)
        const codes = []
        for (let i = 0; i < xmlData.records.count; ++i)
            codes.push(xmlData.records.text(i, "titulo").substring(0, 3))
        compare(codes.join(" "), "ARS AUD BRL BGN CAD CLP CNY CZK DKK EUR HKD HUF INR IDR ILS JPY MYR MXN NZD NOK "
                                 + "PYG PHP PLN RUB SGD ZAR KRW SEK CHF THB TRY GBP USD UYU")
        compare(app.find("myList").itemAtIndex(0).text, "ARS – Argentine Peso")
        // back without a choice changes nothing, and converts again
        app.back()
        app.waitForScreen("ConversorMoedas")
        compare(Orlavia.currencyToConvertTo, "BRL - Brazilian Real")
        tryCompare(quotes.requests, "length", 2)
    }

    function test_pickedCurrenciesShowFromTheSeventhCharacter_data() {
        return [
            { tag: "target with a hyphen", side: 2, row: 3, field: "CurrencyToConvertTo", name: "Bulgarian Lev",
              pair: "USDBGN", stored: "BGN - Bulgarian Lev" },
            { tag: "target, en dash", side: 2, row: 20, field: "CurrencyToConvertTo", name: "Paraguayan Guarani",
              pair: "USDPYG", stored: "PYG - Paraguayan Guarani" },
            { tag: "source, trailing blank", side: 1, row: 28, field: "CurrencyToConvertFrom", name: "Swiss Franc ",
              pair: "CHFBRL", stored: "CHF – Swiss Franc " },
            { tag: "same currency twice", side: 1, row: 2, field: "CurrencyToConvertFrom", name: "Brazilian Real",
              pair: "BRLBRL", stored: "BRL – Brazilian Real" }
        ]
    }
    function test_pickedCurrenciesShowFromTheSeventhCharacter(data) {
        quotes.routeText("%22" + data.pair + "%22", 200, answer("2"))
        quotes.routeText("%22USDBRL%22", 200, answer("3"))
        openConverter()
        pick(data.side, data.row)
        compare(data.side === 1 ? Orlavia.currencyToConvertFrom : Orlavia.currencyToConvertTo, data.stored)
        compare(app.find(data.field).text, data.name)
        tryCompare(quotes.requests, "length", 2)
        compare(quotes.requests[1], target(data.pair))
        tryCompare(app.find("AmountToConvertTo"), "text", "2")
    }

    // The typed amount lives on only through the currency list.
    function test_amountSurvivesOnlyTheCurrencyList() {
        quotes.routeText("%22USD", 200, answer("2"))
        openConverter()
        app.find("AmountToConvertFrom").text = "25"
        pick(2, 9)  // EUR
        compare(app.find("AmountToConvertFrom").text, "25")
        tryCompare(app.find("AmountToConvertTo"), "text", "50")
        app.find("AmountToConvertFrom").text = "7"
        app.back()
        app.waitForScreen("AjudaTuristasView")
        compare(Orlavia.amountToConvertFrom, "25")
        const list = app.find("myList")
        list.forceLayout()
        app.tap(list.itemAtIndex(4))
        app.waitForScreen("ConversorMoedas")
        compare(app.find("AmountToConvertFrom").text, "25")
        compare(app.find("CurrencyToConvertTo").text, "Euro")
        // the converter made anew asks again; its answer is awaited so that no request of this
        // test reaches the server after the next test has begun counting
        tryCompare(app.find("AmountToConvertTo"), "text", "50")
        compare(quotes.requests.length, 3)
    }

    function test_screenshot_data() {
        return [{ tag: "480x800", width: 480, height: 800 }, { tag: "720x1280", width: 720, height: 1280 }]
    }
    function test_screenshot(data) {
        quotes.routeText("%22USDBRL%22", 200, answer("5.4200"))
        app.start({ language: "en_US", width: data.width, height: data.height, settings: { quoteHost: quotes.base } })
        app.push("ConversorMoedas", { title: "Currency Converter" })
        tryCompare(app.find("AmountToConvertTo"), "text", "5.42")
        app.grab(Fakes.shotsDir + "/ConversorMoedas_" + data.tag + ".png")
        app.tap("targetCurrency")
        app.waitForScreen("CurrenciesView")
        tryCompare(app.find("myList"), "count", 34)
        app.grab(Fakes.shotsDir + "/CurrenciesView_" + data.tag + ".png")
    }
}
