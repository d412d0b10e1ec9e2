#!/usr/bin/env python3
"""Photos of the city guide: assets/img/fotos/NAME.jpg, 960 x 640.

Scans every dao/*.xml for `foto` elements ("../assets/img/fotos/NAME.jpg") and
draws, for each distinct path, an illustration of its place: a sky whose
palette (dawn, noon, sunset, night) is chosen from the file name, the sun or
the moon, distant hills of the plateau, a ground fitting the place (plaza,
grass, lake) and a subject inferred from the words of the record's Portuguese
title (church, tower, museum, library, gallery, cinema, zoo, market, park,
stadium, bridge...). The pictures carry no text: the screens show the place's
name in the visitor's language beside them. The tour's welcome photo,
visita_guiada_boas_vindas.jpg (Praça dos Três Sinos), is always written.

Run from the repo root; safe to re-run at any time. Files of the folder that
no catalogue names any more are removed.
"""
import argparse
import concurrent.futures
import glob
import math
import os
import re
import sys
import unicodedata
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mediakit as mk  # noqa: E402
import skyline  # noqa: E402

W, H = 960, 640
G = 452            # ground line
PREFIX = "../assets/img/fotos/"
WELCOME = ("visita_guiada_boas_vindas", "Praça dos Três Sinos", "Centro Histórico")

PALETTES = {
    "dawn": dict(sky=("#27305F", "#B27C9E", "#F7C6A0"), sun="#FFE6C2", glow="#FFC89A",
                 far=("#8B7BA3", "#A08FB0"), wall="#E8CFC6", shade="#B69CB0", roof="#7D5A7A",
                 win="#5A4A6D", lit="#FFD9A8", leaf="#5D7E76", leaf2="#7B9B88", trunk="#4D3D4E",
                 plaza=("#BCA7A6", "#9C8791"), grass=("#7F9C7E", "#5E7D69"), water=("#A3A9CB", "#6F7AA6"),
                 cloud="#FFE1D2", ink="#3A2F4A", accent=("#E98A7B", "#F2C46D", "#8FB8D8", "#C78BC0")),
    "noon": dict(sky=("#2F74C9", "#6FB0EA", "#CFE7F8"), sun="#FFFBEA", glow="#FFFFFF",
                 far=("#93AFC3", "#AEC4D2"), wall="#F2E7D3", shade="#CDB99B", roof="#B4533A",
                 win="#3A5A74", lit="#9FC6E6", leaf="#3C8847", leaf2="#5EA859", trunk="#6A482E",
                 plaza=("#DCCDB1", "#BFAE90"), grass=("#82B65B", "#5E9A45"), water=("#3F91C8", "#23679E"),
                 cloud="#FFFFFF", ink="#2B3A4A", accent=("#E4572E", "#F3A712", "#29A2C6", "#7B4EC4")),
    "sunset": dict(sky=("#2A1D4A", "#B2466A", "#F8A95B"), sun="#FFD27E", glow="#FFB36B",
                   far=("#6D3A5E", "#8C4B62"), wall="#7B3F50", shade="#5B2F44", roof="#3D1F34",
                   win="#3A2036", lit="#FFC46B", leaf="#4A2F46", leaf2="#5E3A52", trunk="#32202D",
                   plaza=("#5C3547", "#43263A"), grass=("#4F3A48", "#3A2A3A"), water=("#B5637C", "#6E3A5E"),
                   cloud="#FFC59A", ink="#2A1626", accent=("#FF8A5B", "#FFD166", "#EF476F", "#F7B2BD")),
    "night": dict(sky=("#060A1C", "#15214A", "#2F4172"), sun="#F4F1DC", glow="#B9C6F0",
                  far=("#1B2647", "#24315A"), wall="#3A4A82", shade="#2A3766", roof="#1C2548",
                  win="#1A2244", lit="#FFD27A", leaf="#223A52", leaf2="#2C4862", trunk="#111A2D",
                  plaza=("#222B48", "#181F38"), grass=("#18273B", "#111C2C"), water=("#1D3566", "#0E1C3C"),
                  cloud="#5A6A9A", ink="#0A0F22", accent=("#FFD27A", "#FF8FAB", "#7FDBFF", "#FFB86B")),
}
PALETTE_ORDER = ("dawn", "noon", "sunset", "night")

# (kind, words). A word matches a whole word of the title; a word ending in
# "*" matches the start of one; several words match in sequence. The subject
# is the kind whose word comes first in the title (in Portuguese the head noun
# leads: "Restaurante Sabores do Cerrado", "Mirante da Lagoa"), ties going to
# the kind listed first. Words are accent-free and lower case.
KINDS = [
    ("square_bells", ("tres sinos",)),
    # places that a generic subject would draw like others: each gets one of its own
    ("football_museum", ("museu do futebol",)),
    ("forum", ("forum",)),
    ("court", ("tribunal de justica",)),
    ("vote_museum", ("museu do voto", "tribunal regional eleitoral")),
    ("monastery", ("mosteiro",)),
    ("peace_temple", ("templo da paz",)),
    ("modern_cathedral", ("fe e arquitetura",)),
    ("warehouse_art", ("galpao das artes",)),
    ("music_pavilion", ("arte contemporanea e musica",)),
    ("atelier", ("atelie*",)),
    ("art_street", ("circuito das artes",)),
    ("concert_hall", ("sala de concertos",)),
    ("art", ("museu de arte", "galeria", "arte contemporanea")),
    ("library", ("biblioteca", "arquivo")),
    ("cinema", ("cine", "cinema")),
    ("zoo", ("zoologico",)),
    ("eco_park", ("parque ecologico", "reserva ecologica", "reserva", "ilha dos passaros")),
    ("colonial", ("solar", "casa do artesao", "casa do choro", "artesao*")),
    ("rock", ("pedra",)),
    ("garden", ("jardim botanico", "orquidario", "estufa", "viveiro*", "roseiral")),
    ("fair", ("feira*", "artesanato", "bazar")),
    ("airport", ("aeroporto", "aeroclube", "hangar", "aeroportuario")),
    ("station", ("rodoviaria", "estacao", "terminal")),
    ("stadium", ("arena", "estadio", "ginasio", "autodromo", "kartodromo", "velodromo", "hipodromo",
                 "futebol", "copa", "esportivo*")),
    ("bridge", ("ponte", "passarela", "viaduto")),
    ("waterfall", ("cachoeira*", "cascata*", "salto", "poco", "pocos")),
    ("viewpoint", ("mirante", "belvedere", "panoram*")),
    ("mountain", ("serra", "serras", "morro", "pico", "chapada", "cerrado", "vale", "canion", "gruta",
                  "trilha*", "fazenda*", "rural", "ecologic*", "aventura*", "natureza")),
    ("church", ("catedral", "igreja", "santuario", "capela", "paroquia", "basilica", "mosteiro", "templo",
                "ermida", "convento", "religios*", "fe", "sacro", "sacra")),
    ("tower", ("torre",)),
    ("theatre", ("teatro", "auditorio", "sala de concertos", "concha acustica", "casa de show*", "opera", "musica*",
                 "danca", "show", "shows")),
    ("monument", ("memorial", "monumento*", "obelisco", "marco", "estatua", "mausoleu", "pioneiros")),
    ("museum", ("museu", "pinacoteca", "centro cultural", "espaco cultural", "cultura*",
                "planetario", "universidade", "historia", "arte", "artes",
                "casa de")),
    ("palace", ("palacio", "congresso", "assembleia", "camara", "tribunal", "ministerio*", "esplanada",
                "prefeitura", "governo", "convencoes", "forum", "justica", "embaixada*", "eixo monumental", "poderes",
                "arquitetura*", "civic*", "modernis*")),
    ("market", ("mercado", "shopping", "compras", "emporio", "loja", "lojas")),
    ("restaurant", ("restaurante*", "bar", "bares", "cafe", "cafes", "gastronom*", "churrascaria", "boteco*",
                    "cervejaria*", "pizzaria", "doceria", "sorveteria", "padaria", "bistro", "comida*",
                    "sabor", "sabores", "culinaria", "cozinha", "noite", "noturno*", "boemia", "chope",
                    "petisco*", "quitut*")),
    ("park", ("parque", "parques", "bosque", "jardim", "jardins", "horto", "reserva", "zoologico",
              "area verde", "verde", "ciclovia*", "pedal", "bike", "esporte*", "familia", "crianca*",
              "infantil")),
    ("lake", ("lago", "lagoa", "orla", "prainha", "praia", "beira-lago", "beira lago", "porto", "marina",
              "nautic*", "barco*", "represa", "aguas")),
    ("square", ("praca", "largo", "centro historico", "historic*", "colonial", "patrimonio", "passeio",
                "rua", "avenida", "calcadao")),
]
WATER_WORDS = ("lago", "lagoa", "orla", "beira", "porto", "marina", "nautic", "prainha", "barco", "represa")
NIGHT_WORDS = ("noite", "bar", "bares", "boemia", "boteco", "cervejaria", "show", "noturno")


def plain(text):
    text = unicodedata.normalize("NFD", text.lower())
    return "".join(c for c in text if unicodedata.category(c) != "Mn")


def words(text):
    return re.findall(r"[a-z0-9]+", plain(text).replace("_", " "))


def first_match(tokens, keyword):
    """Index of the first word of ``tokens`` where ``keyword`` matches, or None."""
    parts = keyword.split()
    for i in range(len(tokens) - len(parts) + 1):
        ok = True
        for k, p in enumerate(parts):
            t = tokens[i + k]
            if p.endswith("*"):
                ok = t.startswith(p[:-1])
            else:
                ok = t == p.replace("-", "")
            if not ok:
                break
        if ok:
            return i
    return None


def kind_of(title, name):
    if first_match(words(title), "tres sinos") is not None:
        return "square_bells"
    for text in (title, name):
        tokens = words(text.replace("-", " ") if "-" in text else text)
        best = None
        for order, (kind, kws) in enumerate(KINDS):
            for kw in kws:
                pos = first_match(tokens, kw.replace("-", " "))
                if pos is not None and (best is None or (pos, order) < best[:2]):
                    best = (pos, order, kind)
        if best:
            return best[2]
    return "city"


def has_word(text, vocab):
    tokens = words(text)
    return any(t.startswith(v) for t in tokens for v in vocab)


# ---------------------------------------------------------------- scanning

def child_text(el, tag):
    c = el.find(tag)
    return (c.text or "").strip() if c is not None and c.text else ""


def find_title(record):
    for where in ("pt_BR", "."):
        el = record.find(where)
        if el is None:
            continue
        for tag in ("titulo", "nome", "nomeFantasia", "title"):
            t = child_text(el, tag)
            if t:
                return t
    return ""


def find_district(record):
    for where in ("pt_BR", "."):
        el = record.find(where)
        if el is not None:
            t = child_text(el, "bairro") or child_text(el, "setor")
            if t:
                return t
    return ""


