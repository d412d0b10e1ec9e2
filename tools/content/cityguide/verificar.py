#!/usr/bin/env python3
"""Checks the city-guide catalogue files written by gerar.py.

Run from the repository root:  python3 tools/content/cityguide/verificar.py
Prints the problems found (exit status 1) or a short summary (exit status 0).
"""

import os
import re
import sys

sys.dont_write_bytecode = True
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from comum import DISTRICTS, LOCALES, FOTOS  # noqa: E402

DAO = os.path.join(os.getcwd(), "dao")

ATTRACTION_FIELDS = ["titulo", "descricao", "foto", "creditos", "endereco", "bairro", "telefone",
                     "discagem", "horario", "valor", "site", "obs", "transporte"]
ROUTE_FIELDS = ["titulo", "foto", "creditos", "descricao", "itinerario", "atrativos", "obs",
                "endereco", "bairro", "telefone", "discagem", "horario", "valor", "site", "email",
                "transporte"]
VENUE_FIELDS = ["endereco", "bairro", "telefone", "discagem", "horario", "valor", "site", "email"]
ROUTE_FILES = ["roteiroArquitetonico.xml", "roteiroArte.xml", "roteiroCivico.xml",
               "roteiroDiversao.xml", "roteiroEcologico.xml", "roteiroEsporte.xml",
               "roteiroGastronomico.xml", "roteiroJuridico.xml", "roteiroReligioso.xml",
               "roteiroRural.xml"]
TOUR = [("Praça dos Três Sinos", "-15.78350", "-47.91200"),
        ("Catedral de Santa Luzia", "-15.78720", "-47.90850"),
        ("Museu da Cidade", "-15.79080", "-47.90480"),
        ("Mercado Municipal", "-15.79350", "-47.90900"),
        ("Mirante da Lagoa", "-15.79010", "-47.91420")]
# Places named in itineraries that are listed by other catalogue files, not here.
ELSEWHERE = {"Feira Noturna da Beira-Lago"}

PHONE = re.compile(r"^\(61\) 3\d{3}-\d{4}( / 3\d{3}-\d{4})*$")
DIAL = re.compile(r"^\+55 61 3\d{3}-\d{4}$")
MAPA = re.compile(r"^https://www\.google\.com/maps/place/[^/\s]+/@-1[56]\.\d{4},-4[78]\.\d{4},17z$")

problems = []


def problem(where, text):
    problems.append(f"{where}: {text}")


def text_ok(where, tag, value):
    if value is None:
        return
    for line in value.split("\n"):
        if line != line.strip():
            problem(where, f"<{tag}> has spaces at a line end")
    if "  " in value:
        problem(where, f"<{tag}> has a double space")
    if "\n\n\n" in value:
        problem(where, f"<{tag}> has an empty paragraph")
    if re.search(r"[\x00-\x09\x0b-\x1f\ufffd]", value):
        problem(where, f"<{tag}> has a control character")


def fields(where, node, names):
    children = [c.tag for c in node]
    if children != names:
        problem(where, f"children {children} instead of {names}")
    for c in node:
        text_ok(where, c.tag, c.text)
    return {c.tag: (c.text or "") for c in node}


def phone_pair(where, rec):
    tel, dial = rec.get("telefone", ""), rec.get("discagem", "")
    if bool(tel) != bool(dial):
        problem(where, "telefone and discagem not both set")
    if tel:
        if not PHONE.match(tel):
            problem(where, f"telefone {tel!r}")
        if not DIAL.match(dial) or dial[7:] != tel[5:14]:
            problem(where, f"discagem {dial!r} is not the first number of {tel!r}")


