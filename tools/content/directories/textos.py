"""Names and texts of the Valmira directories (embassies, bars, guides,
fairs, exchange houses, travel agencies, lodging, car rental)."""

# ---------------------------------------------------------------------------
# Embassies: the name after "Embaixada", and a short ASCII key for addresses
# ---------------------------------------------------------------------------

PAISES = [
    ("da África do Sul", "africadosul"),
    ("da Alemanha", "alemanha"),
    ("de Angola", "angola"),
    ("da Argentina", "argentina"),
    ("da Austrália", "australia"),
    ("da Áustria", "austria"),
    ("da Bélgica", "belgica"),
    ("da Bolívia", "bolivia"),
    ("de Cabo Verde", "caboverde"),
    ("do Canadá", "canada"),
    ("do Chile", "chile"),
    ("da República Popular da China", "china"),
    ("da Colômbia", "colombia"),
    ("da República da Coreia", "coreia"),
    ("da Costa Rica", "costarica"),
    ("de Cuba", "cuba"),
    ("da Dinamarca", "dinamarca"),
    ("do Egito", "egito"),
    ("do Equador", "equador"),
    ("da Espanha", "espanha"),
    ("dos Estados Unidos da América", "eua"),
    ("da Finlândia", "finlandia"),
    ("da França", "franca"),
    ("da Grécia", "grecia"),
    ("da Hungria", "hungria"),
    ("da Índia", "india"),
    ("da Indonésia", "indonesia"),
    ("da Irlanda", "irlanda"),
    ("de Israel", "israel"),
    ("da Itália", "italia"),
    ("do Japão", "japao"),
    ("do Líbano", "libano"),
    ("do Reino do Marrocos", "marrocos"),
    ("do México", "mexico"),
    ("de Moçambique", "mocambique"),
    ("da Noruega", "noruega"),
    ("da Nova Zelândia", "novazelandia"),
    ("dos Países Baixos", "paisesbaixos"),
    ("do Paraguai", "paraguai"),
    ("do Peru", "peru"),
    ("da Polônia", "polonia"),
    ("de Portugal", "portugal"),
    ("do Reino Unido", "reinounido"),
    ("da República Tcheca", "tchequia"),
    ("da Federação da Rússia", "russia"),
    ("da Suécia", "suecia"),
    ("da Suíça", "suica"),
    ("da Turquia", "turquia"),
    ("do Uruguai", "uruguai"),
    ("da Venezuela", "venezuela"),
]

HORARIOS_EMBAIXADA = [
    "Segunda a sexta, das 9h às 12h e das 14h às 17h",
    "Segunda a sexta, das 8h30 às 17h30",
    "Segunda a sexta, das 9h às 13h; setor consular com hora marcada",
    "Segunda a quinta, das 8h às 16h30; sexta, das 8h às 13h",
    "Setor consular: segunda a sexta, das 9h às 12h",
    "Segunda a sexta, das 10h às 16h",
    "Atendimento ao público de segunda a sexta, das 9h às 12h30",
    "Segunda a sexta, das 8h às 12h e das 13h30 às 17h",
    "Vistos: segunda, quarta e sexta, das 9h às 11h30",
    "",
]

# ---------------------------------------------------------------------------
# Bars and restaurants: trade name and district
# ---------------------------------------------------------------------------