def scan(dao):
    """Returns {name: (title, district)} for every photo that the catalogue
    files name, in a stable order."""
    found = {}
    for path in sorted(glob.glob(os.path.join(dao, "*.xml"))):
        try:
            root = ET.parse(path).getroot()
        except (ET.ParseError, OSError) as exc:
            print("photos: skipped %s (%s)" % (os.path.basename(path), exc), file=sys.stderr)
            continue
        parents = {c: p for p in root.iter() for c in p}
        for el in root.iter("foto"):
            value = (el.text or "").strip()
            if not value.startswith(PREFIX) or not value.endswith(".jpg"):
                continue
            name = value[len(PREFIX):-4]
            if not re.fullmatch(r"[a-z0-9_]+", name):
                print("photos: skipped odd name %r" % value, file=sys.stderr)
                continue
            # the record: the nearest ancestor that holds a pt_BR element (so a
            # foto inside en_US still gets the Portuguese title), else the
            # nearest one with a title of its own
            rec = parents.get(el)
            while rec is not None and rec.find("pt_BR") is None:
                rec = parents.get(rec)
            if rec is None:
                rec = parents.get(el)
                while rec is not None and not find_title(rec):
                    rec = parents.get(rec)
            title = find_title(rec) if rec is not None else ""
            district = find_district(rec) if rec is not None else ""
            if not title:
                title = name.split("_", 1)[-1].replace("_", " ").title()
            if name not in found:
                found[name] = (title, district)
    w = WELCOME
    found.setdefault(w[0], (w[1], w[2]))
    return found


# ---------------------------------------------------------------- drawing

def R(x, y, w, h, fill, extra=""):
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"%s/>' % (x, y, w, h, fill, extra)


def P(d, fill, extra=""):
    return '<path d="%s" fill="%s"%s/>' % (d, fill, extra)


def C(x, y, r, fill, extra=""):
    return '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"%s/>' % (x, y, r, fill, extra)


def window_grid(x, y, w, h, cols, rows, m, rng, lit_share):
    out = []
    cw, ch = w / cols, h / rows
    for i in range(cols):
        for j in range(rows):
            colour = m["lit"] if rng.random() < lit_share else m["win"]
            out.append(R(x + i * cw + cw * 0.22, y + j * ch + ch * 0.2, cw * 0.56, ch * 0.6, colour))
    return "".join(out)


def lit_share(m):
    return 0.75 if m is PALETTES["night"] else (0.55 if m is PALETTES["sunset"] else 0.05)


def tree(x, base, size, m, rng, style=None):
    style = style or rng.choice(("round", "round", "tall", "ipe", "palm"))
    s = size
    trunk = R(x - s * 0.07, base - s * 0.9, s * 0.14, s * 0.9, m["trunk"])
    if style == "palm":
        out = [P("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z"
                 % (x - s * 0.06, base, x - s * 0.1, base - s, x + s * 0.05, base - s * 1.7,
                    x + s * 0.12, base - s * 1.7, x + s * 0.02, base - s, x + s * 0.08, base), m["trunk"])]
        tx, ty = x + s * 0.08, base - s * 1.72
        for k in range(7):
            a = math.radians(-160 + k * 23)
            ex, ey = tx + math.cos(a) * s * 0.75, ty + math.sin(a) * s * 0.45 + s * 0.2
            out.append('<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke="%s" stroke-width="%.1f" '
                       'stroke-linecap="round"/>' % (tx, ty, (tx + ex) / 2, ty - s * 0.25, ex, ey,
                                                     m["leaf"], s * 0.13))
        return "".join(out)
    if style == "tall":
        return trunk + P("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z"
                         % (x - s * 0.35, base - s * 0.55, x - s * 0.3, base - s * 2.2, x, base - s * 2.4,
                            x + s * 0.3, base - s * 2.2, x + s * 0.35, base - s * 0.55), m["leaf"])
    if style == "ipe":
        flower = rng.choice(("#F2C230", "#E77FB4", "#F4F0EA", "#C57ADB"))
        if m is PALETTES["night"]:
            flower = mk.mix(flower, m["leaf"], 0.6)
        elif m is PALETTES["sunset"]:
            flower = mk.mix(flower, m["leaf"], 0.45)
        out = [trunk]
        for k in range(6):
            out.append(C(x + rng.uniform(-0.55, 0.55) * s, base - s * rng.uniform(1.0, 1.55),
                         s * rng.uniform(0.3, 0.45), flower))
        return "".join(out)
    out = [trunk]
    for k in range(4):
        out.append(C(x + (k - 1.5) * s * 0.28, base - s * (1.1 + 0.15 * (k % 2)), s * 0.48,
                     m["leaf"] if k % 2 else m["leaf2"]))
    out.append(C(x, base - s * 1.55, s * 0.42, m["leaf2"]))
    return "".join(out)


def lamp(x, base, h, m):
    glow = ""
    if m is PALETTES["night"] or m is PALETTES["sunset"]:
        glow = C(x, base - h, 14, m["lit"], ' opacity="0.25"')
    return (R(x - 2, base - h, 4, h, m["ink"]) + glow + C(x, base - h, 5, m["lit"]))


def people(rng, x0, x1, base, m, count):
    out = []
    for _ in range(count):
        x = rng.uniform(x0, x1)
        h = rng.uniform(22, 30)
        c = m["ink"]
        out.append(C(x, base - h, h * 0.14, c) + P(
            "M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - h * 0.16, base - h * 0.82, x + h * 0.16,
                                                                 base - h * 0.82, x + h * 0.12, base,
                                                                 x - h * 0.12, base), c))
    return "".join(out)


def birds(rng, m, count):
    out = []
    for _ in range(count):
        x, y, s = rng.uniform(80, 880), rng.uniform(70, 230), rng.uniform(6, 12)
        out.append("M%.1f,%.1f q%.1f,%.1f %.1f,0 q%.1f,%.1f %.1f,0" % (x, y, s / 2, -s / 2, s, s / 2, -s / 2, s))
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round" opacity="0.7"/>'
            % (" ".join(out), m["ink"]))


# ---- subjects: each draws at centre x on the ground line G

def s_church(rng, m, cx, title):
    if "catedral" in plain(title):
        k = 1.55
        return ('<g transform="translate(0,%d)" fill="%s">%s</g>' % (G, m["wall"], skyline.cathedral(cx, k))
                + '<g transform="translate(0,%d)">%s</g>' % (G, skyline.cathedral_ribs(cx, k, m["shade"]))
                + R(cx - 22, G - 60, 44, 60, m["win"]) + P("M%.1f,%.1f a22,22 0 0 1 44,0 Z" % (cx - 22, G - 60),
                                                         m["win"]))
    w, h = 190, 170
    x = cx - w / 2
    out = [R(x, G - h, w, h, m["wall"]), R(x + w * 0.72, G - h, w * 0.28, h, m["shade"])]
    out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - 8, G - h, cx, G - h - 70, x + w + 8, G - h), m["roof"]))
    for tx in (x - 44, x + w):
        out.append(R(tx, G - h - 70, 44, h + 70, m["wall"]))
        out.append(R(tx + 30, G - h - 70, 14, h + 70, m["shade"]))
        out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (tx - 4, G - h - 70, tx + 22, G - h - 140,
                                                            tx + 48, G - h - 70), m["roof"]))
        out.append(P("M%.1f,%.1f a10,10 0 0 1 20,0 v24 h-20 Z" % (tx + 12, G - h - 44), m["win"]))
        out.append(R(tx + 20, G - h - 176, 4, 36, m["ink"]) + R(tx + 14, G - h - 166, 16, 4, m["ink"]))
    out.append(P("M%.1f,%.1f v-70 a30,30 0 0 1 60,0 v70 Z" % (cx - 30, G), m["win"]))
    out.append(C(cx, G - h + 30, 20, m["lit"] if lit_share(m) > 0.3 else m["win"]))
    for wx in (x + 24, x + w - 50):
        out.append(P("M%.1f,%.1f v-44 a13,13 0 0 1 26,0 v44 Z" % (wx, G - 40), m["win"]))
    return "".join(out)


def s_tower(rng, m, cx, title):
    k = 0.95
    t = skyline.tv_tower(cx, k)
    return ('<g transform="translate(0,%d)" fill="%s">%s</g>' % (G, m["wall"], t)
            + R(cx - 28 * k, G - 338 * k, 56 * k, 8 * k, m["lit"] if lit_share(m) > 0.3 else m["win"])
            + C(cx, G - 450 * k, 3, "#FF4040"))


def s_museum(rng, m, cx, title):
    modern = rng.random() < 0.45
    if modern:
        w, h = 380, 130
        x = cx - w / 2
        out = [P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x, G - h, x + w, G - h - 30, x + w, G,
                                                                   x, G), m["wall"])]
        out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x + w - 110, G - h - 20, x + w,
                                                                       G - h - 30, x + w, G, x + w - 110, G),
                     m["shade"]))
        out.append(R(x + 30, G - 70, w - 170, 46, m["win"]))
        out.append(window_grid(x + 30, G - 70, w - 170, 46, 8, 1, m, rng, lit_share(m)))
        out.append(C(x + w - 55, G - h + 40, 26, m["roof"]))
        return "".join(out)
    w, h = 330, 120
    x = cx - w / 2
    out = [R(x - 20, G - 18, w + 40, 18, m["shade"]), R(x - 10, G - 30, w + 20, 12, m["wall"])]
    out.append(R(x, G - h - 30, w, h, m["wall"]))
    out.append(R(x - 12, G - h - 52, w + 24, 22, m["shade"]))
    out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - 16, G - h - 52, cx, G - h - 120, x + w + 16,
                                                        G - h - 52), m["wall"]))
    out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x + 20, G - h - 58, cx, G - h - 106, x + w - 20,
                                                        G - h - 58), m["shade"]))
    for i in range(7):
        px = x + 18 + i * (w - 36) / 6.0
        out.append(R(px - 9, G - h - 30, 18, h, m["wall"]))
        out.append(R(px + 3, G - h - 30, 6, h, m["shade"]))
    for i in range(6):
        px = x + 18 + (i + 0.5) * (w - 36) / 6.0
        out.append(R(px - 12, G - 100, 24, 70, m["win"] if i != 2 and i != 3 else m["roof"]))
    return "".join(out)


def s_monument(rng, m, cx, title):
    out = [R(cx - 150, G - 10, 300, 10, m["shade"]), R(cx - 60, G - 40, 120, 30, m["wall"]),
           R(cx + 20, G - 40, 40, 30, m["shade"])]
    out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (cx - 26, G - 40, cx - 6, G - 330, cx + 6,
                                                                   G - 330, cx + 26, G - 40), m["wall"]))
    out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (cx, G - 40, cx + 6, G - 330, cx + 26, G - 40), m["shade"]))
    out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (cx - 6, G - 330, cx, G - 352, cx + 6, G - 330), m["roof"]))
    for side in (-1, 1):
        x0 = cx + side * 110
        out.append(P("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Z" % (x0 - 50 * side, G - 10, x0, G - 140,
                                                                      x0 + 40 * side, G - 10, x0, G - 10),
                     m["roof"]))
    return "".join(out)


