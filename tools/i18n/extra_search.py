"""Texts of the search screen."""
TEXTS = [
    ("BUSCA", "Buscar", "Search", "Buscar"),
    ("BUSCA_CAMPO", "Buscar no guia", "Search the guide", "Buscar en la guía"),
    ("BUSCA_DICA", "Nomes, endereços, bairros, telefones, linhas de ônibus ou frases — tudo sem internet.",
     "Names, addresses, districts, phone numbers, bus lines or phrases — all offline.",
     "Nombres, direcciones, barrios, teléfonos, líneas de autobús o frases — todo sin internet."),
    ("BUSCA_NADA", "Nada encontrado para “%1”.", "Nothing found for “%1”.", "No se encontró nada para «%1»."),
    ("BUSCA_LIMPAR", "Limpar a busca", "Clear the search", "Borrar la búsqueda"),
]