BARES = [
    ("BAR DOS TRÊS SINOS", "Centro Histórico"),
    ("BOTECO DO MERCADO", "Centro Histórico"),
    ("RESTAURANTE CASARÃO DA MATRIZ", "Centro Histórico"),
    ("CAFÉ DO MUSEU", "Centro Histórico"),
    ("ARMAZÉM PIONEIRO", "Centro Histórico"),
    ("TABERNA DO ROSÁRIO", "Centro Histórico"),
    ("CANTINA DONA TEREZA", "Centro Histórico"),
    ("PASTELARIA DO LARGO", "Centro Histórico"),
    ("EMPADA & CIA", "Centro Histórico"),
    ("CHURRASCARIA BRASA DO CERRADO", "Setor Hoteleiro Norte"),
    ("GRELHADOS DO PLANALTO", "Setor Hoteleiro Norte"),
    ("SUSHI NORTE", "Setor Hoteleiro Norte"),
    ("CHOPERIA TORRE NORTE", "Setor Hoteleiro Norte"),
    ("RESTAURANTE PANELA DE BARRO", "Setor Hoteleiro Norte"),
    ("BISTRÔ DO MAESTRO", "Setor Hoteleiro Norte"),
    ("TRATTORIA DEL SOLE", "Setor Hoteleiro Sul"),
    ("RESTAURANTE SABORES DO SUL", "Setor Hoteleiro Sul"),
    ("PIZZARIA FORNO DE PEDRA", "Setor Hoteleiro Sul"),
    ("ESPETINHO DO ZÉ", "Setor Hoteleiro Sul"),
    ("LOUNGE MONUMENTAL", "Setor Hoteleiro Sul"),
    ("CASA DO CHORINHO", "Setor Hoteleiro Sul"),
    ("BOTECO DA L2", "Asa Leste"),
    ("RESTAURANTE TEMPERO MINEIRO", "Asa Leste"),
    ("CASA DO BAIÃO", "Asa Leste"),
    ("EMPÓRIO DAS MASSAS", "Asa Leste"),
    ("BAR DO CALANGO", "Asa Leste"),
    ("TAPIOCARIA CHEIRO DE COCO", "Asa Leste"),
    ("BAR DA ARENA", "Asa Oeste"),
    ("ESPETARIA DA W3", "Asa Oeste"),
    ("RESTAURANTE RAÍZES DO CERRADO", "Asa Oeste"),
    ("CHOPERIA GOL DE PLACA", "Asa Oeste"),
    ("PIZZARIA BELLA NAPOLI", "Asa Oeste"),
    ("HAMBURGUERIA CARRO DE BOI", "Asa Oeste"),
    ("BAR E PETISCARIA ARQUIBANCADA", "Asa Oeste"),
    ("PEIXARIA BEIRA-LAGO", "Lagoa Azul"),
    ("QUIOSQUE DA LAGOA", "Lagoa Azul"),
    ("RESTAURANTE MARÉ MANSA", "Lagoa Azul"),
    ("BAR DO PÍER", "Lagoa Azul"),
    ("BISTRÔ LAGO SERRANO", "Lagoa Azul"),
    ("CAIS DO PORTO BAR", "Porto do Lago"),
    ("RESTAURANTE DO PESCADOR", "Porto do Lago"),
    ("DECK DAS GARÇAS", "Porto do Lago"),
    ("BAR DA PONTE", "Porto do Lago"),
    ("MOQUECA & CIA", "Porto do Lago"),
    ("CAFÉ DAS ORQUÍDEAS", "Jardim Botânico"),
    ("RESTAURANTE JACARANDÁ", "Jardim Botânico"),
    ("EMPÓRIO ORGÂNICO DO JARDIM", "Jardim Botânico"),
    ("BAR DAS HORTÊNSIAS", "Vila das Flores"),
    ("RESTAURANTE JARDIM SECRETO", "Vila das Flores"),
    ("CHURRASCARIA GAÚCHA DAS FLORES", "Vila das Flores"),
    ("CREPERIA VIOLETA", "Vila das Flores"),
    ("FOGÃO A LENHA DA SERRA", "Alto da Serra"),
    ("CERVEJARIA ARTESANAL ALTO DA SERRA", "Alto da Serra"),
    ("RESTAURANTE RURAL SERRA DO MIRANTE", "Alto da Serra"),
    ("QUEIJARIA E BISTRÔ ARAUCÁRIA", "Alto da Serra"),
    ("QUIOSQUE DONA LÚCIA", "Parque da Cidade"),
    ("BAR DO BOSQUE", "Parque da Cidade"),
    ("RESTAURANTE VERDE PARQUE", "Parque da Cidade"),
    ("BISTRÔ DAS NAÇÕES", "Setor de Embaixadas"),
    ("CAFÉ DIPLOMATA", "Setor de Embaixadas"),
    ("TASCA LUSITANA", "Setor de Embaixadas"),
    ("TAQUERÍA EL CONSULADO", "Setor de Embaixadas"),
    ("RESTAURANTE ESCALA", "Setor Aeroportuário"),
    ("BAR DO HANGAR", "Setor Aeroportuário"),
    ("ACARAJÉ DA BAIANA", "Centro Histórico"),
    ("3 IRMÃOS PIZZARIA", "Asa Leste"),
]

