"""Shared helpers of the city-guide content generator.

Everything here is deterministic: the same data always gives the same files.
Texts are kept as triples (pt_BR, en_US, es_ES).
"""

import hashlib
from urllib.parse import quote_plus
from xml.sax.saxutils import escape

LOCALES = ("pt_BR", "en_US", "es_ES")
FOTOS = "../assets/img/fotos/"

# Districts (the city's one vocabulary).
CH = "Centro Histórico"
SHN = "Setor Hoteleiro Norte"
SHS = "Setor Hoteleiro Sul"
AL = "Asa Leste"
AO = "Asa Oeste"
LA = "Lagoa Azul"
PL = "Porto do Lago"
JB = "Jardim Botânico"
VF = "Vila das Flores"
AS = "Alto da Serra"
PC = "Parque da Cidade"
SE = "Setor de Embaixadas"
SA = "Setor Aeroportuário"
DISTRICTS = (CH, SHN, SHS, AL, AO, LA, PL, JB, VF, AS, PC, SE, SA)

# First digits of the landline numbers of each district.
_PHONE_PREFIX = {
    CH: "322", SHN: "328", SHS: "323", AL: "321", AO: "334", LA: "367",
    PL: "368", JB: "338", VF: "325", AS: "339", PC: "324", SE: "326",
    SA: "364",
}

EMPTY = ("", "", "")


def T(pt, en, es):
    """A text in the three languages."""
    return (pt, en, es)


def same(text):
    """A text that reads the same in the three languages."""
    return (text, text, text)


FREE = T("Entrada gratuita", "Free admission", "Entrada gratuita")
ACERVO = T("Foto: Acervo Valmira Turismo", "Photo: Valmira Tourism archive",
           "Foto: Archivo de Valmira Turismo")


def prose(text):
    """Paragraphs written in the source with line wraps -> one line each,
    separated by a blank line."""
    if not text:
        return ""
    paras = []
    for block in text.strip().split("\n\n"):
        words = " ".join(line.strip() for line in block.strip().splitlines())
        if words:
            paras.append(" ".join(words.split()))
    return "\n\n".join(paras)


# ---------------------------------------------------------------- hours

_DAYS = {
    "daily": ("Todos os dias", "Daily", "Todos los días"),
    "tue-sun": ("Terça a domingo", "Tuesday to Sunday", "De martes a domingo"),
    "mon-fri": ("Segunda a sexta", "Monday to Friday", "De lunes a viernes"),
    "mon-sat": ("Segunda a sábado", "Monday to Saturday", "De lunes a sábado"),
    "tue-sat": ("Terça a sábado", "Tuesday to Saturday", "De martes a sábado"),
    "wed-sun": ("Quarta a domingo", "Wednesday to Sunday", "De miércoles a domingo"),
    "thu-sun": ("Quinta a domingo", "Thursday to Sunday", "De jueves a domingo"),
    "fri-sun": ("Sexta a domingo", "Friday to Sunday", "De viernes a domingo"),
    "sat-sun": ("Sábados e domingos", "Saturdays and Sundays", "Sábados y domingos"),
    "weekend+": ("Sábados, domingos e feriados", "Saturdays, Sundays and holidays",
                 "Sábados, domingos y festivos"),
    "fri-sat": ("Sextas e sábados", "Fridays and Saturdays", "Viernes y sábados"),
    "sat": ("Sábados", "Saturdays", "Sábados"),
    "sun": ("Domingos", "Sundays", "Domingos"),
    "mon": ("Segundas-feiras", "Mondays", "Lunes"),
}


def _split(t):
    if isinstance(t, str):
        h, m = t.split(":")
        return int(h), int(m)
    return int(t), 0


def _pt_time(t):
    h, m = _split(t)
    return f"{h}h{m:02d}" if m else f"{h}h"


def _en_time(t):
    h, m = _split(t)
    if h == 12 and m == 0:
        return "noon"
    if h in (0, 24) and m == 0:
        return "midnight"
    suffix = "a.m." if h < 12 else "p.m."
    h12 = h % 12 or 12
    return f"{h12}:{m:02d} {suffix}" if m else f"{h12} {suffix}"


def _es_time(t):
    h, m = _split(t)
    return f"{h}:{m:02d}"


def _lower_first(s):
    return s[0].lower() + s[1:]


