#!/usr/bin/env python3
"""Writes the city-guide catalogue files of Orlavia:

    dao/atrativosValmira.xml    attractions
    dao/roteiro*.xml            the ten themed routes
    dao/visitaGuiada.xml        the five stops of the guided walking tour

Run from the repository root:  python3 tools/content/cityguide/gerar.py
Deterministic, standard library only, no network.
"""

import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from comum import (LOCALES, FOTOS, DISTRICTS, EMPTY, Xml, prose, map_link,  # noqa: E402
                   phone_numbers, phone_pair, reserve_numbers)
import atrativos_centro  # noqa: E402
import atrativos_leste_lago  # noqa: E402
import atrativos_natureza  # noqa: E402
import roteiros_a  # noqa: E402
import roteiros_b  # noqa: E402
import visita  # noqa: E402

DAO = os.path.join(os.getcwd(), "dao")

ATRATIVOS = (atrativos_centro.ATRATIVOS + atrativos_leste_lago.ATRATIVOS
             + atrativos_natureza.ATRATIVOS)
BY_SLUG = {a["slug"]: a for a in ATRATIVOS}


def tri(value):
    """None / str / triple -> triple of strings."""
    if value is None:
        return EMPTY
    if isinstance(value, str):
        return (value, value, value)
    return tuple(value)


def titles(entry):
    t = entry["titulo"]
    return tri(t)


# ------------------------------------------------------------------ phones

def assign_phones(entries, prefix):
    """Fills entry['_fone'] = (telefone, discagem) for every entry."""
    for e in entries:
        f = e.get("fones", 0)
        if isinstance(f, list):
            reserve_numbers(f)
    for e in entries:
        f = e.get("fones", 0)
        if isinstance(f, list):
            numbers = f
        else:
            numbers = phone_numbers(prefix + e["slug"], e["bairro"], f)
        e["_fone"] = phone_pair(numbers)


# ------------------------------------------------------------------ attractions

def write_atrativos():
    slugs = set()
    x = Xml()
    for i, a in enumerate(ATRATIVOS, 1):
        assert a["slug"] not in slugs, a["slug"]
        slugs.add(a["slug"])
        assert a["bairro"] in DISTRICTS, a["slug"]
        name = titles(a)[0]
        mapa = map_link(name, *a["coord"]) if a.get("mapa", True) else ""
        tel, dial = a["_fone"]
        foto = f"{FOTOS}atrativo_{a['slug']}.jpg"
        x.open("item", 1)
        x.leaf("id", str(i), 2)
        x.leaf("mapa", mapa, 2)
        for k, loc in enumerate(LOCALES):
            x.open(loc, 2)
            x.leaf("titulo", titles(a)[k], 3)
            x.leaf("descricao", prose(a[loc[:2]]), 3)
            x.leaf("foto", foto, 3)
            x.leaf("creditos", tri(a.get("creditos"))[k], 3)
            x.leaf("endereco", a["endereco"], 3)
            x.leaf("bairro", a["bairro"], 3)
            x.leaf("telefone", tel, 3)
            x.leaf("discagem", dial, 3)
            x.leaf("horario", tri(a.get("horario"))[k], 3)
            x.leaf("valor", tri(a.get("valor"))[k], 3)
            x.leaf("site", a.get("site", ""), 3)
            x.leaf("obs", tri(a.get("obs"))[k], 3)
            x.leaf("transporte", tri(a.get("transporte"))[k], 3)
            x.close(loc, 2)
        x.close("item", 1)
    return x.text()


# ------------------------------------------------------------------ routes

ROUTE_FIELDS = ("titulo", "foto", "creditos", "descricao", "itinerario", "atrativos", "obs",
                "endereco", "bairro", "telefone", "discagem", "horario", "valor", "site",
                "email", "transporte")


def itinerary_text(places, k):
    """Numbered list of the places of an itinerary, one a line."""
    lines = []
    for n, (place, note) in enumerate(places, 1):
        note = tri(note)[k]
        lines.append(f"{n}. {place}: {note}" if note else f"{n}. {place}")
    return "\n".join(lines)


def domain_of(site):
    d = site.replace("http://", "")
    return d[4:] if d.startswith("www.") else d


