"""Small helpers shared by the traveller's-aid and transport catalogue generators.

Every generator writes one or two files under dao/ as UTF-8 XML 1.0 with the root
element `items`, two-space indentation and LF line ends. Run the generators from the
repository root, for example:  python3 tools/content/aids/gerar_todos.py
"""

import os

DECLARACAO = '<?xml version="1.0" encoding="UTF-8"?>'


def esc(texto):
    """Escape a text value for element content (no trimming: values are written as given)."""
    return texto.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def elem(nome, valor, nivel):
    """One element on one line: <nome>valor</nome>, empty element for an empty value."""
    return "  " * nivel + "<%s>%s</%s>" % (nome, esc(valor), nome)


def raiz():
    """Directory of the repository root (this file lives in tools/content/aids/)."""
    return os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))


def gravar(nome_arquivo, linhas):
    """Write dao/<nome_arquivo> from a list of lines (without the declaration)."""
    caminho = os.path.join(raiz(), "dao", nome_arquivo)
    with open(caminho, "w", encoding="utf-8", newline="\n") as saida:
        saida.write(DECLARACAO + "\n")
        saida.write("\n".join(linhas) + "\n")
    return caminho
