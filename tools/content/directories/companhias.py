"""Air taxi operators and airlines serving Valmira, with their texts in
pt_BR, en_US and es_ES (in that order in every tuple)."""

# ---------------------------------------------------------------------------
# Air taxi. "telefones" lists the kind of each number: "fixo" (a landline at
# the airport), "par" (two lines of one switchboard in one entry), "celular".
# ---------------------------------------------------------------------------

H24 = ("24 horas, todos os dias", "24 hours a day, 7 days a week", "Las 24 horas, todos los días")

TAXI_AEREO = [
    {
        "titulo": "Planalto Táxi Aéreo",
        "telefones": ["par"],
        "horario": H24,
        "site": "www.planaltotaxiaereo.example",
        "obs": ("E-mail: operacoes@planaltotaxiaereo.example",
                "E-mail: operacoes@planaltotaxiaereo.example",
                "Correo electrónico: operacoes@planaltotaxiaereo.example"),
    },
    {
        "titulo": "Serra Azul Táxi Aéreo",
        "telefones": ["fixo", "celular"],
        "horario": ("Segunda a sexta, das 7h às 19h; plantão nos fins de semana",
                    "Monday to Friday, 7 am to 7 pm; on call at weekends",
                    "De lunes a viernes, de 7:00 a 19:00; guardia los fines de semana"),
        "site": "www.serraazultaxiaereo.example",
        "obs": ("Fretamento de aviões executivos para todo o país.",
                "Executive aircraft charter to any destination in Brazil.",
                "Alquiler de aviones ejecutivos a cualquier destino de Brasil."),
    },
    {
        "titulo": "Garça Branca Aviação Executiva",
        "telefones": ["fixo"],
        "horario": ("Segunda a sábado, das 6h às 22h", "Monday to Saturday, 6 am to 10 pm",
                    "De lunes a sábado, de 6:00 a 22:00"),
        "site": "www.garcabranca.example",
        "obs": ("", "", ""),
    },
    {
        "titulo": "Rotor Central Helicópteros",
        "telefones": ["fixo", "celular"],
        "horario": ("Todos os dias, das 6h às 19h", "Daily, 6 am to 7 pm",
                    "Todos los días, de 6:00 a 19:00"),
        "site": "www.rotorcentral.example",
        "obs": ("Voos panorâmicos sobre o Lago Serrano e o Eixo Monumental, com reserva antecipada.",
                "Sightseeing flights over Lago Serrano and the Eixo Monumental; advance booking required.",
                "Vuelos panorámicos sobre el Lago Serrano y el Eixo Monumental, con reserva previa."),
    },
    {
        "titulo": "Cerrado Air Táxi Aéreo",
        "telefones": ["fixo"],
        "horario": H24,
        "site": "",
        "obs": ("E-mail: reservas@cerradoair.example", "E-mail: reservas@cerradoair.example",
                "Correo electrónico: reservas@cerradoair.example"),
    },
    {
        "titulo": "Lago Serrano Aviação",
        "telefones": ["fixo"],
        "horario": ("", "", ""),
        "site": "www.lagoserranoaviacao.example",
        "obs": ("Transporte aeromédico e voos fretados.", "Air ambulance and charter flights.",
                "Traslado aeromédico y vuelos chárter."),
    },
    {
        "titulo": "Mirante Táxi Aéreo",
        "telefones": ["fixo", "fixo"],
        "horario": ("Segunda a sexta, das 8h às 18h", "Monday to Friday, 8 am to 6 pm",
                    "De lunes a viernes, de 8:00 a 18:00"),
        "site": "http://www.mirantetaxiaereo.example",
        "obs": ("Saídas do hangar 3 do Aeroporto Internacional de Valmira.",
                "Departures from Hangar 3 at Valmira International Airport.",
                "Salidas desde el hangar 3 del Aeropuerto Internacional de Valmira."),
    },
]

# ---------------------------------------------------------------------------
# Airlines: captions of the phone lines and service hours
# ---------------------------------------------------------------------------

LEGENDAS = {
    "reservas": ("Central de reservas", "Reservations", "Reservas"),
    "cliente": ("Atendimento ao cliente", "Customer service", "Atención al cliente"),
    "aeroporto": ("Balcão no aeroporto", "Airport ticket counter", "Mostrador en el aeropuerto"),
    "bagagens": ("Bagagens", "Baggage services", "Equipajes"),
    "cargas": ("Cargas", "Cargo", "Carga"),
    "escritorio": ("Escritório em Valmira", "Valmira office", "Oficina en Valmira"),
    "ouvidoria": ("Ouvidoria", "Ombudsman", "Defensor del cliente"),
    "empresas": ("Vendas para empresas", "Corporate sales", "Ventas a empresas"),
    "assistencia": ("Assistência a passageiros", "Passenger assistance", "Asistencia a pasajeros"),
    "fidelidade": ("Programa de fidelidade", "Frequent flyer program", "Programa de viajero frecuente"),
}