# ---------------------------------------------------------------------------
# Tourist guides
# ---------------------------------------------------------------------------

PRENOMES = [
    "Ana Paula", "Adriana", "Beatriz", "Camila", "Cláudia", "Daniela", "Elaine",
    "Fernanda", "Gabriela", "Helena", "Isabela", "Juliana", "Larissa", "Márcia",
    "Patrícia", "Renata", "Sílvia", "Tatiana", "Vânia", "Alberto", "André",
    "Carlos Eduardo", "Diego", "Eduardo", "Fábio", "Gustavo", "Henrique",
    "João Marcos", "Leonardo", "Marcelo", "Otávio", "Paulo César", "Rafael",
    "Rodrigo", "Sérgio", "Thiago", "Vinícius", "Wagner", "Ícaro", "Úrsula",
]

SOBRENOMES = [
    "Albuquerque", "Amaral", "Barbosa", "Bittencourt", "Cardoso", "Carvalho",
    "Castro", "Coelho", "Correia", "Duarte", "Esteves", "Fagundes", "Figueiredo",
    "Fonseca", "Guimarães", "Lacerda", "Leal", "Machado", "Magalhães", "Medeiros",
    "Menezes", "Moreira", "Nogueira", "Pacheco", "Pinheiro", "Prado", "Quintana",
    "Rezende", "Sampaio", "Siqueira", "Tavares", "Teixeira", "Vasconcelos",
    "Vieira", "Xavier",
]

BAIRROS_RESIDENCIAIS = [
    "Asa Leste", "Asa Oeste", "Lagoa Azul", "Vila das Flores", "Jardim Botânico",
    "Centro Histórico", "Porto do Lago",
]

CATEGORIAS_GUIA = [
    "Regional", "Regional", "Regional", "Nacional", "Nacional e excursão internacional",
    "Regional - atrativos culturais", "Regional - atrativos naturais",
    "Excursão nacional", "Nacional e América do Sul", "Turismo de aventura",
    "Ecoturismo e Serra do Mirante", "",
]

IDIOMAS_GUIA = [
    "Inglês", "Inglês e espanhol", "Espanhol", "Inglês, espanhol e francês",
    "Francês e inglês", "Alemão e inglês", "Italiano e espanhol", "Japonês",
    "Inglês e Libras", "Espanhol e guarani", "Mandarim e inglês", "",
]

# ---------------------------------------------------------------------------
# Fairs: texts in pt_BR, en_US, es_ES
# ---------------------------------------------------------------------------

