"""Writes dao/cats.xml: the five tourist service centres (CAT) of Valmira.

Not localised: the same short location, hours and map link in every language.
"""

from xmlsaida import elem, gravar

CENTROS = [
    ("Praça dos Três Sinos", "08h às 18h",
     "https://www.google.com/maps/place/Pra%C3%A7a+dos+Tr%C3%AAs+Sinos+Valmira/@-15.7835,-47.9120,17z"),
    ("Aeroporto – saguão de desembarque", "06h às 23h",
     "https://maps.google.com/maps?q=loc:-15.8711,-47.9186"),
    ("Rodoviária Central", "07h às 19h",
     "https://www.google.com/maps/place/Rodovi%C3%A1ria+Central+Valmira/@-15.7942,-47.9068,17z"),
    ("Arena Valmira – portão 3", "09h às 17h",
     "https://maps.google.com/maps?q=loc:-15.7836,-47.9352"),
    ("Torre de TV", "09h às 19h",
     "https://www.google.com/maps/place/Torre+de+TV+Valmira/@-15.7900,-47.8950,17z"),
]


def main():
    linhas = ["<items>"]
    for endereco, horario, mapa in CENTROS:
        linhas.append("  <item>")
        linhas.append(elem("endereco", endereco, 2))
        linhas.append(elem("horario", horario, 2))
        linhas.append(elem("mapa", mapa, 2))
        linhas.append("  </item>")
    linhas.append("</items>")
    return gravar("cats.xml", linhas), len(CENTROS)


if __name__ == "__main__":
    print(*main())
