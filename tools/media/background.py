#!/usr/bin/env python3
"""assets/img/background.jpg (1080 x 1920): the picture behind the language
screen and the home tiles. A dusky sunset over the plateau, the skyline and
Lago Serrano, kept dark and soft so white text and tiles read well on it."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mediakit as mk  # noqa: E402
import skyline  # noqa: E402

W, H = 1080, 1920


def mesas(rng, y, colour, amp, step, opacity):
    pts = ["-20,%.1f" % (y + 200)]
    x = -20.0
    h = y - rng.uniform(0, amp)
    pts.append("%.1f,%.1f" % (x, h))
    while x < 1020:
        run = rng.uniform(step * 0.6, step * 1.6)
        pts.append("%.1f,%.1f" % (x + run, h))
        x += run
        h2 = y - rng.uniform(0, amp)
        slope = rng.uniform(15, 45)
        pts.append("%.1f,%.1f" % (x + slope, h2))
        x += slope
        h = h2
    pts.append("1020,%.1f" % (y + 200))
    return '<polygon fill="%s" opacity="%.2f" points="%s"/>' % (colour, opacity, " ".join(pts))


def clouds(rng, y0, y1, colour, count):
    out = []
    for _ in range(count):
        x = rng.uniform(-150, 950)
        y = rng.uniform(y0, y1)
        w = rng.uniform(160, 420)
        out.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" opacity="%.2f"/>'
                   % (x + w / 2, y, w / 2, rng.uniform(8, 22), rng.uniform(0.10, 0.24)))
    return '<g fill="%s" filter="url(#soft)">%s</g>' % (colour, "".join(out))


def background_svg():
    vh = 1000.0 * H / W
    ground = vh * 0.74
    rng = mk.seeded("valmira-background")
    city = skyline.skyline("valmira-background", far="#2B1A2A", near="#140E18",
                           accent="#1B121E", lights="#E8A35C", light_opacity=0.35,
                           ridge_colour="#3A2232")
    ripple = []
    y = ground + 8
    r2 = mk.seeded("valmira-background-water")
    while y < vh:
        for _ in range(r2.randint(2, 4)):
            ripple.append('<rect x="%.1f" y="%.1f" width="%.1f" height="1.8" rx="0.9"/>'
                          % (r2.uniform(-30, 960), y, r2.uniform(30, 200)))
        y += r2.uniform(10, 20)
    glitter = []
    y = ground + 10
    while y < ground + 330:
        half = 40 * (1 - (y - ground) / 400.0)
        glitter.append('<rect x="%.1f" y="%.1f" width="%.1f" height="2" rx="1"/>'
                       % (330 - half * r2.uniform(0.5, 1.2), y, half * r2.uniform(0.8, 2.2)))
        y += r2.uniform(7, 13)
    glitter = "".join(glitter)
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 1000 {vh:.1f}">
<defs>
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#0F0D18"/>
    <stop offset="0.35" stop-color="#1E1627"/>
    <stop offset="0.58" stop-color="#3E2232"/>
    <stop offset="0.66" stop-color="#7A3B37"/>
    <stop offset="0.74" stop-color="#B0603F"/>
    <stop offset="1" stop-color="#B0603F"/>
  </linearGradient>
  <radialGradient id="sunglow" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#D9814A" stop-opacity="0.55"/>
    <stop offset="0.4" stop-color="#A1523A" stop-opacity="0.25"/>
    <stop offset="1" stop-color="#6E3433" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="lake" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#3A2230"/>
    <stop offset="0.25" stop-color="#1E1520"/>
    <stop offset="1" stop-color="#09080D"/>
  </linearGradient>
  <linearGradient id="fade" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.30"/>
    <stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>
  </linearGradient>
  <mask id="reflmask"><rect x="0" y="{ground:.1f}" width="1000" height="{vh - ground:.1f}" fill="url(#fade)"/></mask>
  <linearGradient id="shade" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#000000" stop-opacity="0.25"/>
    <stop offset="0.5" stop-color="#000000" stop-opacity="0.18"/>
    <stop offset="1" stop-color="#000000" stop-opacity="0.30"/>
  </linearGradient>
  <filter id="soft" x="-20%" y="-200%" width="140%" height="500%"><feGaussianBlur stdDeviation="9"/></filter>
</defs>
<rect width="1000" height="{vh:.1f}" fill="url(#sky)"/>
{clouds(rng, ground - 430, ground - 120, "#E39A73", 14)}
{clouds(rng, ground - 900, ground - 500, "#8C6A8E", 10)}
<ellipse cx="330" cy="{ground - 200:.1f}" rx="560" ry="330" fill="url(#sunglow)"/>
<circle cx="330" cy="{ground - 205:.1f}" r="44" fill="#F2B074" opacity="0.75"/>
{mesas(rng, ground - 125, "#4A2A38", 40, 160, 0.75)}
{mesas(rng, ground - 85, "#3D2331", 30, 120, 0.9)}
<g transform="translate(0,{ground:.1f})">{city}</g>
<rect x="0" y="{ground:.1f}" width="1000" height="{vh - ground + 1:.1f}" fill="url(#lake)"/>
<g mask="url(#reflmask)"><g transform="translate(0,{ground:.1f}) scale(1,-1)">{city}</g></g>
<g fill="#F0B58A" opacity="0.10">{"".join(ripple)}</g>
<g fill="#F2B074" opacity="0.22">{glitter}</g>
<rect x="0" y="{ground - 1:.1f}" width="1000" height="2" fill="#F0A37A" opacity="0.25"/>
<rect width="1000" height="{vh:.1f}" fill="url(#shade)"/>
</svg>'''


def main():
    img = mk.render(background_svg(), W, H)
    mk.save_jpeg(img, os.path.join(mk.IMG, "background.jpg"), 84, progressive=False)
    print("background: 1 picture")


if __name__ == "__main__":
    main()
