"""Layout texts of the guided walking tour screens."""
TEXTS = [
    ("TOUR_PROGRESSO", "%1 de %2 paradas visitadas", "%1 of %2 stops visited", "%1 de %2 paradas visitadas"),
    ("TOUR_DICA", "Toque na parada destacada e siga a distância até ela.",
     "Tap the highlighted stop and follow the distance to it.",
     "Toque la parada destacada y siga la distancia hasta ella."),
    ("TOUR_CONCLUIDO", "Passeio concluído! Você visitou todas as paradas.",
     "Tour complete! You've visited every stop.",
     "¡Paseo completado! Ha visitado todas las paradas."),
    ("TOUR_PARADA", "Parada %1 de %2", "Stop %1 of %2", "Parada %1 de %2"),
    ("TOUR_LOCALIZANDO", "Buscando sua localização…", "Finding your location…", "Buscando su ubicación…"),
    ("TOUR_SEM_LOCALIZACAO", "Sem acesso à localização, não é possível mostrar a distância até a parada.",
     "Location access is off, so the distance to this stop can't be shown.",
     "Sin acceso a la ubicación no es posible mostrar la distancia hasta la parada."),
]
