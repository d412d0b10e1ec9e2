#!/usr/bin/env python3
"""assets/img/mapa_metro.jpg (1200 x 1760): the diagram of Valmira's metro, Linha Verde
(north-south) and Linha Laranja (west-east) meeting at Estação Central (Rodoviária).

The app shows the map fitted to the width of a phone and lets the visitor zoom it to 1.5 times,
so the diagram is drawn upright, about the shape of a phone screen, with station names at 1/40
of its width: on a 720-pixel-wide screen they are some 18 pixels high when fitted and 27 at full
zoom. The JPEG keeps full colour resolution (4:4:4) so that thin text stays crisp.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mediakit as mk  # noqa: E402

W, H = 1200, 1760
GREEN = "#00975F"
ORANGE = "#F28C16"
INK = "#1E222B"
GREY = "#5B6270"
WATER = "#DCEEF9"
FONT = 30
CENTRAL = (600, 820)

# Linha Verde, north to south: stations above the centre have their names on the right,
# those below on the left.
VERDE = [
    ("Vila das Flores", 600, 330, "e"),
    ("Parque da Cidade", 600, 425, "e"),
    ("W3 Norte", 600, 520, "e"),
    ("Setor Hoteleiro Norte", 600, 615, "e"),
    ("Teatro Municipal", 600, 710, "e"),
    None,  # Estação Central
    ("Setor Hoteleiro Sul", 600, 940, "w"),
    ("Mercado Municipal", 600, 1045, "w"),
    ("Jardim Botânico", 600, 1150, "w"),
    ("L2 Sul", 600, 1255, "w"),
    ("Setor Aeroportuário", 600, 1360, "w"),
    ("Aeroporto", 600, 1465, "w"),
]
# Lago Serrano lies east of the lake stations, at the map's edge.
# Linha Laranja, west to east: from the hills in the north-west down to the centre, then east
# and south along the lake.
LARANJA = [
    ("Alto da Serra", 140, 330, "e"),
    ("Asa Oeste", 140, 425, "e"),
    ("Arena Valmira", 140, 520, "e"),
    ("Memorial dos\nPioneiros", 140, 630, "e"),
    ("Torre de TV", 370, 820, "n"),
    None,
    ("Catedral", 780, 820, "n"),
    ("Centro de\nConvenções", 940, 940, "e"),
    ("Asa Leste", 940, 1045, "e"),
    ("Setor de\nEmbaixadas", 940, 1150, "e"),
    ("Lagoa Azul", 940, 1255, "e"),
    ("Ponte das\nGarças", 940, 1360, "e"),
    ("Porto do Lago", 940, 1465, "e"),
]
# Where the tracks bend between stations.
LARANJA_BENDS = {4: [(140, 760), (200, 820)], 7: [(880, 820), (940, 880)]}


def label(name, x, y, side, size=FONT, weight=600, colour=INK):
    lines = name.split("\n")
    lh = size * 1.12
    if side == "n":
        anchor, tx, ty = "middle", x, y - 30 - lh * (len(lines) - 1)
    elif side == "e":
        anchor, tx, ty = "start", x + 30, y + size * 0.36 - lh * (len(lines) - 1) / 2
    else:  # w
        anchor, tx, ty = "end", x - 30, y + size * 0.36 - lh * (len(lines) - 1) / 2
    spans = "".join('<tspan x="%.1f" y="%.1f">%s</tspan>' % (tx, ty + i * lh, mk.esc(t))
                    for i, t in enumerate(lines))
    return ('<text font-family="%s" font-size="%d" font-weight="%d" fill="%s" text-anchor="%s">%s</text>'
            % (mk.SANS, size, weight, colour, anchor, spans))


def track(points, colour):
    d = "M" + " L".join("%d,%d" % p for p in points)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="16" stroke-linejoin="round" '
            'stroke-linecap="round"/>' % (d, colour))


def station(x, y, colour, r=11):
    return ('<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" stroke="%s" stroke-width="6"/>'
            % (x, y, r, colour))


def airplane(x, y, s, colour):
    # a plane seen from above, nose up, in a box of 24 x 24 scaled by s
    d = ("M12,2 C13,2 13.6,3 13.6,4.5 L13.6,9.5 L22,14.5 L22,16.5 L13.6,14 L13.6,19 L16,21 L16,22.5 "
         "L12,21.4 L8,22.5 L8,21 L10.4,19 L10.4,14 L2,16.5 L2,14.5 L10.4,9.5 L10.4,4.5 C10.4,3 11,2 12,2 Z")
    return '<path transform="translate(%.1f,%.1f) scale(%.3f)" fill="%s" d="%s"/>' % (x, y, s / 24.0, colour, d)


def bus(x, y, s, colour):
    d = ("M5,3 H19 C20.7,3 22,4.3 22,6 V17 C22,18 21.4,18.8 20.5,19 V21 H17.5 V19 H6.5 V21 H3.5 V19 "
         "C2.6,18.8 2,18 2,17 V6 C2,4.3 3.3,3 5,3 Z M4.5,6.5 V11.5 H19.5 V6.5 Z M6.5,14 A1.5,1.5 0 1 0 "
         "6.5,17 A1.5,1.5 0 1 0 6.5,14 Z M17.5,14 A1.5,1.5 0 1 0 17.5,17 A1.5,1.5 0 1 0 17.5,14 Z")
    return ('<path transform="translate(%.1f,%.1f) scale(%.3f)" fill="%s" fill-rule="evenodd" d="%s"/>'
            % (x, y, s / 24.0, colour, d))


def points_of(line, bends=None):
    pts = []
    for i, s in enumerate(line):
        for b in (bends or {}).get(i, []):
            pts.append(b)
        pts.append((s[1], s[2]) if s else CENTRAL)
    return pts


def metro_svg():
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (W, H, W, H), '<rect width="%d" height="%d" fill="#FFFFFF"/>' % (W, H)]
    # Lago Serrano, east of the lake stations
    out.append('<path d="M1200,1180 C1175,1210 1162,1270 1170,1320 C1178,1380 1158,1440 1172,1490 '
               'C1180,1510 1192,1518 1200,1520 Z" fill="%s" stroke="#B7DAF0" stroke-width="2"/>' % WATER)
    # the Eixo Monumental along the western part of Linha Laranja
    out.append('<text x="285" y="880" font-family="%s" font-size="17" fill="#A0A6B0" letter-spacing="4" '
               'text-anchor="middle">EIXO MONUMENTAL</text>' % mk.SANS)

    out.append(track(points_of(LARANJA, LARANJA_BENDS), ORANGE))
    out.append(track(points_of(VERDE), GREEN))
    for line, colour in ((LARANJA, ORANGE), (VERDE, GREEN)):
        for s in line:
            if s:
                out.append(station(s[1], s[2], colour))
                out.append(label(*s))

    cx, cy = CENTRAL
    out.append('<circle cx="%d" cy="%d" r="24" fill="#FFFFFF" stroke="%s" stroke-width="8"/>' % (cx, cy, INK))
    # the interchange's name in the free corner south-east of it
    out.append('<text x="%d" y="%d" font-family="%s" font-size="34" font-weight="800" fill="%s" '
               'text-anchor="start">Estação Central</text>' % (cx + 36, cy + 68, mk.SANS, INK))
    out.append('<text x="%d" y="%d" font-family="%s" font-size="26" font-weight="600" fill="%s" '
               'text-anchor="start">(Rodoviária)</text>' % (cx + 78, cy + 104, mk.SANS, GREY))
    out.append(bus(cx + 36, cy + 78, 32, INK))
    out.append(airplane(cx - 255, 1445, 40, INK))

    # title
    out.append('<text x="60" y="104" font-family="%s" font-size="64" font-weight="800" fill="%s">'
               'Metrô de Valmira</text>' % (mk.SANS, INK))
    out.append('<text x="62" y="150" font-family="%s" font-size="30" font-weight="500" fill="%s">'
               'Linha Verde e Linha Laranja</text>' % (mk.SANS, GREY))
    out.append('<rect x="60" y="172" width="150" height="8" rx="4" fill="%s"/>' % GREEN)
    out.append('<rect x="218" y="172" width="150" height="8" rx="4" fill="%s"/>' % ORANGE)
    # north arrow
    out.append('<g transform="translate(1110,110)"><circle r="40" fill="none" stroke="#C8CCD2" stroke-width="3"/>'
               '<path d="M0,-30 L12,10 L0,3 L-12,10 Z" fill="%s"/>'
               '<text y="32" font-family="%s" font-size="20" font-weight="700" fill="%s" text-anchor="middle">N</text></g>'
               % (INK, mk.SANS, INK))

    # legend
    lx, ly, lw, lh = 40, 1530, 1080, 190
    out.append('<rect x="%d" y="%d" width="%d" height="%d" rx="18" fill="#F4F5F7" stroke="#E1E4E8" stroke-width="2"/>'
               % (lx, ly, lw, lh))
    rows = [
        (lx + 30, ly + 52, "line", GREEN, "Linha Verde", "Vila das Flores – Aeroporto"),
        (lx + 30, ly + 100, "line", ORANGE, "Linha Laranja", "Alto da Serra – Porto do Lago"),
        (lx + 30, ly + 148, "hub", INK, "Integração entre as linhas", ""),
        (lx + 560, ly + 148, "bus", INK, "Ônibus urbanos", ""),
    ]
    for x, y, kind, colour, title, sub in rows:
        if kind == "line":
            out.append('<path d="M%d,%d H%d" stroke="%s" stroke-width="14" stroke-linecap="round"/>'
                       % (x, y - 9, x + 60, colour))
            out.append(station(x + 30, y - 9, colour, 9))
        elif kind == "hub":
            out.append('<circle cx="%d" cy="%d" r="15" fill="#FFFFFF" stroke="%s" stroke-width="6"/>'
                       % (x + 30, y - 9, colour))
        else:
            out.append(bus(x + 14, y - 25, 32, colour))
        text = mk.esc(title)
        if sub:
            text += ' <tspan fill="%s" font-weight="500">· %s</tspan>' % (GREY, mk.esc(sub))
        out.append('<text x="%d" y="%d" font-family="%s" font-size="26" font-weight="600" fill="%s">%s</text>'
                   % (x + 84, y, mk.SANS, INK, text))
    out.append('<text x="%d" y="%d" font-family="%s" font-size="20" fill="%s" text-anchor="end">'
               'Diagrama esquemático, sem escala</text>' % (W - 40, H - 14, mk.SANS, GREY))
    out.append('</svg>')
    return "\n".join(out)


def main():
    img = mk.render(metro_svg(), W, H).convert("RGB")
    path = os.path.join(mk.IMG, "mapa_metro.jpg")
    mk.ensure_dir(path)
    img.save(path, "JPEG", quality=90, optimize=True, progressive=True, subsampling="4:4:4")
    print("metro map: 1 picture")


if __name__ == "__main__":
    main()