FEIRAS = [
    {
        "nome": ("Feira da Torre", "TV Tower Fair", "Feria de la Torre"),
        "endereco": ("Eixo Monumental, ao pé da Torre de TV",
                     "Eixo Monumental, at the foot of the TV Tower",
                     "Eixo Monumental, al pie de la Torre de TV"),
        "dia": ("Sábados, domingos e feriados", "Saturdays, Sundays and public holidays",
                "Sábados, domingos y festivos"),
        "horario": "09:00 - 18:00",
    },
    {
        "nome": ("Feira do Produtor do Mercado Municipal", "Municipal Market Farmers' Fair",
                 "Feria del Productor del Mercado Municipal"),
        "endereco": ("Largo do Mercado, Centro Histórico", "Largo do Mercado, Centro Histórico",
                     "Largo do Mercado, Centro Histórico"),
        "dia": ("Quartas e sábados", "Wednesdays and Saturdays", "Miércoles y sábados"),
        "horario": "06:00 - 13:00",
    },
    {
        "nome": ("Feira de Artesanato da Praça dos Três Sinos", "Três Sinos Square Craft Fair",
                 "Feria de Artesanía de la Praça dos Três Sinos"),
        "endereco": ("Praça dos Três Sinos, Centro Histórico",
                     "Praça dos Três Sinos, Centro Histórico",
                     "Praça dos Três Sinos, Centro Histórico"),
        "dia": ("De quinta a domingo", "Thursday to Sunday", "De jueves a domingo"),
        "horario": "10:00 - 20:00",
    },
    {
        "nome": ("Feira Noturna da Beira-Lago", "Lakeside Night Market",
                 "Mercadillo Nocturno de la Orilla del Lago"),
        "endereco": ("Avenida Beira-Lago, junto ao píer de Lagoa Azul",
                     "Avenida Beira-Lago, by the Lagoa Azul pier",
                     "Avenida Beira-Lago, junto al muelle de Lagoa Azul"),
        "dia": ("Sextas e sábados", "Fridays and Saturdays", "Viernes y sábados"),
        "horario": "18:00 - 23:30",
    },
    {
        "nome": ("Feira de Antiguidades do Centro Histórico", "Old Town Antiques Fair",
                 "Feria de Antigüedades del Centro Histórico"),
        "endereco": ("Rua do Rosário, entre a Catedral de Santa Luzia e o Museu da Cidade",
                     "Rua do Rosário, between Santa Luzia Cathedral and the City Museum",
                     "Rua do Rosário, entre la Catedral de Santa Luzia y el Museo de la Ciudad"),
        "dia": ("Primeiro domingo de cada mês", "First Sunday of every month",
                "Primer domingo de cada mes"),
        "horario": "08:00 - 15:00",
    },
    {
        "nome": ("Feira Orgânica do Jardim Botânico", "Botanical Garden Organic Market",
                 "Feria Orgánica del Jardín Botánico"),
        "endereco": ("Estacionamento principal do Jardim Botânico de Valmira",
                     "Main parking lot of the Jardim Botânico de Valmira",
                     "Aparcamiento principal del Jardín Botánico de Valmira"),
        "dia": ("Sábados", "Saturdays", "Sábados"),
        "horario": "07:00 - 12:00",
    },
    {
        "nome": ("Feira das Flores", "Flower Market", "Feria de las Flores"),
        "endereco": ("Praça das Violetas, Vila das Flores", "Praça das Violetas, Vila das Flores",
                     "Praça das Violetas, Vila das Flores"),
        "dia": ("Domingos", "Sundays", "Domingos"),
        "horario": "08:00 - 14:00",
    },
    {
        "nome": ("Feira do Produtor Rural da Serra do Mirante", "Serra do Mirante Country Produce Fair",
                 "Feria del Productor Rural de la Serra do Mirante"),
        "endereco": ("Estrada da Serra do Mirante, km 12, Alto da Serra",
                     "Estrada da Serra do Mirante, km 12, Alto da Serra",
                     "Estrada da Serra do Mirante, km 12, Alto da Serra"),
        "dia": ("Domingos e feriados", "Sundays and public holidays", "Domingos y festivos"),
        "horario": "07:00 - 13:00",
    },
    {
        "nome": ("Feira Hippie do Parque da Cidade", "City Park Hippie Fair",
                 "Feria Hippie del Parque de la Ciudad"),
        "endereco": ("Parque da Cidade Dona Lúcia, estacionamento 3",
                     "Parque da Cidade Dona Lúcia, parking lot 3",
                     "Parque da Cidade Dona Lúcia, aparcamiento 3"),
        "dia": ("Sábados e domingos", "Saturdays and Sundays", "Sábados y domingos"),
        "horario": "09:00 - 19:00",
    },
    {
        "nome": ("Feira Gastronômica do Porto", "Porto do Lago Food Fair",
                 "Feria Gastronómica del Puerto"),
        "endereco": ("Praça do Porto, Porto do Lago", "Praça do Porto, Porto do Lago",
                     "Praça do Porto, Porto do Lago"),
        "dia": ("De quinta a domingo", "Thursday to Sunday", "De jueves a domingo"),
        "horario": "17:00 - 23:00",
    },
    {
        "nome": ("Feira do Livro Usado da Rodoviária", "Bus Station Used Book Fair",
                 "Feria del Libro Usado de la Rodoviária"),
        "endereco": ("Rodoviária Central, mezanino, Centro Histórico",
                     "Rodoviária Central (main bus station), mezzanine, Centro Histórico",
                     "Rodoviária Central (estación de autobuses), entreplanta, Centro Histórico"),
        "dia": ("Segunda a sexta", "Monday to Friday", "De lunes a viernes"),
        "horario": "08:00 - 19:00",
    },
    {
        "nome": ("Feira de Arte e Design da Asa Leste", "Asa Leste Art and Design Fair",
                 "Feria de Arte y Diseño de Asa Leste"),
        "endereco": ("Via L2 Norte, Quadra 206, praça central",
                     "Via L2 Norte, Quadra 206, central square",
                     "Via L2 Norte, Quadra 206, plaza central"),
        "dia": ("Último sábado de cada mês", "Last Saturday of every month",
                "Último sábado de cada mes"),
        "horario": "10:00 - 18:00",
    },
    {
        "nome": ("Feira do Torcedor", "Fan Fest Fair", "Feria del Aficionado"),
        "endereco": ("Esplanada da Arena Valmira, Eixo Monumental Oeste, Asa Oeste",
                     "Arena Valmira esplanade, Eixo Monumental Oeste, Asa Oeste",
                     "Explanada del Arena Valmira, Eixo Monumental Oeste, Asa Oeste"),
        "dia": ("Dias de jogo da Copa na Arena Valmira", "Copa match days at Arena Valmira",
                "Días de partido de la Copa en el Arena Valmira"),
        "horario": "12:00 - 22:00",
    },
]