def s_market(rng, m, cx, title):
    w, h = 440, 110
    x = cx - w / 2
    out = [R(x, G - h, w, h, m["wall"])]
    out.append(P("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (x - 10, G - h, cx, G - h - 120, x + w + 10, G - h), m["roof"]))
    out.append(P("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (x + 60, G - h, cx, G - h - 80, x + w - 60, G - h),
                 m["shade"]))
    out.append(window_grid(x + 80, G - h - 36, w - 160, 30, 10, 1, m, rng, lit_share(m)))
    for i in range(6):
        ax = x + 14 + i * (w - 28) / 6.0
        aw = (w - 28) / 6.0 - 12
        out.append(P("M%.1f,%.1f v-54 a%.1f,%.1f 0 0 1 %.1f,0 v54 Z" % (ax, G, aw / 2, aw / 2, aw), m["win"]))
        col = m["accent"][i % len(m["accent"])]
        out.append(P("M%.1f,%.1f h%.1f l8,22 h-%.1f Z" % (ax - 4, G - 76, aw + 8, aw + 24), col))
        for k in range(3):
            out.append(C(ax + aw * (k + 0.5) / 3, G - 10, 7, m["accent"][(i + k + 1) % 4]))
    return "".join(out)


def s_fair(rng, m, cx, title):
    out = []
    n = 5
    for i in range(n):
        x = 130 + i * 150 + rng.uniform(-12, 12)
        w, h = 130, rng.uniform(70, 90)
        col = m["accent"][i % 4]
        out.append(R(x, G - h, w, h, m["wall"]))
        out.append(R(x + 8, G - h + 22, w - 16, h - 22, m["win"]))
        for k in range(4):
            out.append(R(x + 14 + k * 28, G - 36, 18, 14, m["accent"][(i + k) % 4]))
        out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - 10, G - h, x + w / 2, G - h - 60, x + w + 10,
                                                            G - h), col))
        out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x + w / 2 - 14, G - h, x + w / 2, G - h - 60,
                                                            x + w / 2 + 14, G - h), m["wall"], ' opacity="0.5"'))
    # string of lights across the stalls
    pts = []
    for i in range(21):
        x = 100 + i * 38
        y = G - 190 + 18 * math.sin(i * math.pi / 4)
        pts.append((x, y))
    out.append('<path d="M%s" fill="none" stroke="%s" stroke-width="1.5"/>'
               % (" L".join("%.1f,%.1f" % p for p in pts), m["ink"]))
    out.extend(C(x, y + 4, 4, m["lit"]) for (x, y) in pts)
    out.append(people(rng, 120, 840, G + 40, m, 7))
    return "".join(out)


def s_park(rng, m, cx, title):
    out = ['<path d="M%.1f,%d C%.1f,%d %.1f,%d %.1f,%d L%.1f,%d C%.1f,%d %.1f,%d %.1f,%d Z" fill="%s"/>'
           % (cx - 30, G, cx - 120, G + 50, cx + 60, G + 90, cx - 80, H, cx + 120, H, cx + 140, G + 90,
              cx - 40, G + 50, cx + 20, G, m["plaza"][0])]
    xs = sorted(rng.uniform(60, 900) for _ in range(9))
    for i, x in enumerate(xs):
        size = rng.uniform(60, 110)
        out.append(tree(x, G + rng.uniform(-6, 10), size, m, rng))
    out.append(lamp(cx + 70, G + 70, 80, m))
    out.append(R(cx - 150, G + 40, 56, 8, m["roof"]) + R(cx - 146, G + 48, 4, 14, m["ink"])
               + R(cx - 102, G + 48, 4, 14, m["ink"]))
    out.append(people(rng, 180, 780, G + 80, m, 4))
    return "".join(out)


def s_garden(rng, m, cx, title):
    out = []
    w, h = 300, 170
    glass = mk.mix(m["water"][0], "#FFFFFF", 0.35)
    out.append(P("M%.1f,%d L%.1f,%d A%.1f,%.1f 0 0 1 %.1f,%d L%.1f,%d Z" % (cx - w / 2, G, cx - w / 2, G - 60,
                                                                          w / 2, h - 60, cx + w / 2, G - 60,
                                                                          cx + w / 2, G), glass, ' opacity="0.9"'))
    ribs = []
    for i in range(1, 8):
        a = math.pi * i / 8
        ribs.append("M%.1f,%.1f L%.1f,%d" % (cx - math.cos(a) * w / 2, G - 60 - math.sin(a) * (h - 60),
                                           cx - math.cos(a) * w / 2, G))
    ribs.append("M%.1f,%d H%.1f M%.1f,%d H%.1f" % (cx - w / 2, G - 60, cx + w / 2, cx - w / 2, G - 30, cx + w / 2))
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="3"/>' % (" ".join(ribs), m["wall"]))
    out.append(C(cx, G - h + 6, 8, m["wall"]))
    for x in (70, 170, 790, 890):
        out.append(tree(x, G + 4, rng.uniform(70, 100), m, rng, rng.choice(("round", "palm", "ipe"))))
    for i in range(26):
        x = 40 + i * 35 + rng.uniform(-6, 6)
        out.append(C(x, G + 30 + rng.uniform(0, 40), rng.uniform(5, 9), m["accent"][i % 4]))
    return "".join(out)


def s_stadium(rng, m, cx, title):
    k = 1.9
    t = skyline.stadium(cx, k, m["wall"])
    out = ['<g transform="translate(0,%d)" fill="%s">%s</g>' % (G, m["shade"], t)]
    out.append(window_grid(cx - 200, G - 60, 400, 30, 14, 1, m, rng, max(0.3, lit_share(m))))
    for side in (-1, 1):
        x = cx + side * 330
        out.append(R(x - 3, G - 250, 6, 250, m["ink"]) + R(x - 24, G - 268, 48, 22, m["wall"]))
        if lit_share(m) > 0.3:
            out.append(P("M%.1f,%d L%.1f,%d L%.1f,%d Z" % (x - 24, G - 246, cx - side * 40, G - 40, x + 24,
                                                          G - 246), m["lit"], ' opacity="0.12"'))
    return "".join(out)


def s_bridge(rng, m, cx, title):
    deck = G - 60
    out = [R(-10, deck, W + 20, 14, m["wall"]), R(-10, deck + 14, W + 20, 6, m["shade"])]
    spans = [(-40, 260), (260, 700), (700, 1000)]
    for (a, b) in spans:
        mid, half = (a + b) / 2.0, (b - a) / 2.0
        top = deck - (170 if b - a > 400 else 90)
        out.append('<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke="%s" stroke-width="10"/>'
                   % (a, deck, mid, 2 * top - deck, b, deck, m["wall"]))
        hang = []
        for i in range(1, 12):
            x = a + (b - a) * i / 12.0
            t = i / 12.0
            y = (1 - t) ** 2 * deck + 2 * (1 - t) * t * (2 * top - deck) + t * t * deck
            hang.append("M%.1f,%.1f V%.1f" % (x, y, deck))
        out.append('<path d="%s" stroke="%s" stroke-width="2"/>' % (" ".join(hang), m["shade"]))
        out.append(R(b - 10, deck, 20, G - deck + 20, m["shade"]))
    for i in range(9):
        out.append(lamp(60 + i * 110, deck, 28, m))
    # herons over the water
    for _ in range(3):
        x, y = rng.uniform(120, 840), rng.uniform(120, 220)
        out.append('<path d="M%.1f,%.1f q18,-16 34,0 q16,-16 34,0" fill="none" stroke="%s" stroke-width="3.5" '
                   'stroke-linecap="round"/>' % (x, y, mk.mix(m["wall"], "#FFFFFF", 0.4)))
    return "".join(out)


def s_lake(rng, m, cx, title):
    out = []
    for _ in range(rng.randint(2, 4)):
        x = rng.uniform(120, 840)
        y = G + rng.uniform(30, 70)
        s = rng.uniform(0.7, 1.2)
        out.append(P("M%.1f,%.1f h%.1f l-%.1f,%.1f h-%.1f Z" % (x - 30 * s, y, 60 * s, 10 * s, 10 * s, 40 * s),
                     m["wall"]))
        out.append(P("M%.1f,%.1f v-%.1f l%.1f,%.1f Z" % (x, y - 2, 70 * s, 36 * s, 66 * s), "#FFFFFF",
                     ' opacity="0.85"'))
        out.append(P("M%.1f,%.1f v-%.1f l-%.1f,%.1f Z" % (x - 3, y - 2, 52 * s, 22 * s, 50 * s),
                     m["accent"][rng.randint(0, 3)]))
    # a jetty
    px = rng.choice((80, 700))
    out.append(R(px, G + 90, 200, 10, m["roof"]))
    for i in range(6):
        out.append(R(px + 6 + i * 36, G + 100, 6, 40, m["roof"]))
    return "".join(out)


def s_waterfall(rng, m, cx, title):
    top = G - 230
    out = [P("M0,%d L0,%d L%.1f,%d L%.1f,%d L%.1f,%d L%.1f,%d L960,%d L960,%d Z"
             % (G + 20, top + 30, cx - 170, top, cx - 60, top + 10, cx + 60, top + 10, cx + 190, top - 20,
                top + 40, G + 20), mk.mix(m["far"][0], m["ink"], 0.35))]
    out.append(P("M%.1f,%d L%.1f,%d L%.1f,%d L%.1f,%d Z" % (cx - 60, top + 10, cx + 60, top + 10, cx + 80, G + 20,
                                                          cx - 80, G + 20), mk.mix(m["water"][0], "#FFFFFF", 0.55)))
    streaks = []
    for i in range(14):
        x = cx - 55 + i * 8.5
        streaks.append("M%.1f,%d L%.1f,%d" % (x, top + 14, x + (x - cx) * 0.2, G + 14))
    out.append('<path d="%s" stroke="#FFFFFF" stroke-width="2" opacity="0.6"/>' % " ".join(streaks))
    out.append('<ellipse cx="%.1f" cy="%d" rx="130" ry="18" fill="#FFFFFF" opacity="0.5"/>' % (cx, G + 22))
    for x in (90, 220, 740, 870):
        out.append(tree(x, G + 20, rng.uniform(60, 90), m, rng))
    return "".join(out)


def s_mountain(rng, m, cx, title):
    out = []
    for layer, (col, base, amp) in enumerate(((m["far"][1], G - 150, 70), (m["far"][0], G - 90, 60),
                                              (m["leaf"], G - 30, 40))):
        pts = ["-20,%d" % (G + 30)]
        x = -20
        while x < 980:
            x += rng.uniform(70, 180)
            pts.append("%.1f,%.1f" % (x, base - rng.uniform(0, amp)))
        pts.append("980,%d" % (G + 30))
        out.append('<polygon fill="%s" points="%s"/>' % (col, " ".join(pts)))
    out.append('<path d="M%.1f,%d C%.1f,%d %.1f,%d %.1f,%d" fill="none" stroke="%s" stroke-width="10" '
               'stroke-linecap="round"/>' % (cx - 40, H, cx + 160, G + 120, cx - 200, G + 40, cx + 40, G - 10,
                                            m["plaza"][0]))
    for _ in range(7):
        out.append(tree(rng.uniform(40, 920), G + rng.uniform(20, 70), rng.uniform(40, 70), m, rng,
                        rng.choice(("round", "ipe", "tall"))))
    return "".join(out)


def s_viewpoint(rng, m, cx, title):
    out = [s_lake(rng, m, cx, title) if has_word(title, WATER_WORDS) else ""]
    deck = G + 110
    out.append(R(-10, deck, W + 20, H - deck, m["plaza"][1]))
    out.append(R(-10, deck - 60, W + 20, 10, m["roof"]))
    posts = "".join(R(20 + i * 46, deck - 52, 7, 52, m["roof"]) for i in range(21))
    out.append(posts)
    bx = cx + 160
    out.append(R(bx - 4, deck - 70, 8, 70, m["ink"]) + R(bx - 26, deck - 100, 52, 30, m["ink"])
               + C(bx - 14, deck - 85, 9, m["lit"]) + C(bx + 14, deck - 85, 9, m["lit"]))
    out.append(people(rng, cx - 260, cx + 60, deck, m, 3))
    return "".join(out)


