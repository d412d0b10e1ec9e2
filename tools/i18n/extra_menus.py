"""Texts of the fixed information pages (airport, convention centre, double-decker bus)."""

TEXTS = [
    ("PAGINA_CONTATO", "Contato", "Contact", "Contacto"),
    ("PAGINA_LOCALIZACAO", "Localização", "Location", "Ubicación"),
    ("PAGINA_PARTIDAS", "Horários e paradas", "Departures & stops", "Horarios y paradas"),
    ("PAGINA_TARIFAS", "Tarifas", "Fares", "Tarifas"),
    ("PAGINA_TOQUE_SITE", "Toque para abrir o site", "Tap to open the website", "Toque para abrir el sitio web"),
    ("PAGINA_CENTRO_CONVENCOES_SOBRE",
     "Maior espaço de eventos do Centro-Oeste, o centro de convenções fica no Eixo Monumental, a poucos "
     "passos da Torre de TV e da Feira da Torre. Reúne um auditório principal de 3.000 lugares, pavilhões "
     "de exposição com 25 mil metros quadrados e dezenas de salas modulares. Durante a Copa, abriga o "
     "centro de imprensa da competição e uma exposição aberta ao público sobre a história do futebol "
     "brasileiro.",
     "The largest event venue in Brazil's Center-West stands on the Eixo Monumental, a short walk from "
     "the Torre de TV and the Feira da Torre. It has a 3,000-seat main auditorium, 25,000 square meters "
     "of exhibition halls and dozens of modular meeting rooms. During the Copa it hosts the tournament's "
     "media center and a free exhibition on the history of Brazilian soccer.",
     "El mayor espacio de eventos del Centro-Oeste brasileño se alza en el Eixo Monumental, a pocos pasos "
     "de la Torre de TV y de la Feira da Torre. Cuenta con un auditorio principal de 3.000 plazas, "
     "pabellones de exposición que suman 25.000 metros cuadrados y decenas de salas modulares. Durante la "
     "Copa acoge el centro de prensa del torneo y una exposición abierta al público sobre la historia del "
     "fútbol brasileño."),
]
