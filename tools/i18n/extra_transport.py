"""Layout texts of the bus, executive bus and metro screens."""
TEXTS = [
    ("ONIBUS_DICA_BUSCA", "Escolha de onde você sai e para onde vai: mostramos as linhas que passam pelos dois.",
     "Choose where you start and where you're going, and we'll show the lines that serve both.",
     "Elija de dónde sale y adónde va: le mostramos las líneas que pasan por los dos."),
    ("ROTULO_TRAJETO", "Trajeto", "Route", "Recorrido"),
    ("ROTULO_INFORMACOES", "Horários e tarifa", "Hours and fare", "Horarios y tarifa"),
    ("METRO_DICA", "Afaste dois dedos para ampliar o mapa", "Spread two fingers to zoom the map",
     "Separe dos dedos para ampliar el mapa"),
]
