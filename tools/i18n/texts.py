#!/usr/bin/env python3
"""The app's text bundle `resources`: one row per key, texts in pt_BR, en_US, es_ES.

Run from the repository root to write i18n/resources_<locale>.ts (ID-based Qt Linguist files).
"""
from xml.sax.saxutils import escape

TEXTS = [
    # call confirmation overlay
    ("CONFIRMAR_LIGACAO", "Deseja ligar para", "Do you want to call", "¿Desea llamar al"),
    # the cancel caption of the call overlay: short enough for its 80-pixel button at size 26
    ("SAIR", "Sair", "Close", "Salir"),
    # home tiles
    ("GUIA_CIDADE", "Guia da Cidade", "City Guide", "Guía de la Ciudad"),
    ("AJUDA_TURISTAS", "Ajuda ao Turista", "Visitor Help", "Ayuda al Turista"),
    ("FIQUE_DE_OLHO", "Fique de Olho", "Stay Tuned", "No te lo pierdas"),
    ("FOTOS_VIDEOS", "Fotos e Vídeos", "Photos & Videos", "Fotos y Vídeos"),
    # city guide
    ("ATRATIVOS_VALMIRA", "Atrativos de Valmira", "Valmira Attractions", "Atractivos de Valmira"),
    ("ROTEIROS", "Roteiros Temáticos", "Themed Routes", "Rutas Temáticas"),
    ("VISITA_GUIADA", "Passeio Guiado", "Guided Walking Tour", "Paseo Guiado"),
    ("MAPA", "Mapa da Cidade", "City Map", "Mapa de la Ciudad"),
    ("CICLOVIAS", "Ciclovias", "Bike Paths", "Ciclovías"),
    # visitor help
    ("INFORMACOES_TURISTICAS", "Informações Turísticas", "Tourist Information", "Información Turística"),
    ("TELEFONES_UTEIS", "Telefones Úteis", "Useful Phone Numbers", "Teléfonos Útiles"),
    ("FRASES_UTEIS", "Frases Úteis", "Useful Phrases", "Frases Útiles"),
    ("TRANSPORTES", "Transportes", "Getting Around", "Transporte"),
    ("CONVERSOR_DE_MOEDAS", "Conversor de Moedas", "Currency Converter", "Conversor de Divisas"),
    ("CATS", "Centros de Atendimento ao Turista", "Tourist Service Centres", "Centros de Atención al Turista"),
    # tourist information
    ("AEROPORTO", "Aeroporto", "Airport", "Aeropuerto"),
    ("AGENCIAS_TURISMO", "Agências de Turismo", "Travel Agencies", "Agencias de Viajes"),
    ("ALUGUEL_CARROS", "Aluguel de Carros", "Car Rental", "Alquiler de Coches"),
    ("BARES_RESTAURANTES", "Bares e Restaurantes", "Bars & Restaurants", "Bares y Restaurantes"),
    ("CASA_CAMBIO", "Casas de Câmbio", "Currency Exchange", "Casas de Cambio"),
    ("CENTRO_CONVENCOES", "Centro de Convenções", "Convention Centre", "Centro de Convenciones"),
    ("CIAS_AEREAS", "Companhias Aéreas Internacionais", "International Airlines", "Aerolíneas Internacionales"),
    ("CIAS_AEREAS_NACIONAIS", "Companhias Aéreas Nacionais", "Domestic Airlines", "Aerolíneas Nacionales"),
    ("SETOR_EMBAIXADAS", "Embaixadas", "Embassies", "Embajadas"),
    ("FEIRAS", "Feiras", "Street Markets & Fairs", "Ferias y Mercadillos"),
    ("GUIAS_TURISTICOS", "Guias de Turismo", "Tour Guides", "Guías de Turismo"),
    ("MEIOS_HOSPEDAGEM", "Hospedagem", "Where to Stay", "Alojamiento"),
    ("ONIBUS_DE_DOIS_ANDARES", "Ônibus de Dois Andares", "Double-Decker Bus Tour", "Autobús de Dos Pisos"),
    ("TAXI_AEREO", "Táxi Aéreo", "Air Taxi", "Taxi Aéreo"),
    # transport
    ("LINHAS_ONIBUS", "Linhas de Ônibus", "Bus Lines", "Líneas de Autobús"),
    ("ONIBUS_EXECUTIVO", "Ônibus Executivo", "Airport Express Bus", "Autobús Ejecutivo"),
    ("METRO", "Metrô", "Metro", "Metro"),
    ("TAXIS", "Táxis", "Taxis", "Taxis"),
    # photos and videos
    ("GALERIA_FOTOS", "Galeria de Fotos", "Photo Gallery", "Galería de Fotos"),
    ("GALERIA_VIDEOS", "Galeria de Vídeos", "Video Gallery", "Galería de Vídeos"),
    # bike paths
    ("MALHA_CICLOVIARIA", "Malha Cicloviária", "Bike Path Network", "Red de Ciclovías"),
    ("TORVELA", "Ciclovias de Torvela (Centro)", "Torvela Bike Paths (Downtown)", "Ciclovías de Torvela (Centro)"),
    ("APP_PEDALORA", "Aplicativo Pedalora", "Pedalora App", "App Pedalora"),
    # themed routes
    ("ROTEIRO_ARQUITETONICO", "Roteiro Arquitetônico", "Architecture Route", "Ruta Arquitectónica"),
    ("ROTEIRO_ARTE", "Roteiro de Arte e Cultura", "Art & Culture Route", "Ruta de Arte y Cultura"),
    ("ROTEIRO_CIVICO", "Roteiro Cívico", "Civic Route", "Ruta Cívica"),
    ("ROTEIRO_DIVERSAO", "Roteiro de Lazer e Diversão", "Fun & Leisure Route", "Ruta de Ocio y Diversión"),
    ("ROTEIRO_ECOLOGICO", "Roteiro Ecológico", "Nature Route", "Ruta Ecológica"),
    ("ROTEIRO_ESPORTE", "Roteiro Esportivo", "Sports Route", "Ruta Deportiva"),
    ("ROTEIRO_GASTRONOMICO", "Roteiro Gastronômico", "Food Route", "Ruta Gastronómica"),
    ("ROTEIRO_LEGAL", "Roteiro Jurídico", "Law & Justice Route", "Ruta Jurídica"),
    ("ROTEIRO_RELIGIOSO", "Roteiro Religioso", "Faith Route", "Ruta Religiosa"),
    ("ROTEIRO_RURAL", "Roteiro Rural", "Countryside Route", "Ruta Rural"),
    # news
    ("DICAS", "Dicas", "Tips", "Consejos"),
    ("AGENDA_CULTURAL", "Agenda Cultural", "What's On", "Agenda Cultural"),
    ("MONUMENTOS", "Monumentos", "Monuments", "Monumentos"),
    ("TRANSITO_E_MOBILIDADE", "Trânsito e Mobilidade", "Traffic & Getting Around", "Tráfico y Movilidad"),
    ("HOSPITAIS_CREDENCIADOS", "Hospitais Credenciados", "Accredited Hospitals", "Hospitales Acreditados"),
    ("FIFA_FANFEST", "Fan Fest", "Fan Fest", "Fan Fest"),
    ("CAT", "Atendimento ao Turista", "Visitor Centres", "Atención al Turista"),
    # useful phones
    ("MENSAGEM_LIGACAO", "Deseja ligar para este número?", "Would you like to call this number?", "¿Desea llamar a este número?"),
    # useful phrases
    ("BOTAO_INGLES", "Inglês", "English", "Inglés"),
    ("BOTAO_ESPANHOL", "Espanhol", "Spanish", "Español"),
    # currency converter
    ("CALCULANDO", "Calculando...", "Calculating...", "Calculando..."),
    ("FALHA_NA_CONEXAO", "Falha na conexão. Tente novamente.", "Connection failed. Please try again.", "Error de conexión. Inténtelo de nuevo."),
    # buses
    ("LINHAS_POR_REGIAO", "Linhas por Região", "Lines by Area", "Líneas por Región"),
    ("ENCONTRAR_LINHAS", "Encontrar Linhas", "Find a Bus Line", "Buscar Líneas"),
    ("SELECIONE_SUA_ORIGEM", "Selecione sua origem", "Choose where you start", "Seleccione su origen"),
    ("SELECIONE_SEU_DESTINO", "Selecione seu destino", "Choose where you're going", "Seleccione su destino"),
    # air taxi rows
    ("TELEFONE", "Telefone", "Phone", "Teléfono"),

    # Texts of the app's layouts (captions, headings, buttons).
    ("APP_TITULO", "Orlavia", "Orlavia", "Orlavia"),
    ("ESCOLHA_IDIOMA", "Escolha seu idioma", "Choose your language", "Elija su idioma"),
    ("IDIOMA_PORTUGUES", "Português", "Português", "Português"),
    ("IDIOMA_INGLES", "English", "English", "English"),
    ("IDIOMA_ESPANHOL", "Español", "Español", "Español"),
    ("BEM_VINDO", "Bem-vindo a Valmira", "Welcome to Valmira", "Bienvenido a Valmira"),
    ("MENU_INICIO", "Início", "Home", "Inicio"),
    ("MENU", "Menu", "Menu", "Menú"),
    ("CONFIRMAR", "Ligar", "Call", "Llamar"),
    ("CANCELAR", "Cancelar", "Cancel", "Cancelar"),
    ("CARREGANDO", "Carregando...", "Loading...", "Cargando..."),
    ("ROTULO_ENDERECO", "Endereço", "Address", "Dirección"),
    ("ROTULO_BAIRRO", "Bairro", "District", "Barrio"),
    ("ROTULO_TELEFONE", "Telefone", "Phone", "Teléfono"),
    ("ROTULO_FAX", "Fax", "Fax", "Fax"),
    ("ROTULO_HORARIO", "Horário", "Opening hours", "Horario"),
    ("ROTULO_VALOR", "Preço", "Admission", "Precio"),
    ("ROTULO_TRANSPORTE", "Como chegar", "Getting there", "Cómo llegar"),
    ("ROTULO_SITE", "Site", "Website", "Sitio web"),
    ("ROTULO_EMAIL", "E-mail", "Email", "Correo electrónico"),
    ("ROTULO_CATEGORIA", "Especialidade", "Speciality", "Especialidad"),
    ("ROTULO_IDIOMA", "Idiomas", "Languages", "Idiomas"),
    ("ROTULO_DIA", "Dias", "Days", "Días"),
    ("ROTULO_DESCRICAO", "Sobre", "About", "Acerca de"),
    ("ROTULO_ITINERARIO", "Itinerário", "Itinerary", "Itinerario"),
    ("ROTULO_ATRATIVOS", "Destaques", "Highlights", "Destacados"),
    ("ROTULO_OBS", "Observações", "Good to know", "Observaciones"),
    ("ROTULO_CEP", "CEP", "Postal code", "Código postal"),
    ("ROTULO_ADMINISTRACAO", "Administração", "Managed by", "Administración"),
    ("VER_NO_MAPA", "Ver no mapa", "Show on map", "Ver en el mapa"),
    ("TOQUE_PARA_LIGAR", "Toque para ligar", "Tap to call", "Toque para llamar"),
    ("INICIAR_PASSEIO", "Iniciar passeio", "Start the tour", "Comenzar el paseo"),
    ("VER_MAPA", "Ver mapa", "View map", "Ver mapa"),
    ("FAZER_CHECKIN", "Fazer check-in", "Check in", "Hacer check-in"),
    ("CONVERTER", "Converter", "Convert", "Convertir"),
    ("DE", "De", "From", "De"),
    ("PARA", "Para", "To", "A"),
    ("VALOR_A_CONVERTER", "Valor", "Amount", "Importe"),
    ("RESULTADO", "Resultado", "Result", "Resultado"),
    ("ORIGEM", "Origem", "From", "Origen"),
    ("DESTINO", "Destino", "To", "Destino"),
    ("RESULTADOS", "Linhas encontradas", "Lines found", "Líneas encontradas"),
    ("LINHA", "Linha", "Line", "Línea"),
    ("BAIXAR_APP", "Baixe o aplicativo", "Get the app", "Descargue la aplicación"),
    ("ONDE_FICA", "Onde fica", "Where", "Dónde"),
    ("ABRE", "Funcionamento", "Opening hours", "Horario"),
    ("CAPTION_EXECUTIVO", "Aeroporto ⇄ Centro", "Airport ⇄ Downtown", "Aeropuerto ⇄ Centro"),
]

LOCALES = ("pt_BR", "en_US", "es_ES")


def write(locale_index: int, locale: str) -> None:
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{locale}">', "<context>", "    <name>resources</name>"]
    for row in TEXTS:
        key, texts = row[0], row[1:]
        lines += ["    <message id=\"%s\">" % key,
                  "        <source>%s</source>" % escape(texts[0]),
                  "        <translation>%s</translation>" % escape(texts[locale_index]),
                  "    </message>"]
    lines += ["</context>", "</TS>", ""]
    with open(f"i18n/resources_{locale}.ts", "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


def load_extra_tables() -> None:
    """Each screen area may keep its layout texts in tools/i18n/extra_<area>.py as a TEXTS list."""
    import glob
    import importlib.util
    import os
    here = os.path.dirname(os.path.abspath(__file__))
    for path in sorted(glob.glob(os.path.join(here, "extra_*.py"))):
        found = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
        module = importlib.util.module_from_spec(found)
        found.loader.exec_module(module)
        TEXTS.extend(module.TEXTS)


if __name__ == "__main__":
    load_extra_tables()
    keys = [row[0] for row in TEXTS]
    assert len(keys) == len(set(keys)), "duplicate key"
    for i, loc in enumerate(LOCALES):
        write(i, loc)