def s_theatre(rng, m, cx, title):
    w, h = 360, 190
    x = cx - w / 2
    out = [R(x, G - h, w, h, m["wall"]), R(x + w * 0.75, G - h, w * 0.25, h, m["shade"])]
    out.append(P("M%.1f,%.1f A%.1f,%.1f 0 0 1 %.1f,%.1f Z" % (cx - 90, G - h, 90, 80, cx + 90, G - h), m["roof"]))
    out.append(R(x - 10, G - h - 10, w + 20, 14, m["shade"]))
    for i in range(3):
        ax = x + 40 + i * 100
        out.append(P("M%.1f,%d v-90 a40,40 0 0 1 80,0 v90 Z" % (ax, G), m["win"]))
        out.append(P("M%.1f,%d v-80 a30,30 0 0 1 30,-30 v110 Z" % (ax + 10, G), "#B3263E", ' opacity="0.85"'))
        out.append(P("M%.1f,%d v-80 a30,30 0 0 0 -30,-30 v110 Z" % (ax + 70, G), "#B3263E", ' opacity="0.85"'))
    out.append(R(x + 30, G - h + 22, w - 60, 26, m["roof"]))
    out.append("".join(C(x + 40 + i * 14, G - h + 35, 3.2, m["lit"]) for i in range(21)))
    return "".join(out)


def s_palace(rng, m, cx, title):
    w, h = 560, 110
    x = cx - w / 2
    out = [R(x, G - h, w, 18, m["wall"]), R(x + 30, G - h + 18, w - 60, h - 18, m["win"])]
    out.append(window_grid(x + 30, G - h + 18, w - 60, h - 18, 16, 2, m, rng, lit_share(m)))
    arcs = []
    n = 9
    for i in range(n + 1):
        px = x + i * w / n
        arcs.append("M%.1f,%d Q%.1f,%d %.1f,%d" % (px - 20, G - h + 18, px, G - 30, px - 8, G))
        arcs.append("M%.1f,%d Q%.1f,%d %.1f,%d" % (px + 20, G - h + 18, px, G - 30, px + 8, G))
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>'
               % (" ".join(arcs), m["wall"]))
    out.append(R(x + w + 40, G - 200, 4, 200, m["ink"]))
    out.append(P("M%.1f,%d h46 v28 h-46 Z" % (x + w + 44, G - 200), "#2E8B57"))
    out.append(P("M%.1f,%d l23,14 l-23,14 l-23,-14 Z" % (x + w + 67, G - 200), "#F2C230"))
    return "".join(out)


def s_square(rng, m, cx, title):
    out = []
    for i, x in enumerate((90, 230, 730, 870)):
        out.append(tree(x, G + 6, rng.uniform(70, 95), m, rng, "round" if i % 2 else "ipe"))
    fx = cx
    out.append('<ellipse cx="%.1f" cy="%d" rx="130" ry="26" fill="%s"/>' % (fx, G + 70, m["shade"]))
    out.append('<ellipse cx="%.1f" cy="%d" rx="118" ry="20" fill="%s"/>' % (fx, G + 68, m["water"][0]))
    out.append(R(fx - 10, G - 10, 20, 78, m["wall"]))
    out.append('<ellipse cx="%.1f" cy="%d" rx="50" ry="10" fill="%s"/>' % (fx, G - 10, m["wall"]))
    jets = "".join('<path d="M%.1f,%d Q%.1f,%d %.1f,%d" fill="none" stroke="#FFFFFF" stroke-width="3" '
                   'opacity="0.7"/>' % (fx, G - 14, fx + dx * 0.5, G - 90, fx + dx, G + 56)
                   for dx in (-90, -50, 50, 90))
    out.append(jets)
    out.append(lamp(cx - 200, G + 90, 110, m) + lamp(cx + 200, G + 90, 110, m))
    out.append(people(rng, 120, 840, G + 110, m, 5))
    return "".join(out)


def s_square_bells(rng, m, cx, title):
    out = [s_square(rng, m, cx + 250, title)]
    # the three bells hung in a tall stone frame
    x, w, h = cx - 170, 260, 280
    out.append(R(x, G - h, 30, h, m["wall"]) + R(x + w - 30, G - h, 30, h, m["wall"]))
    out.append(R(x + w - 12, G - h, 12, h, m["shade"]))
    out.append(R(x - 12, G - h - 26, w + 24, 26, m["roof"]))
    out.append(R(x + 30, G - h + 10, w - 60, 10, m["shade"]))
    bell = mk.mix("#C99A3C", m["wall"], 0.35 if m is PALETTES["night"] else 0.0)
    for i in range(3):
        bx = x + 30 + (w - 60) * (i + 0.5) / 3
        by = G - h + 20 + (28 if i == 1 else 60)
        out.append(R(bx - 1.5, G - h + 20, 3, by - (G - h + 20), m["ink"]))
        out.append(P("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
                     % (bx - 8, by, bx - 14, by + 8, bx - 14, by + 34, bx - 28, by + 48, bx + 28, by + 48,
                        bx + 14, by + 34, bx + 14, by + 8, bx + 8, by), bell))
        out.append(C(bx, by + 52, 6, bell))
    out.append(R(x - 30, G - 14, w + 60, 14, m["shade"]))
    return "".join(out)


def s_airport(rng, m, cx, title):
    out = [P("M%.1f,%d Q%.1f,%d %.1f,%d L%.1f,%d L%.1f,%d Z" % (cx - 320, G - 60, cx, G - 150, cx + 320, G - 60,
                                                              cx + 320, G, cx - 320, G), m["wall"])]
    out.append(window_grid(cx - 300, G - 70, 600, 50, 20, 1, m, rng, lit_share(m)))
    tx = cx + 360
    out.append(R(tx - 10, G - 220, 20, 220, m["wall"]) + P("M%.1f,%d h60 l-12,34 h-36 Z" % (tx - 30, G - 250),
                                                           m["win"]))
    # a plane climbing
    px, py = rng.uniform(220, 520), rng.uniform(110, 170)
    plane = ("M0,0 L90,-22 Q104,-26 104,-18 Q104,-12 92,-8 L10,12 Z M40,-8 L70,-50 L82,-52 L70,-14 Z "
             "M38,4 L60,30 L70,30 L60,-2 Z M84,-16 L98,-42 L104,-42 L100,-18 Z")
    out.append('<path transform="translate(%.1f,%.1f) scale(1.3)" d="%s" fill="%s"/>'
               % (px, py, plane, mk.mix(m["wall"], "#FFFFFF", 0.4)))
    return "".join(out)


def s_station(rng, m, cx, title):
    w, h = 420, 120
    x = cx - w / 2
    out = [R(x, G - h, w, h, m["wall"]), R(x - 30, G - h - 16, w + 60, 16, m["shade"])]
    out.append(window_grid(x + 20, G - h + 16, w - 40, 50, 12, 1, m, rng, lit_share(m)))
    out.append(C(cx, G - h - 40, 28, m["wall"]) + C(cx, G - h - 40, 22, "#FFFFFF"))
    out.append('<path d="M%.1f,%d v-14 M%.1f,%d l10,6" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
               % (cx, G - h - 40, cx, G - h - 40, m["ink"]))
    for i in range(3):
        bx = x + 30 + i * 130
        out.append(P("M%.1f,%d h110 q8,0 8,8 v30 h-118 Z" % (bx, G - 40), m["accent"][i]))
        out.append(R(bx + 8, G - 34, 96, 12, m["win"]))
        out.append(C(bx + 24, G - 2, 8, m["ink"]) + C(bx + 92, G - 2, 8, m["ink"]))
    return "".join(out)


def s_restaurant(rng, m, cx, title):
    w, h = 420, 170
    x = cx - w / 2
    out = [R(x, G - h, w, h, m["wall"]), R(x + w * 0.8, G - h, w * 0.2, h, m["shade"])]
    out.append(R(x - 6, G - h - 12, w + 12, 12, m["roof"]))
    out.append(R(x + 30, G - h + 20, w - 60, 34, m["roof"]))
    warm = m["lit"] if lit_share(m) > 0.3 else mk.mix(m["lit"], "#FFE2A8", 0.5)
    for i in range(3):
        out.append(R(x + 30 + i * 125, G - 100, 105, 100 if i == 1 else 80, warm))
    stripes = []
    col = m["accent"][rng.randint(0, 3)]
    for i in range(14):
        c = col if i % 2 == 0 else "#FFFFFF"
        ax = x + 16 + i * (w - 32) / 14.0
        stripes.append(P("M%.1f,%d h%.1f l6,30 h-%.1f Z" % (ax, G - 124, (w - 32) / 14.0, (w - 32) / 14.0), c))
    out.append("".join(stripes))
    for k, tx in enumerate((x - 70, x + w + 40, x + w + 120)):
        if tx < 30 or tx > 930:
            continue
        out.append(R(tx - 2, G + 10, 4, 40, m["ink"]) + R(tx - 26, G + 46, 52, 6, m["roof"]))
        out.append(P("M%.1f,%d L%.1f,%d L%.1f,%d Z" % (tx - 44, G + 14, tx, G - 20, tx + 44, G + 14),
                     m["accent"][(k + 1) % 4]))
    pts = [(x - 100 + i * 34, G - h - 40 + 12 * math.sin(i * 0.9)) for i in range(20)]
    out.append('<path d="M%s" fill="none" stroke="%s" stroke-width="1.5"/>'
               % (" L".join("%.1f,%.1f" % p for p in pts), m["ink"]))
    out.extend(C(px, py + 4, 4, m["lit"]) for (px, py) in pts)
    return "".join(out)


def s_library(rng, m, cx, title):
    """A long reading hall whose glass front shows the shelves: rows of coloured book spines, and an
    open book carved in stone on the steps."""
    w, h = 460, 170
    x = cx - w / 2
    out = [R(x - 20, G - 16, w + 40, 16, m["shade"]), R(x - 10, G - 28, w + 20, 12, m["wall"])]
    out.append(R(x, G - h - 28, w, h, m["wall"]))
    out.append(R(x - 16, G - h - 50, w + 32, 22, m["roof"]))
    glass = R(x + 24, G - h - 6, w - 48, h - 40, m["win"])
    out.append(glass)
    shelf_w = w - 60
    for row in range(4):
        y = G - h - 2 + row * (h - 48) / 4.0
        bx = x + 30
        rh = (h - 48) / 4.0 - 8
        out.append(R(x + 28, y + rh, shelf_w + 4, 3, m["shade"]))
        while bx < x + 30 + shelf_w - 6:
            bw = rng.uniform(6, 12)
            bh = rh * rng.uniform(0.7, 1.0)
            col = m["accent"][rng.randint(0, 3)] if rng.random() < 0.7 else m["wall"]
            out.append(R(bx, y + rh - bh, bw - 1.5, bh, col, ' opacity="%.2f"' % (0.75 if lit_share(m) < 0.3
                                                                                 else 0.95)))
            bx += bw
    for i in range(9):
        px = x + 24 + i * (w - 48) / 8.0
        out.append(R(px - 3, G - h - 6, 6, h - 40, m["wall"]))
    # the open book
    bx, by = cx, G + 60
    out.append(R(bx - 70, by, 140, 18, m["shade"]))
    out.append(P("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z"
                 % (bx, by, bx - 40, by - 30, bx - 80, by - 16, bx - 80, by - 2, bx - 40, by - 16, bx, by),
                 mk.mix(m["wall"], "#FFFFFF", 0.3)))
    out.append(P("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z"
                 % (bx, by, bx + 40, by - 30, bx + 80, by - 16, bx + 80, by - 2, bx + 40, by - 16, bx, by),
                 m["wall"]))
    return "".join(out)


