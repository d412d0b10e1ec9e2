#!/usr/bin/env python3
"""Splash pictures: assets/img/splash/splash_screen_orlavia_WxH.jpg.

One composition drawn on a canvas 1000 units wide and as tall as the picture's
proportions ask, so each size is laid out anew rather than stretched.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mediakit as mk  # noqa: E402
import skyline  # noqa: E402

SIZES = [(640, 960), (320, 480), (320, 470), (320, 426), (1080, 1920),
         (480, 800), (480, 640), (720, 1280), (640, 1136)]


def stars(rng, height, count):
    out = []
    for _ in range(count):
        x = rng.uniform(0, 1000)
        y = rng.uniform(0, height) ** 1.0
        r = rng.choice((0.9, 1.1, 1.4, 1.8))
        o = rng.uniform(0.15, 0.55)
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" opacity="%.2f"/>' % (x, y, r, o))
    return '<g fill="#FFE9D6">%s</g>' % "".join(out)


def ripples(rng, y0, y1):
    out = []
    y = y0 + 10
    while y < y1:
        for _ in range(rng.randint(2, 5)):
            x = rng.uniform(-20, 980)
            w = rng.uniform(30, 180)
            out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="1.6" rx="0.8"/>' % (x, y, w))
        y += rng.uniform(9, 17)
    return '<g fill="#FFB59A" opacity="0.10">%s</g>' % "".join(out)


def splash_svg(w, h):
    H = 1000.0 * h / w
    ground = H - 150.0
    # taller screens get a larger skyline, and the title sits in the middle of
    # the sky that is left above it
    sk = min(1.3, max(1.0, H / 1450.0))
    title_y = (ground - 455 * sk) * 0.56
    place = "translate(%.1f,%.1f) scale(%.3f)" % (500 * (1 - sk), ground, sk)
    mirror = "translate(%.1f,%.1f) scale(%.3f,%.3f)" % (500 * (1 - sk), ground, sk, -sk)
    rng = mk.seeded("splash-%dx%d" % (1, 1))  # same sky for every size
    city = skyline.skyline("valmira-splash", far="#2A0203", near="#150001",
                           accent="#1E0102", lights="#FFB061", light_opacity=0.55,
                           ridge_colour="#360304")
    sun_y = ground - 40
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 1000 {H:.1f}">
<defs>
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#1C0001"/>
    <stop offset="0.45" stop-color="#430203"/>
    <stop offset="0.85" stop-color="#5E0A07"/>
    <stop offset="1" stop-color="#430203"/>
  </linearGradient>
  <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#C2411B" stop-opacity="0.55"/>
    <stop offset="0.45" stop-color="#8A1A0C" stop-opacity="0.30"/>
    <stop offset="1" stop-color="#430203" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="lake" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#2B0203"/>
    <stop offset="1" stop-color="#0C0000"/>
  </linearGradient>
  <linearGradient id="fade" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.35"/>
    <stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>
  </linearGradient>
  <mask id="reflmask"><rect x="0" y="{ground:.1f}" width="1000" height="150" fill="url(#fade)"/></mask>
  <linearGradient id="rule" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#F3D9B1" stop-opacity="0"/>
    <stop offset="0.5" stop-color="#F3D9B1" stop-opacity="0.9"/>
    <stop offset="1" stop-color="#F3D9B1" stop-opacity="0"/>
  </linearGradient>
</defs>
<rect width="1000" height="{H:.1f}" fill="url(#sky)"/>
{stars(rng, ground - 420, 70)}
<ellipse cx="640" cy="{sun_y:.1f}" rx="620" ry="420" fill="url(#glow)"/>
<circle cx="640" cy="{sun_y:.1f}" r="92" fill="#A8361A" opacity="0.55"/>
<circle cx="640" cy="{sun_y:.1f}" r="66" fill="#C94E24" opacity="0.45"/>
<g transform="{place}">{city}</g>
<rect x="0" y="{ground:.1f}" width="1000" height="{H - ground + 1:.1f}" fill="url(#lake)"/>
<g mask="url(#reflmask)"><g transform="{mirror}">{city}</g></g>
{ripples(mk.seeded("splash-ripples"), ground, H)}
<rect x="0" y="{ground - 1:.1f}" width="1000" height="2" fill="#FF9A6A" opacity="0.25"/>
<text x="500" y="{title_y:.1f}" text-anchor="middle" font-family="{mk.SANS}" font-weight="300"
      font-size="178" letter-spacing="6" fill="#FFF6EC">Orlavia</text>
<rect x="230" y="{title_y + 52:.1f}" width="540" height="2" fill="url(#rule)"/>
<path d="M500,{title_y + 45:.1f} l7,8 l-7,8 l-7,-8 Z" fill="#F3D9B1"/>
<text x="500" y="{title_y + 118:.1f}" text-anchor="middle" font-family="{mk.SANS}" font-weight="400"
      font-size="46" letter-spacing="5" fill="#F3D9B1">Valmira · Guia do Turista</text>
</svg>'''
    return svg


def main():
    for (w, h) in SIZES:
        img = mk.render(splash_svg(w, h), w, h)
        mk.save_jpeg(img, os.path.join(mk.IMG, "splash", "splash_screen_orlavia_%dx%d.jpg" % (w, h)), 88, progressive=False)
    print("splash: %d pictures" % len(SIZES))


if __name__ == "__main__":
    main()