# ---------------------------------------------------------------------------
# Exchange houses: trade name, district, fixed address (or None)
# ---------------------------------------------------------------------------

AEROPORTO = "Aeroporto Internacional de Valmira – Governador Aurélio Prado"

CASAS_CAMBIO = [
    ("VALMIRA CÂMBIO", "Centro Histórico", None),
    ("CÂMBIO PLANALTO", "Setor Hoteleiro Norte", None),
    ("TRÊS SINOS CÂMBIO E TURISMO", "Centro Histórico", None),
    ("MOEDA FORTE CÂMBIO", "Setor Hoteleiro Sul", None),
    ("CÂMBIO AEROPORTO VALMIRA", "Setor Aeroportuário",
     AEROPORTO + ", saguão de desembarque internacional"),
    ("GLOBO CÂMBIO", "Asa Oeste", None),
    ("CERRADO CÂMBIO E VIAGENS", "Setor Hoteleiro Sul", None),
    ("NAÇÕES CÂMBIO", "Setor de Embaixadas", None),
    ("PORTO CÂMBIO", "Porto do Lago", None),
    ("CÂMBIO LAGOA AZUL", "Lagoa Azul", None),
    ("EURODÓLAR CÂMBIO", "Setor Hoteleiro Norte", None),
    ("CÂMBIO DA RODOVIÁRIA", "Centro Histórico", "Rodoviária Central, piso superior, Loja 31"),
    ("MERIDIANO CÂMBIO & TURISMO", "Asa Leste", None),
    ("ARENA CÂMBIO", "Asa Oeste", None),
    ("PRATA CÂMBIO", "Setor Hoteleiro Sul", None),
    ("CÂMBIO EXPRESSO", "Setor Aeroportuário",
     AEROPORTO + ", saguão de embarque, Loja 4"),
    ("VIA L2 CÂMBIO", "Asa Leste", None),
]

# ---------------------------------------------------------------------------
# Travel agencies: trade names are built from a core and a kind
# ---------------------------------------------------------------------------

AGENCIAS_FIXAS = [
    "3 PODERES TURISMO", "1001 DESTINOS VIAGENS", "7 MARES TURISMO",
    "24 HORAS VIAGENS E TURISMO", "360 GRAUS EXPEDIÇÕES", "4 ESTAÇÕES TURISMO",
    "5 CONTINENTES VIAGENS", "2 RODAS CICLOTURISMO", "8 VENTOS TURISMO",
    "100 FRONTEIRAS VIAGENS", "SOL & MAR TURISMO", "ROTA & CIA VIAGENS",
    "LAGO & SERRA EXPEDIÇÕES", "PÉ NA ESTRADA TURISMO", "ZARPAR VIAGENS",
]

