"""Stand-in for the currency quote service: the answer to /v1/public/yql for one pair.

The converter asks for `select * from yahoo.finance.xchange where pair in ("USDBRL")` and reads
query.results.rate.Rate; the answer has the service's shape, with sample rates for every currency of
dao/currencies.xml (any pair of them), "N/A" for a code it does not know.
"""
import re
import urllib.parse

# Units of each currency per US dollar (sample values, June 2026).
PER_DOLLAR = {
    "ARS": 905.0, "AUD": 1.52, "BRL": 5.42, "BGN": 1.80, "CAD": 1.36, "CLP": 938.0, "CNY": 7.24,
    "CZK": 23.1, "DKK": 6.87, "EUR": 0.92, "HKD": 7.81, "HUF": 362.0, "INR": 83.4, "IDR": 16250.0,
    "ILS": 3.71, "JPY": 151.3, "MYR": 4.72, "MXN": 17.1, "NZD": 1.66, "NOK": 10.7, "PYG": 7420.0,
    "PHP": 58.2, "PLN": 3.98, "RUB": 91.5, "SGD": 1.35, "ZAR": 18.6, "KRW": 1365.0, "SEK": 10.5,
    "CHF": 0.90, "THB": 36.4, "TRY": 32.3, "GBP": 0.79, "USD": 1.0, "UYU": 39.2,
}

PAIR = re.compile(r'pair\s+in\s+\(\s*"([A-Za-z]{3})([A-Za-z]{3})"\s*\)')


def rate_text(rate):
    # Four decimals as the service writes them; more for the tiny rates so that none reads 0.0000.
    return f"{rate:.4f}" if rate >= 0.01 else f"{rate:.8f}"


def rate_of(source, target):
    if source not in PER_DOLLAR or target not in PER_DOLLAR:
        return None
    return PER_DOLLAR[target] / PER_DOLLAR[source]


def answer(query_string):
    """The JSON answer (as a dict) to a quote request's raw query string."""
    statement = urllib.parse.parse_qs(query_string).get("q", [""])[0]
    match = PAIR.search(statement)
    created = "2026-06-12T13:00:00Z"
    if not match:
        return {"query": {"count": 0, "created": created, "lang": "en-US", "results": None}}
    source, target = match.group(1).upper(), match.group(2).upper()
    rate = rate_of(source, target)
    if rate is None:
        fields = {"Name": "N/A", "Rate": "N/A", "Date": "N/A", "Time": "N/A", "Ask": "N/A", "Bid": "N/A"}
    else:
        fields = {"Name": f"{source}/{target}", "Rate": rate_text(rate), "Date": "6/12/2026",
                  "Time": "1:00pm", "Ask": rate_text(rate * 1.0005), "Bid": rate_text(rate * 0.9995)}
    return {"query": {"count": 1, "created": created, "lang": "en-US",
                      "results": {"rate": {"id": source + target, **fields}}}}
