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
        quotes.routeText("%22USDBRL%22", 200, answer("3.2460"), 300)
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

    function test_screenshot() {
        quotes.routeText("%22USDBRL%22", 200, answer("5.4200"))
        openConverter()
        tryCompare(app.find("AmountToConvertTo"), "text", "5.42")
        app.grab(Fakes.shotsDir + "/ConversorMoedas_480x800.png")
    }
}
