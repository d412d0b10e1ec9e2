"""Names that a screen reader announces for the controls that show a picture rather than a text."""
TEXTS = [
    ("ACESSO_VOLTAR", "Voltar", "Back", "Volver"),
    ("ACESSO_MENU", "Abrir ou fechar o menu", "Open or close the menu", "Abrir o cerrar el menú"),
    ("ACESSO_FECHAR_MENU", "Fechar o menu", "Close the menu", "Cerrar el menú"),
    ("ACESSO_IDIOMA", "Escolher o idioma", "Choose the language", "Elegir el idioma"),
    ("ACESSO_FONTE_MENOR", "Diminuir o texto", "Smaller text", "Reducir el texto"),
    ("ACESSO_FONTE_MAIOR", "Aumentar o texto", "Larger text", "Aumentar el texto"),
    ("ACESSO_FECHAR", "Fechar", "Close", "Cerrar"),
    ("ACESSO_LIGAR", "Ligar para %1", "Call %1", "Llamar al %1"),
    ("ACESSO_PERGUNTA", "Confirmação de ligação", "Call confirmation", "Confirmación de llamada"),
]