def resolve_route_entry(e):
    """Venue entries that name an attraction take its facts (name, district, address,
    phone, hours, price, site, transport, position)."""
    ref = e.get("ref")
    if ref:
        a = BY_SLUG[ref]
        e.setdefault("titulo", a["titulo"])
        for key in ("bairro", "endereco", "horario", "valor", "site", "transporte", "coord"):
            if key not in e:
                e[key] = a.get(key)
        e["_fone"] = a["_fone"]
        if not a.get("mapa", True):
            e.setdefault("mapa", False)
    return e


def write_route(theme, entries):
    x = Xml()
    for i, e in enumerate(entries, 1):
        venue = e["tipo"] == "local"
        if venue:
            assert e["bairro"] in DISTRICTS, e["slug"]
            tel, dial = e["_fone"]
            assert tel and e.get("site") and e.get("horario") and e.get("valor"), e["slug"]
            email = e.get("email") or "contato@" + domain_of(e["site"])
            mapa = (map_link(titles(e)[0], *e["coord"])
                    if e.get("mapa", True) and e.get("coord") else "")
        else:
            tel = dial = email = mapa = ""
        x.open("item", 1)
        x.leaf("id", str(i), 2)
        x.leaf("mapa", mapa, 2)
        for k, loc in enumerate(LOCALES):
            lang = loc[:2]
            values = {
                "titulo": titles(e)[k],
                "foto": f"{FOTOS}roteiro_{theme}_{e['slug']}.jpg",
                "creditos": tri(e.get("creditos"))[k],
                "descricao": prose(e.get(lang, "")),
                "itinerario": "",
                "atrativos": tri(e.get("atrativos"))[k],
                "obs": tri(e.get("obs"))[k],
                "endereco": "", "bairro": "", "telefone": "", "discagem": "",
                "horario": "", "valor": "", "site": "", "email": "", "transporte": "",
            }
            if "lugares" in e:
                values["itinerario"] = itinerary_text(e["lugares"], k)
            if "texto" in e:          # whole text kept in the itinerary field
                values["itinerario"] = prose(e["texto"][k])
            if venue:
                values.update({
                    "endereco": e["endereco"], "bairro": e["bairro"],
                    "telefone": tel, "discagem": dial,
                    "horario": tri(e.get("horario"))[k], "valor": tri(e.get("valor"))[k],
                    "site": e["site"], "email": email,
                    "transporte": tri(e.get("transporte"))[k],
                })
            x.open(loc, 2)
            for f in ROUTE_FIELDS:
                x.leaf(f, values[f], 3)
            x.close(loc, 2)
        x.close("item", 1)
    return x.text()


# ------------------------------------------------------------------ guided tour

def write_visita():
    x = Xml()
    for n, stop in enumerate(visita.PARADAS, 1):
        a = BY_SLUG[stop["ref"]]
        lat, lon = stop["coord"]
        x.open("item", 1)
        x.leaf("latitude", f"{lat:.5f}", 2)
        x.leaf("longitude", f"{lon:.5f}", 2)
        x.leaf("endereco", stop["endereco"], 2)
        x.open("transportes", 2)
        x.leaf("transporte", stop["transporte"], 3)
        x.close("transportes", 2)
        for k, loc in enumerate(LOCALES):
            x.open(loc, 2)
            x.leaf("titulo", titles(a)[k], 3)
            x.leaf("descricao", prose(stop[loc[:2]]), 3)
            x.leaf("foto", f"{FOTOS}visita_{n}_{a['slug']}.jpg", 3)
            x.close(loc, 2)
        x.close("item", 1)
    return x.text()


# ------------------------------------------------------------------ main

def save(name, text):
    path = os.path.join(DAO, name)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print(f"{name}: {len(text.encode('utf-8'))} bytes")


def main():
    if not os.path.isdir(DAO):
        sys.exit("run from the repository root (dao/ not found)")
    assign_phones(ATRATIVOS, "atrativo:")
    save("atrativosValmira.xml", write_atrativos())

    routes = roteiros_a.ROTEIROS + roteiros_b.ROTEIROS
    for theme, filename, entries in routes:
        for e in entries:
            resolve_route_entry(e)
        assign_phones([e for e in entries if e["tipo"] == "local" and "_fone" not in e],
                      f"roteiro:{theme}:")
        save(filename, write_route(theme, entries))

    save("visitaGuiada.xml", write_visita())


if __name__ == "__main__":
    main()