def H(*segments, note=None):
    """Opening hours from (days, open, close) segments; note is appended."""
    pts, ens, ess = [], [], []
    for i, (days, op, cl) in enumerate(segments):
        dpt, den, des = _DAYS[days]
        if i:
            dpt, des = _lower_first(dpt), _lower_first(des)
        h_cl, _ = _split(cl)
        pt_close = "à meia-noite" if h_cl == 24 else f"às {_pt_time(cl)}"
        es_close = "a medianoche" if h_cl == 24 else f"a {_es_time(cl)}"
        pts.append(f"{dpt}, das {_pt_time(op)} {pt_close}")
        ens.append(f"{den}, {_en_time(op)} to {_en_time(cl)}")
        ess.append(f"{des}, de {_es_time(op)} {es_close}")
    out = ["; ".join(pts), "; ".join(ens), "; ".join(ess)]
    if note:
        out = [(f"{o} {n}" if o.endswith(".") else f"{o}. {n}") for o, n in zip(out, note)]
    return tuple(out)


# ---------------------------------------------------------------- prices

def _reais(value, decimal):
    whole = int(value)
    cents = round((value - whole) * 100)
    sep = "." if decimal == "," else ","
    w = f"{whole:,}".replace(",", sep)
    return f"R$ {w}{decimal}{cents:02d}"


def P(full, half=None, note=None):
    """Admission price in reais, with the half-price ticket when given."""
    if half is None:
        out = [_reais(full, ","), _reais(full, "."), _reais(full, ",")]
    else:
        out = [
            f"Inteira: {_reais(full, ',')}; meia-entrada: {_reais(half, ',')}",
            f"{_reais(full, '.')}; students and seniors: {_reais(half, '.')}",
            f"General: {_reais(full, ',')}; estudiantes y mayores de 60 años: "
            f"{_reais(half, ',')}",
        ]
    if note:
        out = [f"{o}. {n}" for o, n in zip(out, note)]
    return tuple(out)


# ---------------------------------------------------------------- transport

def _join(items, word):
    if len(items) == 1:
        return items[0]
    return ", ".join(items[:-1]) + f" {word} " + items[-1]


METRO = T("metrô: Estação Central (Linha Verde e Linha Laranja)",
          "metro: Estação Central (Linha Verde and Linha Laranja)",
          "metro: Estação Central (Linha Verde y Linha Laranja)")


def L(*lines, metro=False, note=None):
    """Bus lines serving a place."""
    lines = list(lines)
    if len(lines) == 1:
        out = [f"Linha {lines[0]}", f"Bus line {lines[0]}", f"Línea {lines[0]}"]
    else:
        out = [f"Linhas {_join(lines, 'e')}", f"Bus lines {_join(lines, 'and')}",
               f"Líneas {_join(lines, 'y')}"]
    if note:
        out = [f"{o} ({n})" for o, n in zip(out, note)]
    if metro:
        out = [f"{o}; {m}" for o, m in zip(out, METRO)]
    return tuple(out)


# ---------------------------------------------------------------- phones

_used_numbers = set()


def phone_numbers(key, district, count):
    """`count` distinct invented landline numbers for `key`, stable across runs."""
    if count == 0:
        return []
    prefix = _PHONE_PREFIX[district]
    digest = hashlib.md5(key.encode("utf-8")).hexdigest()
    n = int(digest[:10], 16)
    while True:
        local = f"{prefix}{n % 10}-{(n // 10) % 10000:04d}"
        if local[5:] >= "1000" and local not in _used_numbers:
            break
        n = n // 7 + 12345
    numbers = [local]
    base = int(local[5:])
    for i in range(1, count):
        numbers.append(f"{local[:4]}-{(base + i) % 10000:04d}")
    for x in numbers:
        _used_numbers.add(x)
    return numbers


def phone_pair(numbers):
    """(telefone, discagem) from a list of local numbers 3NNN-NNNN."""
    if not numbers:
        return "", ""
    shown = "(61) " + " / ".join(numbers)
    return shown, "+55 61 " + numbers[0]


def reserve_numbers(numbers):
    for x in numbers:
        _used_numbers.add(x)


# ---------------------------------------------------------------- maps

def map_link(name, lat, lon):
    return (f"https://www.google.com/maps/place/{quote_plus(name)}"
            f"/@{lat:.4f},{lon:.4f},17z")


# ---------------------------------------------------------------- XML

class Xml:
    """Tab-indented catalogue file with root <items>."""

    def __init__(self):
        self.lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<items>"]

    def open(self, tag, depth):
        self.lines.append("\t" * depth + f"<{tag}>")

    def close(self, tag, depth):
        self.lines.append("\t" * depth + f"</{tag}>")

    def leaf(self, tag, value, depth):
        value = value or ""
        for line in value.split("\n"):
            if line != line.rstrip() or line != line.lstrip():
                raise ValueError(f"stray spaces in <{tag}>: {line!r}")
        self.lines.append("\t" * depth + f"<{tag}>{escape(value)}</{tag}>")

    def text(self):
        return "\n".join(self.lines + ["</items>"]) + "\n"
