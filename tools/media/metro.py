#!/usr/bin/env python3
"""assets/img/mapa_metro.png (1600 x 1100): the diagram of Valmira's metro,
Linha Verde (north-south) and Linha Laranja (west-east) meeting at Estação
Central (Rodoviária)."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mediakit as mk  # noqa: E402

W, H = 1600, 1100
GREEN = "#00975F"
ORANGE = "#F28C16"
INK = "#1E222B"
GREY = "#6B7280"
CENTRAL = (760, 540)
MDI = os.path.join(mk.MEDIA, "node_modules", "@mdi", "svg", "svg")

# (name, x, y, label side). Sides: n/s centred above/below, e/w beside, ne.
LARANJA = [
    ("Alto da Serra", 110, 540, "s"),
    ("Asa Oeste", 235, 540, "n"),
    ("Arena Valmira", 360, 540, "s"),
    ("Memorial dos\nPioneiros", 485, 540, "n"),
    ("Torre de TV", 610, 540, "s"),
    None,  # Estação Central
    ("Catedral", 885, 540, "s"),
    ("Centro de\nConvenções", 1000, 540, "n"),
    ("Asa Leste", 1110, 540, "n"),
    ("Setor de Embaixadas", 1185, 615, "ne"),
    ("Lagoa Azul", 1260, 690, "s"),
    ("Ponte das Garças", 1380, 690, "n"),
    ("Porto do Lago", 1500, 690, "s"),
]
VERDE = [
    ("Vila das Flores", 760, 160, "e"),
    ("Parque da Cidade", 760, 236, "e"),
    ("W3 Norte", 760, 312, "e"),
    ("Setor Hoteleiro Norte", 760, 388, "e"),
    ("Teatro Municipal", 760, 464, "e"),
    None,
    ("Setor Hoteleiro Sul", 760, 616, "e"),
    ("Mercado Municipal", 760, 692, "e"),
    ("Jardim Botânico", 760, 768, "e"),
    ("L2 Sul", 760, 844, "e"),
    ("Setor Aeroportuário", 760, 920, "e"),
    ("Aeroporto", 760, 996, "e"),
]


def mdi(name, x, y, size, colour):
    with open(os.path.join(MDI, name + ".svg"), encoding="utf-8") as f:
        d = " ".join(re.findall(r'\sd="([^"]+)"', f.read()))
    return ('<path transform="translate(%.1f,%.1f) scale(%.4f)" fill="%s" d="%s"/>'
            % (x, y, size / 24.0, colour, d))


def label(name, x, y, side, size=18, weight=500, colour=INK):
    lines = name.split("\n")
    lh = size * 1.15
    if side == "n":
        anchor, tx, ty = "middle", x, y - 24 - lh * (len(lines) - 1)
    elif side == "s":
        anchor, tx, ty = "middle", x, y + 36
    elif side == "e":
        anchor, tx, ty = "start", x + 24, y + 6 - lh * (len(lines) - 1) / 2
    elif side == "w":
        anchor, tx, ty = "end", x - 24, y + 6 - lh * (len(lines) - 1) / 2
    else:  # ne
        anchor, tx, ty = "start", x + 20, y - 10
    spans = "".join('<tspan x="%.1f" y="%.1f">%s</tspan>' % (tx, ty + i * lh, mk.esc(t))
                    for i, t in enumerate(lines))
    return ('<text font-family="%s" font-size="%d" font-weight="%d" fill="%s" text-anchor="%s">%s</text>'
            % (mk.SANS, size, weight, colour, anchor, spans))


def track(points, colour):
    d = "M" + " L".join("%d,%d" % p for p in points)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="13" stroke-linejoin="round" '
            'stroke-linecap="round"/>' % (d, colour))


def station(x, y, colour):
    return ('<circle cx="%d" cy="%d" r="8.5" fill="#FFFFFF" stroke="%s" stroke-width="4.5"/>'
            % (x, y, colour))


def metro_svg():
    lar = [(s[1], s[2]) if s else CENTRAL for s in LARANJA]
    ver = [(s[1], s[2]) if s else CENTRAL for s in VERDE]
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (W, H, W, H), '<rect width="%d" height="%d" fill="#FFFFFF"/>' % (W, H)]
    # Lago Serrano, south of the eastern end of Linha Laranja
    out.append('<path d="M1230,772 C1265,742 1480,742 1600,738 L1600,1045 C1500,1060 1420,1005 1350,1012 C1280,1018 1240,985 1232,930 C1225,880 1195,802 1230,772 Z" '
               'fill="#DCEEF9" stroke="#B7DAF0" stroke-width="2"/>')
    out.append('<text x="1420" y="890" font-family="%s" font-size="26" font-style="italic" '
               'fill="#4B8DB8" text-anchor="middle" letter-spacing="2">Lago Serrano</text>' % mk.SANS)
    # a faint band along the Eixo Monumental
    out.append('<text x="300" y="470" font-family="%s" font-size="13" fill="#A0A6B0" letter-spacing="4" '
               'text-anchor="middle">EIXO MONUMENTAL</text>' % mk.SANS)
    out.append(track(lar, ORANGE))
    out.append(track(ver, GREEN))
    for s in LARANJA:
        if s:
            out.append(station(s[1], s[2], ORANGE))
            out.append(label(*s))
    for s in VERDE:
        if s:
            out.append(station(s[1], s[2], GREEN))
            out.append(label(*s))
    cx, cy = CENTRAL
    out.append('<circle cx="%d" cy="%d" r="18" fill="#FFFFFF" stroke="%s" stroke-width="6"/>' % (cx, cy, INK))
    out.append('<text x="%d" y="%d" font-family="%s" font-size="20" font-weight="700" fill="%s" '
               'text-anchor="end">Estação Central</text>' % (cx - 26, cy - 36, mk.SANS, INK))
    out.append('<text x="%d" y="%d" font-family="%s" font-size="16" fill="%s" text-anchor="end">'
               '(Rodoviária)</text>' % (cx - 26, cy - 14, mk.SANS, GREY))
    out.append(mdi("bus", cx - 200, cy - 55, 26, INK))
    # terminus and landmark pictograms
    out.append(mdi("airplane", 872, 980, 28, INK))

    # title
    out.append('<text x="60" y="92" font-family="%s" font-size="50" font-weight="700" fill="%s">'
               'Metrô de Valmira</text>' % (mk.SANS, INK))
    out.append('<text x="62" y="126" font-family="%s" font-size="20" fill="%s">'
               'Linha Verde e Linha Laranja</text>' % (mk.SANS, GREY))
    out.append('<rect x="60" y="142" width="120" height="5" rx="2.5" fill="%s"/>' % GREEN)
    out.append('<rect x="186" y="142" width="120" height="5" rx="2.5" fill="%s"/>' % ORANGE)
    # north arrow
    out.append('<g transform="translate(1520,90)"><circle r="34" fill="none" stroke="#C8CCD2" stroke-width="2"/>'
               '<path d="M0,-26 L10,8 L0,2 L-10,8 Z" fill="%s"/>'
               '<text y="26" font-family="%s" font-size="16" font-weight="700" fill="%s" text-anchor="middle">N</text></g>'
               % (INK, mk.SANS, INK))
    # legend
    lx, ly = 60, 800
    out.append('<rect x="%d" y="%d" width="520" height="250" rx="14" fill="#F6F7F9" stroke="#E1E4E8" stroke-width="2"/>'
               % (lx, ly))
    out.append('<text x="%d" y="%d" font-family="%s" font-size="20" font-weight="700" fill="%s">Legenda</text>'
               % (lx + 24, ly + 38, mk.SANS, INK))
    rows = [
        ("line", GREEN, "Linha Verde", "Vila das Flores – Aeroporto"),
        ("line", ORANGE, "Linha Laranja", "Alto da Serra – Porto do Lago"),
        ("stop", GREEN, "Estação", ""),
        ("hub", INK, "Estação de integração entre as linhas", ""),
        ("icon", "bus", "Rodoviária Central: ônibus urbanos e intermunicipais", ""),
        ("icon", "airplane", "Aeroporto Internacional de Valmira", ""),
    ]
    y = ly + 72
    for kind, a, title, sub in rows:
        if kind == "line":
            out.append('<path d="M%d,%d H%d" stroke="%s" stroke-width="12" stroke-linecap="round"/>'
                       % (lx + 30, y - 6, lx + 80, a))
        elif kind == "stop":
            out.append(station(lx + 55, y - 6, a))
        elif kind == "hub":
            out.append('<circle cx="%d" cy="%d" r="12" fill="#FFFFFF" stroke="%s" stroke-width="5"/>'
                       % (lx + 55, y - 6, a))
        else:
            out.append(mdi(a, lx + 42, y - 19, 26, INK))
        text = title if not sub else '%s <tspan fill="%s">· %s</tspan>' % (mk.esc(title), GREY, mk.esc(sub))
        out.append('<text x="%d" y="%d" font-family="%s" font-size="17" fill="%s">%s</text>'
                   % (lx + 100, y, mk.SANS, INK, text if sub else mk.esc(title)))
        y += 31
    out.append('<text x="%d" y="%d" font-family="%s" font-size="14" fill="%s" text-anchor="end">'
               'Diagrama esquemático, sem escala</text>' % (W - 40, H - 30, mk.SANS, GREY))
    out.append('</svg>')
    return "\n".join(out)


def main():
    img = mk.render(metro_svg(), W, H).convert("RGB")
    # a palette picture: the diagram has few colours, so this keeps the file small
    img = img.quantize(colors=128, method=2, dither=0)
    mk.save_png(img, os.path.join(mk.IMG, "mapa_metro.png"))
    print("metro map: 1 picture")


if __name__ == "__main__":
    main()