NUCLEOS_AGENCIA = [
    "ACÁCIA", "ALVORADA", "AMAZÔNIA", "ANDORINHA", "ARARA", "ARCO-ÍRIS", "ATLÂNTICO",
    "AURORA", "AVENTURA", "AZUL CELESTE", "BANDEIRANTE", "BEIRA-LAGO", "BEM-TE-VI",
    "BRISA", "BÚSSOLA", "BURITI", "CAMINHOS", "CANOA", "CARAVELA", "CARDEAL",
    "CATAVENTO", "CERRADO", "CHAPADA", "CIRANDA", "COMETA", "CONTINENTAL", "CORAL",
    "CRUZEIRO", "DESTINO CERTO", "DIAMANTE", "ÉDEN", "EMBARQUE", "ENCONTRO",
    "ESCALA", "ESMERALDA", "ESTRELA", "ÊXITO", "EXPRESSO", "FAROL", "FLAMINGO",
    "FLOR DO CERRADO", "FRONTEIRA", "GAIVOTA", "GALÁXIA", "GARÇA", "GIRASSOL",
    "GLOBO", "HORIZONTE", "ILHA BELA", "ÍMPAR", "IPÊ", "ITINERÁRIO", "JACARANDÁ",
    "JANGADA", "JATOBÁ", "JORNADA", "LAGO SERRANO", "LATITUDE", "LUAR", "MANACÁ",
    "MAPA-MÚNDI", "MARÉ", "MERIDIANO", "MIRANTE", "MOSAICO", "MUNDO AFORA",
    "NASCENTE", "NAVEGAR", "NORTE", "NOVO RUMO", "OÁSIS", "OCEANO", "ÓRBITA",
    "ORIENTE", "PANORAMA", "PASSAPORTE", "PEDRA AZUL", "PEQUI", "PIONEIRA",
    "PLANALTO", "POENTE", "PORTAL", "PRIMAVERA", "QUERO-QUERO", "RAÍZES", "RECANTO",
    "ROSA DOS VENTOS", "RUMO CERTO", "SABIÁ", "SAFIRA", "SAVANA", "SERRANA",
    "SERTÃO", "SOL NASCENTE", "TANGARÁ", "TERRA BRASIL", "TOPÁZIO", "TRAVESSIA",
    "TRÊS SINOS", "TRILHAS", "TROPICAL", "TUCANO", "UIRAPURU", "ÚNICA", "UNIVERSO",
    "URSA MAIOR", "VALE VERDE", "VALMIRA", "VELEIRO", "VENTURA", "VEREDA",
    "VIA LÁCTEA", "VIAJANTE", "VITÓRIA-RÉGIA", "VOO LIVRE", "XODÓ", "ZÊNITE",
    "ZODÍACO", "ÂNCORA", "ÁGUIA DOURADA", "ÍRIS", "ÓPERA", "ELDORADO", "ANIL",
    "BLUE SKY", "SUNSET", "WORLD", "KIWI", "YARA", "ALAMEDA", "AMÉRICA", "APOLO",
    "ÁRTICO", "BAOBÁ", "BRASILIDADE", "CALIANDRA", "CANDEIA", "CAPITAL", "CARAJÁS",
    "CIGANA", "CONDOR", "DUNAS", "ESPLANADA", "EUROPA", "FÊNIX", "FLORESTA",
    "GRANDE SERTÃO", "HÉLICE", "HÉLIOS", "INTERLAGOS", "JADE", "LÓTUS", "MAGNÓLIA",
    "MARINA", "MONTE ALEGRE", "NÁUTICA", "ÔNIX", "PAINEIRA", "PANTANAL", "PEROBA",
    "PLANETA", "PONTE DAS GARÇAS", "QUINTA ESTAÇÃO", "RIO GRANDE", "SELVA", "SIRIUS",
    "TERRA FIRME", "TIMBÓ", "TURMALINA", "UTOPIA", "VAGALUME", "VENTOS DO SUL",
    "VIAMUNDO", "VOYAGE", "ZEPELIM",
]