def s_art(rng, m, cx, title):
    """A white gallery with a great window of framed paintings and a tall sculpture of stacked shapes."""
    w, h = 400, 190
    x = cx - w / 2 - 60
    out = [R(x, G - h, w, h, mk.mix(m["wall"], "#FFFFFF", 0.25)), R(x + w - 70, G - h, 70, h, m["shade"])]
    if "galpao" in plain(title) or "atelie" in plain(title):
        # a converted warehouse: a sawtooth roof of north lights
        teeth = 5
        tw = (w + 20) / teeth
        for k in range(teeth):
            tx = x - 10 + k * tw
            out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (tx, G - h, tx + tw, G - h - 56, tx + tw, G - h),
                         m["roof"]))
            out.append(R(tx + tw - 10, G - h - 50, 8, 50, m["lit"] if lit_share(m) > 0.3 else m["win"]))
    else:
        out.append(P("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Z" % (x - 10, G - h, x + w / 2, G - h - 70,
                                                                      x + w + 10, G - h, x - 10, G - h), m["roof"]))
    out.append(R(x + 24, G - h + 30, w - 120, h - 60, m["win"]))
    for i in range(3):
        fx = x + 40 + i * ((w - 150) / 3.0)
        fw, fh = (w - 150) / 3.0 - 16, h - 100
        out.append(R(fx - 4, G - h + 46, fw + 8, fh + 8, "#C9A24B"))
        out.append(R(fx, G - h + 50, fw, fh, mk.mix(m["accent"][i % 4], "#FFFFFF", 0.2)))
        out.append(C(fx + fw * rng.uniform(0.3, 0.7), G - h + 50 + fh * rng.uniform(0.3, 0.6), fw * 0.22,
                     m["accent"][(i + 1) % 4]))
        out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (fx, G - h + 50 + fh, fx + fw * 0.5,
                                                            G - h + 50 + fh * 0.45, fx + fw, G - h + 50 + fh),
                     m["accent"][(i + 2) % 4]))
    # the sculpture in front
    sx = cx + 230
    out.append(R(sx - 40, G - 20, 80, 20, m["shade"]))
    y = G - 20
    for k, (shape, size) in enumerate((("sq", 56), ("ci", 30), ("tr", 60), ("ci", 22))):
        col = m["accent"][k % 4]
        if shape == "sq":
            out.append(R(sx - size / 2, y - size, size, size, col))
            y -= size
        elif shape == "ci":
            out.append(C(sx, y - size, size, col))
            y -= 2 * size
        else:
            out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (sx - size / 2, y, sx, y - size * 1.2, sx + size / 2,
                                                                y), col))
            y -= size * 1.2
    return "".join(out)


def s_football_museum(rng, m, cx, title):
    """A museum hall behind a giant football on a plinth and a goal with its net."""
    w, h = 380, 150
    x = cx - w / 2 + 60
    out = [R(x, G - h, w, h, m["wall"]), R(x + w * 0.75, G - h, w * 0.25, h, m["shade"])]
    out.append(R(x - 10, G - h - 16, w + 20, 16, m["roof"]))
    out.append(window_grid(x + 20, G - h + 24, w * 0.7, 70, 8, 2, m, rng, lit_share(m)))
    for i in range(5):
        out.append(R(x + 30 + i * 70, G - h - 48, 3, 32, m["ink"]))
        out.append(P("M%.1f,%.1f l26,8 l-26,8 Z" % (x + 33 + i * 70, G - h - 48), m["accent"][i % 4]))
    # the goal
    gx = x - 200
    net = []
    for i in range(9):
        net.append("M%.1f,%d V%d" % (gx + i * 20, G - 110, G))
    for j in range(6):
        net.append("M%.1f,%d H%.1f" % (gx, G - 110 + j * 20, gx + 160))
    out.append('<path d="%s" stroke="#FFFFFF" stroke-width="1.5" opacity="0.55"/>' % " ".join(net))
    out.append('<path d="M%.1f,%d V%d H%.1f V%d" fill="none" stroke="#FFFFFF" stroke-width="7"/>'
               % (gx, G, G - 112, gx + 160, G))
    # the ball on its plinth
    bx, by, r = x + w * 0.42, G + 10, 62
    out.append(R(bx - 50, by - 4, 100, 44, m["shade"]) + R(bx - 56, by + 36, 112, 10, m["wall"]))
    out.append(C(bx, by - r, r, "#F7F7F2"))
    out.append(P("M%.1f,%.1f l18,13 l-7,21 h-22 l-7,-21 Z" % (bx, by - r - 22), "#1C1C24"))
    for a in range(5):
        ang = math.radians(-90 + a * 72)
        px, py = bx + math.cos(ang) * r * 0.78, by - r + math.sin(ang) * r * 0.78
        out.append(C(px, py, 11, "#1C1C24"))
    out.append(C(bx, by - r, r, "none", ' stroke="%s" stroke-width="3"' % m["ink"]))
    return "".join(out)


def s_cinema(rng, m, cx, title):
    """A street cinema of the old kind: a stepped facade, a marquee ringed with bulbs, posters on both
    sides of the doors and a tall blade of lights above."""
    w, h = 320, 210
    x = cx - w / 2
    out = [R(x, G - h, w, h, m["wall"]), R(x + w * 0.8, G - h, w * 0.2, h, m["shade"])]
    out.append(R(x + 30, G - h - 30, w - 60, 30, m["wall"]) + R(x + 80, G - h - 56, w - 160, 26, m["wall"]))
    # the blade
    out.append(R(cx - 22, G - h - 190, 44, 170, m["roof"]))
    for k in range(9):
        out.append(C(cx, G - h - 176 + k * 19, 6, m["lit"]))
    # marquee
    out.append(P("M%.1f,%d h%.1f l-26,34 h-%.1f Z" % (x - 20, G - 132, w + 40, w - 12), m["roof"]))
    for k in range(24):
        out.append(C(x - 12 + k * (w + 24) / 23.0, G - 128, 3.5, m["lit"]))
    out.append(R(x + 30, G - 124, w - 60, 18, m["accent"][1], ' opacity="0.9"'))
    # doors and posters
    out.append(R(cx - 50, G - 90, 100, 90, m["win"]))
    out.append(R(cx - 2, G - 90, 4, 90, m["wall"]))
    for side in (-1, 1):
        px = cx + side * 105 - 30
        out.append(R(px - 4, G - 96, 68, 86, "#C9A24B"))
        out.append(R(px, G - 92, 60, 78, m["accent"][(2 + side) % 4]))
        out.append(C(px + 30, G - 60, 16, mk.mix(m["accent"][(3 + side) % 4], "#FFFFFF", 0.3)))
    # a film reel on the facade
    rx, ry = cx, G - h + 40
    out.append(C(rx, ry, 30, m["ink"]))
    for a in range(5):
        ang = math.radians(a * 72)
        out.append(C(rx + math.cos(ang) * 16, ry + math.sin(ang) * 16, 6, m["wall"]))
    return "".join(out)


def giraffe(x, base, s, colour, spots):
    body = P("M%.1f,%.1f h%.1f v-%.1f h-%.1f Z" % (x, base - 60 * s, 70 * s, 30 * s, 70 * s), colour)
    legs = "".join(R(x + dx * s, base - 60 * s, 6 * s, 60 * s, colour) for dx in (2, 14, 52, 62))
    neck = P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x + 56 * s, base - 86 * s, x + 80 * s,
                                                               base - 170 * s, x + 92 * s, base - 166 * s,
                                                               x + 70 * s, base - 80 * s), colour)
    head = P("M%.1f,%.1f l22,6 l-2,10 l-24,-4 Z" % (x + 78 * s, base - 176 * s), colour)
    dots = "".join(C(x + dx * s, base - dy * s, 5 * s, spots) for dx, dy in ((14, 76), (34, 72), (52, 78),
                                                                            (70, 110), (78, 140)))
    return body + legs + neck + head + dots


def elephant(x, base, s, colour):
    body = '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (x, base - 62 * s, 60 * s, 40 * s,
                                                                           colour)
    legs = "".join(R(x + dx * s, base - 40 * s, 18 * s, 40 * s, colour) for dx in (-50, -24, 12, 34))
    head = C(x + 58 * s, base - 76 * s, 28 * s, colour)
    trunk = ('<path d="M%.1f,%.1f q%.1f,%.1f %.1f,%.1f" fill="none" stroke="%s" stroke-width="%.1f" '
             'stroke-linecap="round"/>' % (x + 78 * s, base - 70 * s, 14 * s, 30 * s, 4 * s, 60 * s, colour,
                                           12 * s))
    ear = '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity="0.8"/>' % (
        x + 44 * s, base - 78 * s, 16 * s, 24 * s, mk.mix(colour, "#000000", 0.2))
    return body + legs + head + trunk + ear


def s_zoo(rng, m, cx, title):
    """Open enclosures: a giraffe by the acacias, an elephant at the pond, a wooden fence in front."""
    out = []
    out.append('<ellipse cx="%.1f" cy="%d" rx="170" ry="26" fill="url(#water)"/>' % (cx + 170, G + 40))
    for x in (110, 330, 820):
        s = rng.uniform(70, 95)
        out.append(R(x - 5, G - s * 1.2, 10, s * 1.2, m["trunk"]))
        out.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (x, G - s * 1.25, s * 0.9,
                                                                                   s * 0.28, m["leaf"]))
    hide = "#D9A441" if m is PALETTES["noon"] or m is PALETTES["dawn"] else mk.mix("#D9A441", m["leaf"], 0.45)
    out.append(giraffe(cx - 250, G + 30, 1.25, hide, mk.mix(hide, "#6B3A12", 0.6)))
    out.append(elephant(cx + 130, G + 30, 1.2, mk.mix("#8C8C94", m["shade"], 0.35)))
    fence = []
    for i in range(25):
        fx = -10 + i * 41
        fence.append(R(fx, G + 90, 8, 70, m["roof"]))
    fence.append(R(-10, G + 104, W + 20, 7, m["roof"]) + R(-10, G + 132, W + 20, 7, m["roof"]))
    out.append("".join(fence))
    out.append(people(rng, 140, 820, H - 10, m, 4))
    return "".join(out)


