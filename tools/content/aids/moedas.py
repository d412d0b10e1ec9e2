"""Writes dao/currencies.xml: the 34 currencies offered by the currency converter.

Each text is the ISO 4217 code, a blank, a dash, a blank and the English name; the
converter sends characters 1-3 to the quote service and shows the name from the 7th
character on. The list is ordered by English name. Two entries use the hyphen-minus
instead of the en dash, and two names keep a trailing blank: both are part of the
catalogue as it ships and are deliberate.
"""

from xmlsaida import elem, gravar

TRAVESSAO = "\u2013"  # en dash

MOEDAS = [
    ("ARS", TRAVESSAO, "Argentine Peso"),
    ("AUD", TRAVESSAO, "Australian Dollar"),
    ("BRL", TRAVESSAO, "Brazilian Real"),
    ("BGN", "-", "Bulgarian Lev"),
    ("CAD", TRAVESSAO, "Canadian Dollar"),
    ("CLP", TRAVESSAO, "Chilean Peso"),
    ("CNY", TRAVESSAO, "Chinese Yuan Renminbi"),
    ("CZK", TRAVESSAO, "Czech Koruna"),
    ("DKK", TRAVESSAO, "Danish Krone"),
    ("EUR", TRAVESSAO, "Euro"),
    ("HKD", TRAVESSAO, "Hong Kong Dollar"),
    ("HUF", TRAVESSAO, "Hungarian Forint"),
    ("INR", TRAVESSAO, "Indian Rupee"),
    ("IDR", TRAVESSAO, "Indonesian Rupiah"),
    ("ILS", TRAVESSAO, "Israeli New Shekel"),
    ("JPY", TRAVESSAO, "Japanese Yen"),
    ("MYR", TRAVESSAO, "Malaysian Ringgit"),
    ("MXN", TRAVESSAO, "Mexican Peso"),
    ("NZD", TRAVESSAO, "New Zealand Dollar"),
    ("NOK", TRAVESSAO, "Norwegian Krone"),
    ("PYG", "-", "Paraguayan Guarani"),
    ("PHP", TRAVESSAO, "Philippine Peso"),
    ("PLN", TRAVESSAO, "Polish Zloty"),
    ("RUB", TRAVESSAO, "Russian Ruble"),
    ("SGD", TRAVESSAO, "Singapore Dollar"),
    ("ZAR", TRAVESSAO, "South African Rand"),
    ("KRW", TRAVESSAO, "South Korean Won"),
    ("SEK", TRAVESSAO, "Swedish Krona"),
    ("CHF", TRAVESSAO, "Swiss Franc "),
    ("THB", TRAVESSAO, "Thai Baht "),
    ("TRY", TRAVESSAO, "Turkish Lira"),
    ("GBP", TRAVESSAO, "United Kingdom Pound"),
    ("USD", TRAVESSAO, "United States Dollar"),
    ("UYU", TRAVESSAO, "Uruguayan Peso"),
]


def main():
    linhas = ["<items>"]
    for codigo, traco, nome in MOEDAS:
        linhas.append("  <item>")
        linhas.append(elem("titulo", "%s %s %s" % (codigo, traco, nome), 2))
        linhas.append("  </item>")
    linhas.append("</items>")
    return gravar("currencies.xml", linhas), len(MOEDAS)


if __name__ == "__main__":
    print(*main())