MODELOS_AGENCIA = [
    "{} TURISMO", "{} TURISMO", "{} VIAGENS", "{} VIAGENS", "{} VIAGENS E TURISMO",
    "{} TOUR", "{} TOURS", "{} TRAVEL", "{} EXPEDIÇÕES", "{} TURISMO RECEPTIVO",
    "{} VIAGENS CORPORATIVAS", "AGÊNCIA {}", "{} ECOTURISMO", "{} TURISMO E EVENTOS",
    "{} PASSAGENS E TURISMO", "{} OPERADORA DE TURISMO", "VIAGENS {}",
    "{} INTERCÂMBIO E VIAGENS", "{} TURISMO E CÂMBIO",
]

# ---------------------------------------------------------------------------
# Lodging by area
# ---------------------------------------------------------------------------

HOSPEDAGEM = [
    ("Setor Hoteleiro Norte", [
        "VALMIRA PALACE HOTEL", "HOTEL PLANALTO NORTE", "NAÇÕES PLAZA HOTEL",
        "HOTEL EIXO NORTE", "GRANDE HOTEL DOS PIONEIROS", "HOTEL MIRANTE DA TORRE",
        "ARENA SUÍTES HOTEL", "HOTEL SERRANO", "CERRADO EXECUTIVE HOTEL",
        "HOTEL IPÊ AMARELO", "NORTE FLAT RESIDENCE", "HOTEL ALVORADA DO PLANALTO",
        "CONVENÇÕES PARK HOTEL", "HOTEL BURITI", "APART-HOTEL JACARANDÁ",
        "HOTEL CAPITAL NORTE", "HOTEL MONUMENTAL", "HOTEL ESTRELA DO CERRADO",
        "HOTEL COPA VALMIRA", "MAESTRO HOTEL", "BRISA NORTE HOTEL", "HOTEL VIA L2",
        "HOTEL SOL DO PLANALTO", "EXECUTIVO NORTE HOTEL", "HOTEL TANGARÁ",
        "HOTEL GIRASSOL",
    ]),
    ("Setor Hoteleiro Sul", [
        "HOTEL PRAÇA DO SUL", "HOTEL AMÉRICAS SUL", "CATEDRAL HOTEL",
        "HOTEL TRÊS SINOS", "GRAN VALMIRA HOTEL", "HOTEL LAGO SERRANO SUL",
        "HOTEL ARAUCÁRIA", "PIONEIRO SUÍTES", "HOTEL DAS NAÇÕES SUL", "HOTEL SABIÁ",
        "APART-HOTEL SUL CENTER", "HOTEL CRUZEIRO DO SUL", "HOTEL AURORA",
        "HOTEL VALE VERDE", "HOTEL CARAVELA", "FLAT MONUMENTAL SUL", "HOTEL PARQUE SUL",
        "HOTEL ÓRBITA", "HOTEL DO TEATRO", "HOTEL DIPLOMATA", "HOTEL SERRA AZUL",
        "SUL BUSINESS HOTEL", "HOTEL PÔR DO SOL", "HOTEL ESPLANADA",
    ]),
    ("Centro Histórico", [
        "POUSADA DO CASARÃO", "HOTEL SANTA LUZIA", "HOSTEL TRÊS SINOS",
        "POUSADA DO MERCADO", "HOTEL ESTAÇÃO CENTRAL", "POUSADA DA MATRIZ",
        "HOTEL PIONEIROS", "ALBERGUE DO MUSEU",
    ]),
    ("Lagoa Azul", [
        "LAGOA AZUL RESORT", "POUSADA DAS GARÇAS", "HOTEL BEIRA-LAGO",
        "POUSADA ÁGUAS CLARAS", "MIRANTE DA LAGOA HOTEL", "CHALÉS DA LAGOA",
        "POUSADA IPÊ ROXO",
    ]),
    ("Porto do Lago", [
        "HOTEL DO PORTO", "POUSADA DO PESCADOR", "MARINA PORTO HOTEL",
        "POUSADA DO CAIS", "HOSTEL PONTE DAS GARÇAS",
    ]),
    ("Jardim Botânico", [
        "POUSADA JARDIM DAS ORQUÍDEAS", "HOTEL JACARANDÁ", "POUSADA CANTO DOS PÁSSAROS",
        "ECOPOUSADA BOTÂNICA",
    ]),
    ("Vila das Flores", [
        "POUSADA DAS HORTÊNSIAS", "HOTEL VILA DAS FLORES", "HOSTEL MARGARIDA",
        "POUSADA RECANTO FLORIDO",
    ]),
    ("Alto da Serra", [
        "HOTEL FAZENDA SERRA DO MIRANTE", "POUSADA ALTO DA SERRA",
        "CHALÉS DAS ARAUCÁRIAS", "HOTEL FAZENDA ÁGUA FRIA", "POUSADA VENTO NORTE",
    ]),
    ("Setor Aeroportuário", [
        "AEROPORTO PLAZA HOTEL", "HOTEL ESCALA", "HOTEL DOS AVIADORES", "TRÂNSITO HOTEL",
    ]),
    ("Asa Oeste", [
        "ARENA HOSTEL", "HOTEL W3", "POUSADA DOS FLAMBOYANTS",
    ]),
    ("Asa Leste", [
        "HOSTEL L2", "POUSADA DOS BURITIS",
    ]),
    ("Parque da Cidade", [
        "HOTEL DO PARQUE", "POUSADA DONA LÚCIA",
    ]),
]