def s_eco_park(rng, m, cx, title):
    """A wetland reserve: a pond among reeds, a wooden boardwalk across it, a bird-watching tower and
    herons wading."""
    out = ['<path d="M-10,%d C200,%d 700,%d 970,%d L970,%d L-10,%d Z" fill="url(#water)"/>'
           % (G + 40, G + 10, G + 70, G + 30, H, H)]
    for _ in range(60):
        x = rng.uniform(-10, 970)
        y = G + rng.uniform(20, 60) if rng.random() < 0.6 else rng.uniform(G + 120, H)
        hgt = rng.uniform(20, 50)
        out.append('<path d="M%.1f,%.1f q%.1f,%.1f %.1f,%.1f" fill="none" stroke="%s" stroke-width="2.5"/>'
                   % (x, y, rng.uniform(-6, 6), -hgt / 2, rng.uniform(-10, 10), -hgt,
                      m["leaf2"] if rng.random() < 0.5 else m["leaf"]))
    # boardwalk
    out.append(P("M-10,%d L970,%d L970,%d L-10,%d Z" % (G + 130, G + 100, G + 114, G + 146), m["roof"]))
    for i in range(14):
        px = 20 + i * 70
        out.append(R(px, G + 140 - i * 2.2, 6, 50, m["roof"]))
    if "ilha" in plain(title):
        # an island of trees in the lake, birds circling over it
        out.append('<ellipse cx="%.1f" cy="%d" rx="230" ry="34" fill="%s"/>' % (cx + 160, G + 46, m["grass"][1]))
        for k in range(6):
            out.append(tree(cx + 20 + k * 52, G + 40 + (k % 2) * 8, rng.uniform(55, 80), m, rng,
                            rng.choice(("round", "palm", "ipe"))))
        out.append(birds(rng, m, 14))
        return "".join(out)
    # watch tower
    tx = cx + 250
    out.append(R(tx - 40, G - 150, 6, 240, m["roof"]) + R(tx + 34, G - 150, 6, 240, m["roof"]))
    out.append(R(tx - 48, G - 160, 96, 14, m["roof"]))
    out.append(P("M%.1f,%d L%.1f,%d L%.1f,%d Z" % (tx - 60, G - 160, tx, G - 210, tx + 60, G - 160), m["trunk"]))
    out.append('<path d="M%.1f,%d L%.1f,%d M%.1f,%d L%.1f,%d" stroke="%s" stroke-width="4"/>'
               % (tx - 37, G - 146, tx + 37, G + 60, tx + 37, G - 146, tx - 37, G + 60, m["roof"]))
    # herons
    white = mk.mix("#FFFFFF", m["wall"], 0.25 if m is PALETTES["night"] else 0.0)
    for hx in (cx - 260, cx - 120, cx + 60):
        hy = G + 70
        out.append('<ellipse cx="%.1f" cy="%.1f" rx="22" ry="11" fill="%s"/>' % (hx, hy - 40, white))
        out.append('<path d="M%.1f,%.1f q8,-30 -4,-46 q10,-6 22,2" fill="none" stroke="%s" stroke-width="5" '
                   'stroke-linecap="round"/>' % (hx + 14, hy - 44, white))
        out.append('<path d="M%.1f,%.1f v36 M%.1f,%.1f v36" stroke="%s" stroke-width="2"/>'
                   % (hx - 4, hy - 30, hx + 4, hy - 30, m["ink"]))
    for x in (60, 170, 880):
        out.append(tree(x, G + 8, rng.uniform(60, 85), m, rng, rng.choice(("ipe", "round"))))
    return "".join(out)


def s_colonial(rng, m, cx, title):
    """A row of old village houses: whitewashed and coloured fronts, tiled roofs, arched doors with
    painted frames, a lantern on a bracket."""
    out = []
    fronts = ("#F2E7D3", "#E9C46A", "#8FB8D8", "#E98A7B", "#F4F0EA")
    x = 60.0
    k = 0
    while x < 900:
        w = rng.uniform(130, 180)
        h = rng.uniform(120, 160)
        front = fronts[(k + rng.randint(0, 4)) % len(fronts)]
        if m is PALETTES["night"] or m is PALETTES["sunset"]:
            front = mk.mix(front, m["wall"], 0.55)
        frame = m["accent"][k % 4]
        out.append(R(x, G - h, w, h, front))
        out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - 10, G - h, x + 14, G - h - 34,
                                                                       x + w - 14, G - h - 34, x + w + 10, G - h),
                     m["roof"]))
        dx = x + w / 2 - 18
        out.append(P("M%.1f,%d v-60 a18,18 0 0 1 36,0 v60 Z" % (dx - 4, G), frame))
        out.append(P("M%.1f,%d v-56 a14,14 0 0 1 28,0 v56 Z" % (dx, G), m["win"]))
        for wx in (x + 16, x + w - 44):
            out.append(R(wx - 3, G - h + 26, 34, 42, frame))
            out.append(R(wx, G - h + 29, 28, 36, m["lit"] if lit_share(m) > 0.3 and rng.random() < 0.7
                         else m["win"]))
        out.append(R(x, G - 14, w, 14, m["shade"], ' opacity="0.6"'))
        x += w + 8
        k += 1
    lx = cx + 40
    out.append(R(lx - 22, G - 150, 24, 4, m["ink"]) + R(lx - 26, G - 146, 10, 20, m["ink"])
               + R(lx - 24, G - 144, 6, 14, m["lit"]))
    out.append(people(rng, 100, 860, G + 60, m, 5))
    return "".join(out)


def s_rock(rng, m, cx, title):
    """A great granite boulder on a grassy rise, the sun low behind it."""
    out = ['<path d="M-10,%d Q%.1f,%d 970,%d L970,%d L-10,%d Z" fill="%s"/>'
           % (G + 30, cx, G - 90, G + 40, H, H, m["grass"][0])]
    rock = mk.mix("#9A8F86", m["shade"], 0.35)
    outline = ("M%.1f,%d C%.1f,%d %.1f,%d %.1f,%d C%.1f,%d %.1f,%d %.1f,%d Z"
               % (cx - 190, G - 5, cx - 200, G - 215, cx + 60, G - 285, cx + 170, G - 145,
                  cx + 230, G - 60, cx + 200, G - 5, cx - 190, G - 5))
    out.append(P(outline, rock))
    # its foot in shade, inside the rock's own outline
    out.append('<clipPath id="rockside"><path d="%s"/></clipPath>' % outline)
    out.append('<ellipse cx="%.1f" cy="%d" rx="260" ry="70" fill="%s" clip-path="url(#rockside)"/>'
               % (cx, G + 10, mk.mix(rock, "#000000", 0.25)))
    for _ in range(6):
        x0 = cx + rng.uniform(-150, 120)
        y0 = G - rng.uniform(60, 210)
        out.append('<path d="M%.1f,%.1f q%.1f,%.1f %.1f,%.1f" fill="none" stroke="%s" stroke-width="2" '
                   'opacity="0.4"/>' % (x0, y0, rng.uniform(10, 30), rng.uniform(-10, 10), rng.uniform(30, 60),
                                        rng.uniform(-6, 6), mk.mix(rock, "#000000", 0.4)))
    for x in (90, 200, 780, 880):
        out.append(tree(x, G + 40, rng.uniform(50, 75), m, rng, rng.choice(("ipe", "round"))))
    out.append('<path d="M%.1f,%d C%.1f,%d %.1f,%d %.1f,%d" fill="none" stroke="%s" stroke-width="8" '
               'stroke-linecap="round"/>' % (cx - 60, H, cx - 140, G + 120, cx + 40, G + 70, cx - 30, G - 40,
                                            m["plaza"][0]))
    out.append(people(rng, cx + 200, cx + 300, G + 10, m, 2))
    return "".join(out)


def s_city(rng, m, cx, title):
    rects = skyline.buildings(rng, 40, 920, 90, 260, 50, 110, (6, 20))
    out = []
    for (x, y, w, h) in rects:
        out.append(R(x, G + y, w, h, m["wall"]) + R(x + w * 0.7, G + y, w * 0.3, h, m["shade"]))
        out.append(window_grid(x + 6, G + y + 12, w * 0.7 - 10, h - 24, max(1, int(w / 18)),
                               max(1, int(h / 26)), m, rng, lit_share(m)))
    for x in (60, 480, 900):
        out.append(tree(x, G + 20, 50, m, rng, "round"))
    return "".join(out)


# --- places of the legal, religious and art routes, each its own building ---

def s_forum(rng, m, cx, title):
    """A courthouse block on a wide flight of steps, its clock over a tall glazed entrance."""
    w, h = 420, 190
    x = cx - w / 2
    out = []
    for i in range(5):
        out.append(R(x - 60 + i * 10, G - 10 - i * 9, w + 120 - i * 20, 10, m["shade"] if i % 2 else m["wall"]))
    base = G - 50
    out.append(R(x, base - h, w, h, m["wall"]))
    out.append(R(x + w - 70, base - h, 70, h, m["shade"]))
    out.append(window_grid(x + 24, base - h + 24, 120, h - 48, 3, 4, m, rng, lit_share(m)))
    out.append(window_grid(x + w - 170, base - h + 24, 90, h - 48, 2, 4, m, rng, lit_share(m)))
    out.append(R(cx - 50, base - h + 70, 100, h - 70, m["win"]))
    for i in range(1, 4):
        out.append(R(cx - 50 + i * 25 - 2, base - h + 70, 4, h - 70, m["wall"]))
    out.append(C(cx, base - h + 38, 26, m["wall"], ' stroke="%s" stroke-width="6"' % m["ink"]))
    out.append(P("M%.1f,%.1f v-16 M%.1f,%.1f h12" % (cx, base - h + 38, cx, base - h + 38), "none",
                 ' stroke="%s" stroke-width="4" stroke-linecap="round"' % m["ink"]))
    out.append(R(x - 14, base - h - 14, w + 28, 14, m["roof"]))
    return "".join(out)


def s_court(rng, m, cx, title):
    """A tall slab of vertical fins behind a statue of Justice holding her scales."""
    w, h = 300, 300
    x = cx - w / 2 + 60
    out = [R(x, G - h, w, h, m["win"])]
    out.append(window_grid(x, G - h, w, h, 10, 12, m, rng, lit_share(m)))
    for i in range(11):
        out.append(R(x + i * w / 10.0 - 4, G - h, 8, h, m["wall"]))
    out.append(R(x - 10, G - h - 16, w + 20, 16, m["shade"]))
    out.append(R(x - 30, G - 26, w + 60, 26, m["shade"]))
    sx = cx - 190
    out.append(R(sx - 40, G - 60, 80, 60, m["shade"]) + R(sx - 30, G - 70, 60, 10, m["wall"]))
    out.append(P("M%.1f,%d l-22,-110 a22,22 0 0 1 44,0 Z" % (sx, G - 70), m["ink"]))
    out.append(C(sx, G - 196, 15, m["ink"]))
    out.append(R(sx - 3, G - 240, 6, 60, m["ink"]) + R(sx - 46, G - 236, 92, 5, m["ink"]))
    for px in (sx - 44, sx + 44):
        out.append(P("M%.1f,%d l-16,34 h32 Z" % (px, G - 232), "none",
                     ' stroke="%s" stroke-width="2.5"' % m["ink"]))
        out.append(P("M%.1f,%d a16,8 0 0 0 32,0 Z" % (px - 16, G - 198), m["accent"][1]))
    return "".join(out)


def s_vote_museum(rng, m, cx, title):
    """A low white pavilion beside a giant ballot box, a ballot going into its slot."""
    w, h = 440, 96
    x = cx - w / 2 - 60
    out = [R(x, G - h, w, h, m["wall"]), R(x, G - h - 12, w + 20, 12, m["shade"])]
    out.append(R(x + 20, G - h + 20, w - 40, 46, m["win"]))
    out.append(window_grid(x + 20, G - h + 20, w - 40, 46, 12, 1, m, rng, lit_share(m)))
    bx = cx + 230
    out.append(R(bx - 80, G - 150, 160, 150, m["accent"][2]))
    out.append(P("M%.1f,%d h160 l24,-22 h-160 Z" % (bx - 80, G - 150), m["shade"]))
    out.append(P("M%.1f,%d v150 l24,-22 v-150 Z" % (bx + 80, G - 150), m["shade"]))
    out.append(R(bx - 40, G - 166, 90, 7, m["ink"]))
    out.append(P("M%.1f,%d l18,-62 l46,10 l-18,60 Z" % (bx - 22, G - 162), "#FFFFFF",
                 ' stroke="%s" stroke-width="2"' % m["ink"]))
    out.append(P("M%.1f,%d l8,10 l18,-22" % (bx - 2, G - 196), "none",
                 ' stroke="%s" stroke-width="4" stroke-linecap="round"' % m["accent"][0]))
    out.append(R(bx - 50, G - 110, 100, 40, m["wall"]) + R(bx - 42, G - 102, 84, 8, m["ink"]))
    return "".join(out)


