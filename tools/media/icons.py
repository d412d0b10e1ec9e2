#!/usr/bin/env python3
"""Rasterises the app's icons from the Material Design Icons glyphs.

White icons go to assets/img/icons/ (they sit on dark backgrounds), the same
icons drawn in #1E222B go to assets/img/icons/light/. Run from the repo root
after `npm install` in tools/media.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mediakit as mk  # noqa: E402

PKG = os.path.join(mk.MEDIA, "node_modules", "@mdi", "svg")
OUT = os.path.join(mk.IMG, "icons")

# file name -> (MDI glyph, size in px, share of the box the 24-unit glyph grid takes)
ICONS = {
    "appbar.information.circle.png": ("information", 96, 1.0),
    "appbar.phone.png": ("phone", 96, 1.0),
    "appbar.chat.png": ("chat-processing", 96, 1.0),
    "appbar.transit.bus.png": ("bus", 96, 1.0),
    "appbar.money.png": ("cash-multiple", 96, 1.0),
    "appbar.cat.png": ("map-marker-account", 96, 1.0),
    "icone_atrativos.png": ("map-marker-star", 96, 1.0),
    "appbar.location.round.png": ("map-marker-path", 96, 1.0),
    "appbar.map.gps.png": ("map-marker-radius", 96, 1.0),
    "appbar.map.png": ("map", 96, 1.0),
    "appbar.bike.png": ("bike", 96, 1.0),
    "appbar.image.gallery.png": ("image-multiple", 96, 1.0),
    "appbar.video.gallery.png": ("play-box-multiple", 96, 1.0),
    "appbar.transit.executive.bus.png": ("bus-side", 96, 1.0),
    "appbar.train.png": ("subway-variant", 96, 1.0),
    "appbar.transit.car.png": ("taxi", 96, 1.0),
    "appbar.calendar.day.png": ("calendar-today", 96, 1.0),
    "appbar.chevron.right.png": ("chevron-right", 96, 1.0),
    "appbar.chevron.left.png": ("chevron-left", 96, 1.0),
    "appbar.cog.png": ("cog", 96, 1.0),
    "appbar.list.png": ("menu", 96, 1.0),
    "appbar.speaker.png": ("volume-high", 96, 1.0),
    "appbar.magnify.png": ("magnify", 96, 1.0),
    "appbar.star.png": ("star", 96, 1.0),
    # drawn in the middle of a 60 px red circle: keep the cross well inside it
    "appbar.close.png": ("close", 76, 0.75),
    "appbar.checked.png": ("check-circle", 96, 1.0),
    "appbar.unchecked.png": ("checkbox-blank-circle-outline", 96, 1.0),
    "appbar.arrow.right.png": ("arrow-right-circle", 96, 1.0),
    "icone_guia.png": ("compass", 192, 1.0),
    "icone_ajuda.png": ("lifebuoy", 192, 1.0),
    "icone_noticias.png": ("newspaper-variant", 192, 1.0),
    "icone_fotos.png": ("camera", 192, 1.0),
}

VARIANTS = (("", "#FFFFFF"), ("light", mk.DARK))


def glyph_path(name):
    with open(os.path.join(PKG, "svg", name + ".svg"), encoding="utf-8") as f:
        svg = f.read()
    paths = re.findall(r'<path[^>]*\sd="([^"]+)"', svg)
    if not paths:
        raise SystemExit("icons: glyph %s has no path" % name)
    return " ".join(paths)


def icon_svg(d, size, share, colour):
    box = 24.0 / share
    off = (box - 24.0) / 2.0
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="%.4f %.4f %.4f %.4f"><path fill="%s" d="%s"/></svg>'
            % (size, size, -off, -off, box, box, colour, d))


def package_version():
    with open(os.path.join(PKG, "package.json"), encoding="utf-8") as f:
        return json.load(f)["version"]


def write_licence(version):
    rows = "\n".join("| %s | `%s` |" % (f, g) for f, (g, _s, _k) in ICONS.items())
    text = """# Icon licence

The icons in this folder and in `light/` are rasterised from glyphs of
Material Design Icons by the Pictogrammers icon group, npm package
`@mdi/svg` version {v}, distributed under the Apache License 2.0
(https://www.apache.org/licenses/LICENSE-2.0).

They are produced by `tools/media/icons.py` (white #FFFFFF here, #1E222B in
`light/`); the glyph behind each file:

| File | Glyph |
|---|---|
{rows}
""".format(v=version, rows=rows)
    with open(os.path.join(OUT, "LICENSE.md"), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    if not os.path.isdir(PKG):
        raise SystemExit("icons: run `npm install` in tools/media first")
    for fname, (glyph, size, share) in ICONS.items():
        d = glyph_path(glyph)
        for sub, colour in VARIANTS:
            img = mk.render(icon_svg(d, size, share, colour), size, size)
            mk.save_png(img, os.path.join(OUT, sub, fname))
    write_licence(package_version())
    print("icons: %d files x %d variants" % (len(ICONS), len(VARIANTS)))


if __name__ == "__main__":
    main()