ATENDIMENTOS = {
    "": ("", "", ""),
    "24h": H24,
    "comercial": ("Segunda a sexta, das 9h às 18h", "Monday to Friday, 9 am to 6 pm",
                  "De lunes a viernes, de 9:00 a 18:00"),
    "estendido": ("Segunda a sexta, das 8h às 20h; sábados, das 8h às 14h",
                  "Monday to Friday, 8 am to 8 pm; Saturdays, 8 am to 2 pm",
                  "De lunes a viernes, de 8:00 a 20:00; sábados, de 8:00 a 14:00"),
    "diario": ("Todos os dias, das 5h às 23h", "Daily, 5 am to 11 pm",
               "Todos los días, de 5:00 a 23:00"),
    "voo": ("A partir de três horas antes de cada voo", "From three hours before each departure",
            "Desde tres horas antes de cada vuelo"),
    "semana": ("Segunda a sábado, das 7h às 22h", "Monday to Saturday, 7 am to 10 pm",
               "De lunes a sábado, de 7:00 a 22:00"),
    "desembarque": ("Todos os dias, na chegada dos voos", "Daily, at flight arrival times",
                    "Todos los días, a la llegada de los vuelos"),
}


def fone(forma, legenda, atendimento="", par=False):
    return {"forma": forma, "legenda": legenda, "atendimento": atendimento, "par": par}


NACIONAIS = [
    {
        "titulo": "Ipê Linhas Aéreas",
        "telefones": [fone("0800", "reservas", "24h"), fone("4004", "cliente", "estendido"),
                      fone("aeroporto", "aeroporto", "diario")],
        "site": "www.voeipe.example",
        "obs": ("Voos diretos de Valmira para as principais capitais do país.",
                "Nonstop flights from Valmira to Brazil's main state capitals.",
                "Vuelos directos desde Valmira a las principales capitales del país."),
    },
    {
        "titulo": "Serra Azul Linhas Aéreas",
        "telefones": [fone("4004", "reservas", "24h"), fone("aeroporto", "bagagens", "")],
        "site": "www.serraazul.example",
        "obs": ("", "", ""),
    },
    {
        "titulo": "Rota Central Linhas Aéreas",
        "telefones": [fone("0800", "cliente", "estendido"), fone("0800", "assistencia", "comercial"),
                      fone("aeroporto", "aeroporto", "voo")],
        "site": "www.rotacentral.example",
        "obs": ("Durante a Copa, voos extras para as cidades-sede.",
                "Extra flights to the host cities during the Copa.",
                "Durante la Copa, vuelos adicionales a las ciudades sede."),
    },
    {
        "titulo": "Garça Linhas Aéreas",
        "telefones": [fone("0800", "reservas", "")],
        "site": "www.voegarca.example",
        "obs": ("Companhia regional, com voos para o interior do Centro-Oeste.",
                "Regional airline flying to smaller towns across the Central-West.",
                "Aerolínea regional con vuelos al interior de la región Centro-Oeste."),
    },
    {
        "titulo": "Celeste Linhas Aéreas",
        "telefones": [fone("4004", "reservas", "semana"), fone("escritorio", "escritorio", "comercial"),
                      fone("aeroporto", "cargas", "")],
        "site": "www.celeste.example",
        "obs": ("", "", ""),
    },
    {
        "titulo": "Aerovale Regional",
        "telefones": [fone("aeroporto", "aeroporto", "diario", par=True),
                      fone("0800", "ouvidoria", "comercial")],
        "site": "www.aerovale.example",
        "obs": ("Embarque e desembarque no Terminal 2.", "Check-in and arrivals at Terminal 2.",
                "Embarque y llegadas en la Terminal 2."),
    },
    {
        "titulo": "Cerrado Jet",
        "telefones": [fone("0800", "reservas", "24h"), fone("4004", "fidelidade", "estendido")],
        "site": "www.cerradojet.example",
        "obs": ("Tarifas promocionais para torcedores com ingresso da Copa.",
                "Discounted fares for fans holding Copa match tickets.",
                "Tarifas promocionales para aficionados con entrada de la Copa."),
    },
]