def s_monastery(rng, m, cx, title):
    """A stone monastery on a hillside: long cloister of small arches, a square bell tower."""
    out = [P("M-20,%d Q%.1f,%d %d,%d V%d H-20 Z" % (G + 10, cx, G - 120, W + 20, G + 10, H), m["grass"][1])]
    w, h = 380, 90
    x = cx - w / 2
    top = G - 92
    out.append(R(x, top - h, w, h, m["wall"]))
    out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - 10, top - h, x + 30, top - h - 36,
                                                                   x + w - 30, top - h - 36, x + w + 10, top - h),
                 m["roof"]))
    for i in range(9):
        ax = x + 22 + i * (w - 44) / 8.0
        out.append(P("M%.1f,%.1f v-30 a10,10 0 0 1 20,0 v30 Z" % (ax - 10, top), m["win"]))
    tx = x + w - 40
    out.append(R(tx, top - h - 120, 64, h + 120, m["wall"]) + R(tx + 44, top - h - 120, 20, h + 120, m["shade"]))
    out.append(P("M%.1f,%.1f a12,12 0 0 1 24,0 v30 h-24 Z" % (tx + 20, top - h - 96),
                 m["lit"] if lit_share(m) > 0.3 else m["win"]))
    out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (tx - 6, top - h - 120, tx + 32, top - h - 170,
                                                        tx + 70, top - h - 120), m["roof"]))
    out.append(R(tx + 30, top - h - 200, 4, 32, m["ink"]) + R(tx + 22, top - h - 190, 20, 4, m["ink"]))
    for k in range(4):
        out.append(tree(x - 60 - k * 55, top + 20 + k * 22, 40 + k * 6, m, rng, "ipe" if k % 2 else "round"))
    return "".join(out)


def s_peace_temple(rng, m, cx, title):
    """A seven-sided pyramid temple with a crystal at its tip, glowing on a round plaza."""
    out = [P("M%.1f,%d a250,34 0 0 0 500,0 a250,34 0 0 0 -500,0 Z" % (cx - 250, G + 20), m["shade"])]
    out.append(P("M%.1f,%d L%.1f,%d L%.1f,%d Z" % (cx - 190, G + 10, cx, G - 250, cx + 190, G + 10), m["wall"]))
    out.append(P("M%.1f,%d L%.1f,%d L%.1f,%d Z" % (cx, G - 250, cx + 190, G + 10, cx + 60, G + 10), m["shade"]))
    for k in range(1, 6):
        y = G + 10 - k * 43
        half = 190 * (1 - k * 43 / 260.0)
        out.append(R(cx - half, y, 2 * half, 3, m["roof"], ' opacity="0.5"'))
    out.append(P("M%.1f,%d l-16,-30 l16,-34 l16,34 Z" % (cx, G - 244), m["accent"][2],
                 ' stroke="#FFFFFF" stroke-width="2"'))
    out.append(C(cx, G - 276, 60, "url(#glow)"))
    out.append(P("M%.1f,%d v-54 a22,22 0 0 1 44,0 v54 Z" % (cx - 22, G + 10), m["lit"] if lit_share(m) > 0.3
                 else m["win"]))
    return "".join(out)


def s_modern_cathedral(rng, m, cx, title):
    """A crown of curved concrete ribs opening to the sky, glass between them, a free bell tower."""
    out = [P("M%.1f,%d a200,26 0 0 0 400,0 a200,26 0 0 0 -400,0 Z" % (cx - 200, G + 6), m["shade"])]
    glass = m["lit"] if lit_share(m) > 0.3 else m["accent"][2]
    out.append(P("M%.1f,%d Q%.1f,%d %.1f,%d L%.1f,%d Q%.1f,%d %.1f,%d Z"
                 % (cx - 150, G, cx - 40, G - 150, cx - 90, G - 250, cx + 90, G - 250, cx + 40, G - 150, cx + 150, G),
                 glass, ' opacity="0.75"'))
    ribs = []
    for i in range(8):
        t = -1 + i * 2 / 7.0
        bx, tx = cx + t * 150, cx + t * 95
        ribs.append("M%.1f,%d Q%.1f,%d %.1f,%d" % (bx, G, cx + t * 40, G - 150, tx, G - 262))
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="13" stroke-linecap="round"/>'
               % (" ".join(ribs), m["wall"]))
    out.append(R(cx + 240, G - 200, 10, 200, m["wall"]) + R(cx + 280, G - 200, 10, 200, m["wall"]))
    out.append(R(cx + 236, G - 206, 58, 10, m["shade"]))
    for k, by in enumerate((G - 180, G - 150, G - 120)):
        out.append(P("M%.1f,%d a10,12 0 0 1 20,0 l3,14 h-26 Z" % (cx + 255, by), m["accent"][1]))
    return "".join(out)


def s_warehouse_art(rng, m, cx, title):
    """An old brick warehouse with a saw-tooth roof, its long wall a bright mural."""
    w, h = 560, 130
    x = cx - w / 2
    brick = m["roof"]
    out = [R(x, G - h, w, h, brick)]
    teeth = "M%.1f,%d" % (x, G - h)
    for i in range(7):
        px = x + i * w / 7.0
        teeth += " L%.1f,%d L%.1f,%d" % (px + w / 7.0 * 0.75, G - h - 46, px + w / 7.0, G - h)
    out.append(P(teeth + " Z", m["shade"]))
    for i in range(7):
        px = x + i * w / 7.0
        out.append(P("M%.1f,%d L%.1f,%d V%d Z" % (px + w / 7.0 * 0.75, G - h - 46, px + w / 7.0, G - h, G - h),
                     m["lit"] if lit_share(m) > 0.3 else m["win"], ' opacity="0.8"'))
    colours = m["accent"]
    for i in range(9):
        out.append(C(x + 40 + i * 60 + rng.uniform(-10, 10), G - 70 + rng.uniform(-20, 20), rng.uniform(18, 34),
                     colours[i % 4], ' opacity="0.9"'))
    out.append(P("M%.1f,%d C%.1f,%d %.1f,%d %.1f,%d" % (x + 20, G - 30, x + 200, G - 120, x + 360, G + 10,
                                                        x + w - 20, G - 90), "none",
                 ' stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.85"'))
    out.append(R(cx - 40, G - 80, 80, 80, m["win"]) + R(cx - 2, G - 80, 4, 80, m["shade"]))
    return "".join(out)


