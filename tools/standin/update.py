#!/usr/bin/env python3
"""The stand-in services' sample catalogue update, as the tourism office would publish it.

Writes into <out> the files of the update, made from the packaged catalogues of <source>: the German
embassy's phone changed, a new hotel, a fair that no longer takes place, and a new picture of the
cathedral that its attraction page shows. The build signs them with the stand-in's test key
(tools/update/contentsign.cpp) and the stand-in server (server.py) publishes the result.
"""
import os
import shutil
import sys

NEW_HOTEL = """  <item>
    <id>900</id>
    <setor>Setor Hoteleiro Sul</setor>
    <nome>HOTEL MIRANTE DO LAGO</nome>
    <telefone>(061) 3322-7700</telefone>
    <discagem>+55 61 3322-7700</discagem>
    <endereco>SHS Quadra 3, Bloco B</endereco>
    <site>www.hotelmirantedolago.example</site>
  </item>
</items>"""


def replace_once(text, old, new, what):
    if text.count(old) < 1:
        sys.exit(f"update.py: {what} not found")
    return text.replace(old, new, 1)


def main():
    source, out = sys.argv[1], sys.argv[2]
    dao = os.path.join(source, "dao")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(os.path.join(out, "dao"))

    def read(name):
        with open(os.path.join(dao, name), encoding="utf-8") as f:
            return f.read()

    def write(name, text):
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(text)

    embassies = read("embaixadas.xml")
    embassies = replace_once(embassies, "<telefone>(061) 3443-8408</telefone>\n    <discagem>+55 61 3443-8408</discagem>",
                             "<telefone>(061) 3443-9100</telefone>\n    <discagem>+55 61 3443-9100</discagem>",
                             "the German embassy's phone")
    write("dao/embaixadas.xml", embassies)

    lodging = read("meiosHospedagem.xml")
    lodging = replace_once(lodging, "</items>", NEW_HOTEL, "the end of the lodging list")
    write("dao/meiosHospedagem.xml", lodging)

    # The lakeside night fair, in each language's section (found by its pier).
    fairs = read("feiras.xml")
    for pier in ("junto ao píer de Lagoa Azul", "by the Lagoa Azul pier", "junto al muelle de Lagoa Azul"):
        at = fairs.index(pier)
        start = fairs.rindex("    <item>", 0, at)
        end = fairs.index("</item>\n", at) + len("</item>\n")
        fairs = fairs[:start] + fairs[end:]
    write("dao/feiras.xml", fairs)

    attractions = read("atrativosValmira.xml")
    old = "../assets/img/fotos/atrativo_catedral_santa_luzia.jpg"
    if old not in attractions:
        sys.exit("update.py: the cathedral's picture not found")
    write("dao/atrativosValmira.xml",
          attractions.replace(old, "../assets/img/fotos/atrativo_catedral_santa_luzia_noite.jpg"))
    os.makedirs(os.path.join(out, "assets", "img", "fotos"))
    shutil.copyfile(os.path.join(source, "tools", "standin", "media", "news", "durante-a-copa_catedral.jpg"),
                    os.path.join(out, "assets", "img", "fotos", "atrativo_catedral_santa_luzia_noite.jpg"))


if __name__ == "__main__":
    main()