def main():
    photos = []
    names = {}          # place name -> district

    # ---- attractions
    items = ET.parse(os.path.join(DAO, "atrativosValmira.xml")).getroot().findall("item")
    no_map = 0
    for n, item in enumerate(items, 1):
        where = f"atrativosValmira #{n}"
        if [c.tag for c in item] != ["id", "mapa"] + list(LOCALES):
            problem(where, "item children")
        if item.findtext("id") != str(n):
            problem(where, "id is not the running number")
        mapa = item.findtext("mapa") or ""
        if mapa and not MAPA.match(mapa):
            problem(where, f"mapa {mapa!r}")
        no_map += not mapa
        recs = [fields(f"{where} {loc}", item.find(loc), ATTRACTION_FIELDS) for loc in LOCALES]
        pt = recs[0]
        for key in ("foto", "endereco", "bairro", "telefone", "discagem", "site"):
            if any(r[key] != pt[key] for r in recs):
                problem(where, f"{key} differs between languages")
        if not pt["foto"].startswith(FOTOS + "atrativo_") or not pt["foto"].endswith(".jpg"):
            problem(where, "foto path")
        photos.append(pt["foto"])
        if pt["bairro"] not in DISTRICTS:
            problem(where, f"district {pt['bairro']!r}")
        names[pt["titulo"]] = pt["bairro"]
        for loc, r in zip(LOCALES, recs):
            paras = r["descricao"].split("\n\n")
            if not 2 <= len(paras) <= 4:
                problem(f"{where} {loc}", f"{len(paras)} paragraphs")
            phone_pair(f"{where} {loc}", r)
    if not 55 <= len(items) <= 65:
        problem("atrativosValmira", f"{len(items)} items")
    if not 3 <= no_map <= 7:
        problem("atrativosValmira", f"{no_map} items without mapa")

    # ---- routes
    route_titles = {}
    for name in ROUTE_FILES:
        items = ET.parse(os.path.join(DAO, name)).getroot().findall("item")
        theme = name[len("roteiro"):-4].lower()
        titles = {loc: [] for loc in LOCALES}
        for n, item in enumerate(items, 1):
            where = f"{name} #{n}"
            if [c.tag for c in item] != ["id", "mapa"] + list(LOCALES):
                problem(where, "item children")
            if item.findtext("id") != str(n):
                problem(where, "id is not the running number")
            mapa = item.findtext("mapa") or ""
            if mapa and not MAPA.match(mapa):
                problem(where, f"mapa {mapa!r}")
            recs = [fields(f"{where} {loc}", item.find(loc), ROUTE_FIELDS) for loc in LOCALES]
            pt = recs[0]
            if not pt["foto"].startswith(f"{FOTOS}roteiro_{theme}_"):
                problem(where, "foto path")
            photos.append(pt["foto"])
            venue = bool(pt["endereco"])
            for loc, r in zip(LOCALES, recs):
                titles[loc].append(r["titulo"])
                if r["foto"] != pt["foto"]:
                    problem(where, "foto differs between languages")
                phone_pair(f"{where} {loc}", r)
                if venue:
                    missing = [f for f in VENUE_FIELDS if not r[f]]
                    if missing or r["itinerario"] or not r["atrativos"]:
                        problem(f"{where} {loc}", f"venue fields missing {missing}")
                else:
                    if any(r[f] for f in VENUE_FIELDS + ["transporte", "atrativos"]):
                        problem(f"{where} {loc}", "itinerary with venue fields")
                    if not r["itinerario"]:
                        problem(f"{where} {loc}", "itinerary without places")
            if venue:
                if pt["bairro"] not in DISTRICTS:
                    problem(where, f"district {pt['bairro']!r}")
                if names.get(pt["titulo"], pt["bairro"]) != pt["bairro"]:
                    problem(where, f"{pt['titulo']} has another district elsewhere")
                route_titles[pt["titulo"]] = pt["bairro"]
            elif name != "roteiroGastronomico.xml":
                for line in pt["itinerario"].split("\n"):
                    place = re.sub(r"^\d+\. ", "", line).split(": ")[0]
                    if place not in names and place not in ELSEWHERE:
                        route_titles.setdefault("?" + place, where)
        if name == "roteiroGastronomico.xml":
            if len(items) != 1:
                problem(name, "must hold one item")
            for loc in LOCALES:
                r = {c.tag: c.text or "" for c in items[0].find(loc)}
                if r["descricao"] or not r["itinerario"]:
                    problem(name, "text must be in itinerario only")
        elif not 4 <= len(items) <= 8:
            problem(name, f"{len(items)} items")
        if name == "roteiroDiversao.xml":
            for loc in LOCALES:
                if titles[loc] == sorted(titles[loc]):
                    problem(name, f"{loc} titles are in alphabetical order")
    for key, where in route_titles.items():
        if key.startswith("?") and key[1:] not in route_titles:
            problem(where, f"itinerary place {key[1:]!r} is not a listed place")

    # ---- guided tour
    items = ET.parse(os.path.join(DAO, "visitaGuiada.xml")).getroot().findall("item")
    if len(items) != 5:
        problem("visitaGuiada", f"{len(items)} items")
    for n, (item, (title, lat, lon)) in enumerate(zip(items, TOUR), 1):
        where = f"visitaGuiada #{n}"
        tags = [c.tag for c in item]
        if tags != ["latitude", "longitude", "endereco", "transportes"] + list(LOCALES):
            problem(where, f"item children {tags}")
        if (item.findtext("latitude"), item.findtext("longitude")) != (lat, lon):
            problem(where, "coordinates")
        if len(item.find("transportes").findall("transporte")) != 1:
            problem(where, "one transporte expected")
        for loc in LOCALES:
            r = fields(f"{where} {loc}", item.find(loc), ["titulo", "descricao", "foto"])
            if r["titulo"] != title:
                problem(where, f"title {r['titulo']!r}")
            if not re.match(rf"^{re.escape(FOTOS)}visita_{n}_[a-z0-9_]+\.jpg$", r["foto"]):
                problem(where, "foto path")
        photos.append(item.find("pt_BR").findtext("foto"))

    for p in photos:
        if not re.match(r"^\.\./assets/img/fotos/[a-z0-9_]+\.jpg$", p):
            problem("fotos", f"name {p!r}")
    if len(set(photos)) != len(photos):
        problem("fotos", "a photo is used twice")

    if problems:
        print("\n".join(problems))
        return 1
    print(f"ok: {len(photos)} distinct photos")
    return 0


if __name__ == "__main__":
    sys.exit(main())