def s_music_pavilion(rng, m, cx, title):
    """A black cube pavilion whose face is a sound wave of light, a shell stage beside it."""
    s = 230
    x = cx - s / 2 - 90
    out = [R(x, G - s, s, s, m["ink"]), P("M%.1f,%d l40,-30 v%d l-40,30 Z" % (x + s, G - s, s), m["shade"])]
    out.append(P("M%.1f,%d l40,-30 h%d l-40,30 Z" % (x, G - s, s), m["wall"]))
    bars = []
    for i in range(19):
        bh = 20 + 150 * abs(math.sin(i * 0.55 + 0.4)) * (0.6 + 0.4 * math.cos(i * 0.23))
        bars.append(R(x + 14 + i * 11, G - s / 2 - bh / 2, 6, bh, m["accent"][(i // 5) % 4]))
    out.append("".join(bars))
    sx = cx + 190
    out.append(P("M%.1f,%d A130,150 0 0 1 %.1f,%d Z" % (sx - 130, G, sx + 130, G), m["wall"]))
    out.append(P("M%.1f,%d A100,118 0 0 1 %.1f,%d Z" % (sx - 100, G, sx + 100, G), m["win"]))
    out.append(R(sx - 110, G - 14, 220, 14, m["shade"]))
    for k in range(3):
        nx, ny = sx - 60 + k * 52, G - 190 - k * 18
        out.append(C(nx, ny, 9, m["accent"][1]) + R(nx + 6, ny - 36, 3.5, 36, m["accent"][1]))
    return "".join(out)


def s_atelier(rng, m, cx, title):
    """A row of small painted houses, doors open on easels and canvases out on the pavement."""
    out = []
    x = cx - 380
    for i in range(5):
        w = rng.uniform(130, 160)
        h = rng.uniform(110, 150)
        colour = m["accent"][i % 4] if i % 2 == 0 else m["wall"]
        out.append(R(x, G - h, w, h, colour))
        out.append(P("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - 6, G - h, x + w / 2, G - h - 34, x + w + 6, G - h),
                     m["roof"]))
        out.append(R(x + w / 2 - 20, G - 70, 40, 70, m["win"]))
        out.append(R(x + 14, G - h + 26, 30, 30, m["lit"] if lit_share(m) > 0.3 else m["win"]))
        out.append(R(x + w - 44, G - h + 26, 30, 30, m["lit"] if lit_share(m) > 0.3 else m["win"]))
        x += w + 6
    for k in range(3):
        ex = cx - 250 + k * 250 + rng.uniform(-30, 30)
        out.append(P("M%.1f,%d l24,-110 l24,110 M%.1f,%d l0,-90" % (ex - 24, G + 70, ex, G + 70),
                     "none", ' stroke="%s" stroke-width="4"' % m["trunk"]))
        out.append(R(ex - 34, G - 20, 68, 54, "#FFFFFF", ' stroke="%s" stroke-width="3"' % m["trunk"]))
        out.append(C(ex - 10, G + 4, 12, m["accent"][k % 4]) + R(ex + 2, G - 8, 22, 30, m["accent"][(k + 2) % 4]))
    return "".join(out)


def s_art_street(rng, m, cx, title):
    """A street of old facades in the historic centre, banners of an art trail strung across it."""
    out = []
    x = -10.0
    tops = []
    while x < W:
        w = rng.uniform(110, 150)
        h = rng.uniform(150, 210)
        colour = rng.choice((m["wall"], m["shade"], m["accent"][0], m["accent"][2]))
        out.append(R(x, G - h, w, h, colour))
        out.append(R(x - 4, G - h - 10, w + 8, 10, m["roof"]))
        for j in range(2):
            out.append(P("M%.1f,%.1f v-36 a14,14 0 0 1 28,0 v36 Z" % (x + 18 + j * (w - 64), G - h + 86),
                         m["lit"] if lit_share(m) > 0.3 and rng.random() < 0.7 else m["win"]))
        out.append(P("M%.1f,%d v-60 a18,18 0 0 1 36,0 v60 Z" % (x + w / 2 - 18, G), m["win"]))
        tops.append((x + w / 2, G - h))
        x += w
    flags = []
    for row, y0 in enumerate((G - 240, G - 200)):
        pts = "M-10,%d Q%.1f,%d %d,%d" % (y0, W / 2, y0 + 40, W + 10, y0)
        out.append(P(pts, "none", ' stroke="%s" stroke-width="2"' % m["ink"]))
        for i in range(16):
            fx = 20 + i * 60 + row * 30
            t = fx / float(W)
            fy = y0 + 40 * 2 * t * (1 - t) * 2
            flags.append(P("M%.1f,%.1f h22 l-11,26 Z" % (fx - 11, fy), m["accent"][(i + row) % 4]))
    out.append("".join(flags))
    return "".join(out)


def s_concert_hall(rng, m, cx, title):
    """A concert hall under a roof shaped as a wave, organ pipes behind its glass front."""
    w = 520
    x = cx - w / 2
    out = [P("M%.1f,%d C%.1f,%d %.1f,%d %.1f,%d C%.1f,%d %.1f,%d %.1f,%d L%.1f,%d L%.1f,%d Z"
             % (x, G - 120, x + 120, G - 240, x + 220, G - 120, cx + 30, G - 170, cx + 120, G - 220,
                x + w - 60, G - 230, x + w, G - 140, x + w, G, x, G), m["wall"])]
    out.append(R(x + 40, G - 110, w - 80, 110, m["win"]))
    for i in range(14):
        ph = 40 + 50 * abs(math.sin(i * 0.45))
        out.append(R(x + 70 + i * 28, G - 40 - ph, 12, ph, m["accent"][1], ' opacity="0.85"'))
    out.append(R(x + 40, G - 40, w - 80, 4, m["shade"]))
    for i in range(7):
        out.append(R(x + 40 + i * (w - 80) / 6.0 - 3, G - 110, 6, 110, m["wall"]))
    return "".join(out)


SUBJECTS = {
    "church": s_church, "tower": s_tower, "museum": s_museum, "monument": s_monument, "market": s_market,
    "fair": s_fair, "park": s_park, "garden": s_garden, "stadium": s_stadium, "bridge": s_bridge,
    "lake": s_lake, "waterfall": s_waterfall, "mountain": s_mountain, "viewpoint": s_viewpoint,
    "theatre": s_theatre, "palace": s_palace, "square": s_square, "square_bells": s_square_bells,
    "airport": s_airport, "station": s_station, "restaurant": s_restaurant, "city": s_city,
    "library": s_library, "art": s_art, "football_museum": s_football_museum, "cinema": s_cinema,
    "zoo": s_zoo, "eco_park": s_eco_park, "colonial": s_colonial, "rock": s_rock,
    "forum": s_forum, "court": s_court, "vote_museum": s_vote_museum, "monastery": s_monastery,
    "peace_temple": s_peace_temple, "modern_cathedral": s_modern_cathedral, "warehouse_art": s_warehouse_art,
    "music_pavilion": s_music_pavilion, "atelier": s_atelier, "art_street": s_art_street,
    "concert_hall": s_concert_hall,
}
GROUND = {
    "lake": "water", "bridge": "water", "viewpoint": "water", "waterfall": "water",
    "park": "grass", "garden": "grass", "mountain": "grass", "stadium": "grass",
    "zoo": "grass", "eco_park": "grass", "football_museum": "grass", "rock": "grass",
}


FOREGROUND = ("church", "museum", "monument", "palace", "theatre", "market", "tower", "station", "city",
              "airport", "library", "art", "cinema", "forum", "court", "vote_museum", "peace_temple",
              "modern_cathedral", "warehouse_art", "music_pavilion", "concert_hall")


def foreground(rng, m, cx):
    """Lamps, a pair of trees and a few visitors on the plaza in front."""
    out = []
    for side in (-1, 1):
        if rng.random() < 0.7:
            out.append(tree(cx + side * rng.uniform(300, 400), G + rng.uniform(30, 50), rng.uniform(55, 75),
                            m, rng, rng.choice(("round", "ipe", "palm"))))
    for side in (-1, 1):
        out.append(lamp(cx + side * rng.uniform(170, 240), G + 80, 95, m))
    out.append(people(rng, cx - 260, cx + 260, G + rng.uniform(70, 95), m, rng.randint(3, 6)))
    return "".join(out)


def choose_palette(rng, kind, title):
    weights = [3, 4, 3, 2]
    if kind in ("restaurant", "theatre", "fair", "cinema") or has_word(title, NIGHT_WORDS):
        weights = [1, 2, 4, 5]
    if kind in ("park", "garden", "waterfall", "mountain", "zoo", "eco_park"):
        weights = [4, 5, 3, 1]
    r = rng.uniform(0, sum(weights))
    for name, wgt in zip(PALETTE_ORDER, weights):
        if r < wgt:
            return name
        r -= wgt
    return PALETTE_ORDER[-1]


def hills(rng, m, base, colour, amp, opacity=1.0):
    pts = ["-20,%d" % (G + 10)]
    x = -20.0
    h = base - rng.uniform(0, amp)
    pts.append("%.1f,%.1f" % (x, h))
    while x < 980:
        run = rng.uniform(80, 220)
        pts.append("%.1f,%.1f" % (x + run, h))
        x += run
        h = base - rng.uniform(0, amp)
        x += rng.uniform(20, 50)
        pts.append("%.1f,%.1f" % (x, h))
    pts.append("980,%d" % (G + 10))
    return '<polygon fill="%s" opacity="%.2f" points="%s"/>' % (colour, opacity, " ".join(pts))


def photo_svg(name, title, district):
    rng = mk.seeded("foto:" + name)
    kind = kind_of(title, name)
    pal = choose_palette(rng, kind, title)
    m = PALETTES[pal]
    sky = m["sky"]
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H)]
    parts.append('''<defs>
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/>
</linearGradient>
<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="%s" stop-opacity="0.75"/><stop offset="1" stop-color="%s" stop-opacity="0"/>
</radialGradient>
<linearGradient id="water" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>
</linearGradient>
<filter id="blur" x="-30%%" y="-100%%" width="160%%" height="300%%"><feGaussianBlur stdDeviation="6"/></filter>
</defs>''' % (sky[0], sky[1], sky[2], m["glow"], m["glow"], m["water"][0], m["water"][1]))
    parts.append(R(0, 0, W, H, "url(#sky)"))

    # sun or moon
    if pal == "night":
        stars = "".join(C(rng.uniform(0, W), rng.uniform(0, G - 120), rng.choice((0.8, 1.1, 1.5)), "#FFFFFF",
                          ' opacity="%.2f"' % rng.uniform(0.3, 0.9)) for _ in range(90))
        parts.append(stars)
        mx, my = rng.uniform(120, 840), rng.uniform(70, 150)
        parts.append(C(mx, my, 90, "url(#glow)"))
        parts.append(P("M%.1f,%.1f A30,30 0 1 0 %.1f,%.1f A24,30 0 1 1 %.1f,%.1f Z"
                       % (mx + 6, my - 29.4, mx + 6, my + 29.4, mx + 6, my - 29.4), m["sun"]))
    else:
        if pal == "noon":
            sx, sy, sr = rng.uniform(100, 860), rng.uniform(60, 120), 34
        elif pal == "dawn":
            sx, sy, sr = rng.uniform(100, 860), rng.uniform(G - 140, G - 70), 42
        else:
            sx, sy, sr = rng.uniform(100, 860), rng.uniform(G - 130, G - 60), 56
        parts.append(C(sx, sy, sr * 5, "url(#glow)") + C(sx, sy, sr, m["sun"]))
    # clouds
    cl = []
    for _ in range(rng.randint(2, 6) if pal != "night" else rng.randint(0, 2)):
        x, y = rng.uniform(-50, 900), rng.uniform(50, G - 150)
        w = rng.uniform(120, 300)
        for k in range(3):
            cl.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f"/>'
                      % (x + k * w * 0.3, y - (12 if k == 1 else 0), w * 0.32, rng.uniform(14, 24)))
    parts.append('<g fill="%s" opacity="%.2f" filter="url(#blur)">%s</g>'
                 % (m["cloud"], 0.55 if pal != "night" else 0.25, "".join(cl)))
    if pal not in ("night",) and kind not in ("airport",):
        parts.append(birds(rng, m, rng.randint(0, 5)))

    # the plateau in the distance
    parts.append(hills(rng, m, G - 70, m["far"][1], 40, 1.0))
    parts.append(hills(rng, m, G - 35, m["far"][0], 30, 1.0))
    water_front = kind in ("square", "restaurant", "palace", "museum", "church", "market", "monument",
                           "theatre", "park", "city") and has_word(title, WATER_WORDS)
    ground = GROUND.get(kind, "plaza")
    if ground == "water":
        far = skyline.buildings(mk.seeded("far:" + name), -10, 970, 18, 60, 14, 36, (0, 4))
        parts.append('<g fill="%s">%s</g>' % (m["far"][0], skyline.rects_svg(
            [(x, G + y, w, h) for (x, y, w, h) in far])))
        parts.append(R(0, G, W, H - G, "url(#water)"))
        rip = []
        for j in range(40):
            y = G + 6 + j * 4.5 + j * j * 0.08
            if y > H:
                break
            for _ in range(rng.randint(1, 3)):
                rip.append(R(rng.uniform(-20, W), y, rng.uniform(30, 140), 1.6, m["glow"]))
        parts.append('<g opacity="0.22">%s</g>' % "".join(rip))
    elif ground == "grass":
        parts.append(R(0, G, W, H - G, m["grass"][0]))
        parts.append(P("M0,%d Q%d,%d %d,%d L%d,%d L0,%d Z" % (G + 70, W / 2, G + 20, W, G + 90, W, H, H),
                       m["grass"][1], ' opacity="0.6"'))
    else:
        parts.append(R(0, G, W, H - G, m["plaza"][0]))
        lines = []
        for i in range(-8, 9):
            lines.append("M%.1f,%d L%.1f,%d" % (W / 2 + i * 30, G, W / 2 + i * 160, H))
        for j in range(1, 9):
            y = G + (H - G) * (j / 9.0) ** 1.6
            lines.append("M0,%.1f H%d" % (y, W))
        parts.append('<path d="%s" stroke="%s" stroke-width="1.5" opacity="0.35"/>' % (" ".join(lines), m["plaza"][1]))
        if water_front:
            parts.append(R(0, G, W, 60, "url(#water)"))
    cx = W / 2 + rng.uniform(-90, 90)
    if kind in ("fair", "bridge", "mountain", "city", "park", "lake", "zoo", "eco_park", "colonial"):
        cx = W / 2
    parts.append(SUBJECTS[kind](rng, m, cx, title))
    if kind in FOREGROUND:
        parts.append(foreground(rng, m, cx))

    parts.append("</svg>")
    return "".join(parts), kind, pal


def build(job):
    name, title, district, out = job
    svg, kind, pal = photo_svg(name, title, district)
    img = mk.render(svg, W, H)
    mk.save_jpeg(img, os.path.join(out, name + ".jpg"), 82)
    return name, kind, pal


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--dao", default=os.path.join(mk.REPO, "dao"))
    ap.add_argument("--out", default=os.path.join(mk.IMG, "fotos"))
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 2))
    ap.add_argument("--keep", action="store_true", help="keep photos that no catalogue names")
    ap.add_argument("-v", "--verbose", action="store_true")
    args = ap.parse_args()

    photos = scan(args.dao)
    os.makedirs(args.out, exist_ok=True)
    jobs = [(n, t, d, args.out) for n, (t, d) in sorted(photos.items())]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for name, kind, pal in pool.map(build, jobs):
            if args.verbose:
                print("  %-48s %-12s %s" % (name, kind, pal))
    removed = 0
    if not args.keep:
        for path in sorted(glob.glob(os.path.join(args.out, "*.jpg"))):
            if os.path.basename(path)[:-4] not in photos:
                os.remove(path)
                removed += 1
    print("photos: %d pictures%s" % (len(jobs), (", %d stale removed" % removed) if removed else ""))


if __name__ == "__main__":
    main()
