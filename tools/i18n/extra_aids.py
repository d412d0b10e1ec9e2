"""Texts of the traveller's aids: the phrasebook's hint, the service centres' label, the currency list."""

TEXTS = [
    ("FRASES_DICA", "Toque numa frase para ouvi-la em português", "Tap a phrase to hear it in Portuguese",
     "Toque una frase para oírla en portugués"),
    ("CATS_ROTULO", "Atendimento gratuito ao turista, com mapas, informações e ajuda em vários idiomas.",
     "Free help for visitors: maps, information and assistance in several languages.",
     "Atención gratuita al turista: mapas, información y ayuda en varios idiomas."),
    ("ESCOLHA_MOEDA", "Escolha a moeda", "Choose a currency", "Elija la moneda"),
]