INTERNACIONAIS = [
    {
        "titulo": "Lusoceano Linhas Aéreas",
        "telefones": [fone("0800", "reservas", "24h"), fone("aeroporto", "aeroporto", "voo")],
        "site": "www.lusoceano.example",
        "obs": ("Voos diretos Valmira–Lisboa às terças, quintas e sábados.",
                "Nonstop flights Valmira–Lisbon on Tuesdays, Thursdays and Saturdays.",
                "Vuelos directos Valmira–Lisboa los martes, jueves y sábados."),
    },
    {
        "titulo": "Plata Austral Líneas Aéreas",
        "telefones": [fone("0800", "reservas", "estendido"), fone("escritorio", "escritorio", "comercial"),
                      fone("aeroporto", "aeroporto", "voo")],
        "site": "www.plataaustral.example",
        "obs": ("Conexões em Buenos Aires para toda a Argentina.",
                "Connections in Buenos Aires to all of Argentina.",
                "Conexiones en Buenos Aires a toda la Argentina."),
    },
    {
        "titulo": "Atlantic Meridian Airways",
        "telefones": [fone("0800", "reservas", "24h"), fone("0800", "bagagens", "comercial")],
        "site": "www.atlanticmeridian.example",
        "obs": ("Voo diário para Miami, com conexões para os Estados Unidos e o Canadá.",
                "Daily flight to Miami with connections across the United States and Canada.",
                "Vuelo diario a Miami con conexiones a Estados Unidos y Canadá."),
    },
    {
        "titulo": "Andina Pacífico",
        "telefones": [fone("0800", "cliente", "estendido")],
        "site": "www.andinapacifico.example",
        "obs": ("Voos para Lima e Santiago.", "Flights to Lima and Santiago.",
                "Vuelos a Lima y Santiago."),
    },
    {
        "titulo": "Aurora Boreal Airlines",
        "telefones": [fone("escritorio", "escritorio", "comercial"), fone("aeroporto", "aeroporto", "voo")],
        "site": "www.auroraboreal.example",
        "obs": ("", "", ""),
    },
    {
        "titulo": "Caribe Sol Airways",
        "telefones": [fone("0800", "reservas", "semana"), fone("aeroporto", "aeroporto", "")],
        "site": "www.caribesol.example",
        "obs": ("Conexões no Panamá para a América Central e o Caribe.",
                "Connections in Panama to Central America and the Caribbean.",
                "Conexiones en Panamá hacia Centroamérica y el Caribe."),
    },
    {
        "titulo": "Alpenstern Airlines",
        "telefones": [fone("0800", "reservas", "estendido"), fone("escritorio", "empresas", "comercial"),
                      fone("aeroporto", "bagagens", "desembarque")],
        "site": "www.alpenstern.example",
        "obs": ("Voos para Frankfurt e Zurique às segundas, quartas e sextas.",
                "Flights to Frankfurt and Zurich on Mondays, Wednesdays and Fridays.",
                "Vuelos a Fráncfort y Zúrich los lunes, miércoles y viernes."),
    },
    {
        "titulo": "Gulf Crescent Airways",
        "telefones": [fone("0800", "reservas", "24h")],
        "site": "www.gulfcrescent.example",
        "obs": ("Voos com escala para a Ásia e o Oriente Médio.",
                "One-stop flights to Asia and the Middle East.",
                "Vuelos con escala a Asia y Oriente Medio."),
    },
    {
        "titulo": "Pampa Airlines",
        "telefones": [fone("aeroporto", "aeroporto", "diario", par=True)],
        "site": "www.pampaairlines.example",
        "obs": ("", "", ""),
    },
    {
        "titulo": "Maple Northern Airways",
        "telefones": [fone("0800", "reservas", "estendido"), fone("0800", "assistencia", "")],
        "site": "www.maplenorthern.example",
        "obs": ("Voos sazonais para Toronto, de dezembro a março.",
                "Seasonal flights to Toronto from December to March.",
                "Vuelos de temporada a Toronto, de diciembre a marzo."),
    },
    {
        "titulo": "Baobá Airways",
        "telefones": [fone("escritorio", "escritorio", "comercial"), fone("aeroporto", "aeroporto", "voo")],
        "site": "www.baobaairways.example",
        "obs": ("Voos para Joanesburgo e Luanda.", "Flights to Johannesburg and Luanda.",
                "Vuelos a Johannesburgo y Luanda."),
    },
    {
        "titulo": "Aztlán Aerolíneas",
        "telefones": [fone("0800", "reservas", "24h"), fone("aeroporto", "aeroporto", "voo")],
        "site": "www.aztlan.example",
        "obs": ("Voos diretos para a Cidade do México.", "Nonstop flights to Mexico City.",
                "Vuelos directos a Ciudad de México."),
    },
    {
        "titulo": "Iberomar Líneas Aéreas",
        "telefones": [fone("0800", "reservas", "estendido"), fone("0800", "fidelidade", "comercial"),
                      fone("aeroporto", "aeroporto", "voo")],
        "site": "www.iberomar.example",
        "obs": ("Voos para Madri com conexões para toda a Europa.",
                "Flights to Madrid with connections throughout Europe.",
                "Vuelos a Madrid con conexiones a toda Europa."),
    },
    {
        "titulo": "Guaraní Air",
        "telefones": [fone("escritorio", "escritorio", "comercial")],
        "site": "www.guaraniair.example",
        "obs": ("Voos para Assunção às quintas e domingos.",
                "Flights to Asunción on Thursdays and Sundays.",
                "Vuelos a Asunción los jueves y domingos."),
    },
]