# ---------------------------------------------------------------------------
# Car rental: firm and district
# ---------------------------------------------------------------------------

LOCADORAS = [
    ("ALUGUE BEM LOCADORA", "Setor Aeroportuário"),
    ("VALMIRA RENT A CAR", "Setor Aeroportuário"),
    ("LOCADORA PISTA LIVRE", "Setor Aeroportuário"),
    ("CERRADO LOCADORA DE VEÍCULOS", "Setor Aeroportuário"),
    ("AERO LOCADORA", "Setor Aeroportuário"),
    ("SERRA RENT A CAR", "Setor Aeroportuário"),
    ("LOCA FÁCIL VEÍCULOS", "Setor Aeroportuário"),
    ("PLANALTO LOCAÇÃO DE VEÍCULOS", "Setor Aeroportuário"),
    ("RODA VIVA LOCADORA", "Setor Aeroportuário"),
    ("TERMINAL RENT A CAR", "Setor Aeroportuário"),
    ("NORTE LOCADORA", "Setor Hoteleiro Norte"),
    ("EXECUTIVA LOCAÇÃO DE VEÍCULOS", "Setor Hoteleiro Norte"),
    ("IPÊ RENT A CAR", "Setor Hoteleiro Norte"),
    ("CAPITAL CAR LOCADORA", "Setor Hoteleiro Norte"),
    ("SUL LOCADORA DE VEÍCULOS", "Setor Hoteleiro Sul"),
    ("HORIZONTE RENT A CAR", "Setor Hoteleiro Sul"),
    ("LOCADORA MONUMENTAL", "Setor Hoteleiro Sul"),
    ("VIA SUL TRANSPORTES E LOCAÇÃO", "Setor Hoteleiro Sul"),
    ("LOCADORA TRÊS SINOS", "Centro Histórico"),
    ("ESTAÇÃO CENTRAL LOCADORA", "Centro Histórico"),
    ("PIONEIRA LOCAÇÃO DE VEÍCULOS", "Centro Histórico"),
    ("W3 LOCADORA", "Asa Oeste"),
    ("ARENA VEÍCULOS E TURISMO", "Asa Oeste"),
    ("OESTE RENT A CAR", "Asa Oeste"),
    ("L2 LOCAÇÕES", "Asa Leste"),
    ("LESTE VANS E TRANSPORTES", "Asa Leste"),
    ("LAGO SERRANO LOCADORA", "Lagoa Azul"),
    ("BEIRA-LAGO RENT A CAR", "Lagoa Azul"),
]
