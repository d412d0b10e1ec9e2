"""The Valmira skyline as SVG fragments, shared by the splash pictures and
the background picture.

Coordinates: a strip 1000 units wide whose ground line is y = 0; buildings
rise into negative y. The caller places the strip with a transform.
"""
import mediakit as mk


def cathedral_ribs(cx, s, colour):
    """The light seams between the cathedral's ribs."""
    out = []
    for i in range(1, 7):
        t = i / 7.0
        xt = -58 + 116 * t
        xb = -50 + 100 * t
        xm = (xt + xb) / 2 * 0.55
        out.append("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (cx + xb * s, -4 * s, cx + xm * s, -70 * s,
                                                      cx + xt * s, -150 * s))
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" opacity="0.8"/>'
            % (" ".join(out), colour, 1.6 * s))


def cathedral(cx, s=1.0):
    """Catedral de Santa Luzia: a crown of curved ribs with a cross."""
    def p(x, y):
        return "%.1f,%.1f" % (cx + x * s, y * s)
    d = ["M" + p(-66, 0), "Q" + p(-26, -70) + " " + p(-58, -168)]
    tips = 7
    for i in range(tips):
        x0 = -58 + i * (116.0 / tips)
        d.append("L" + p(x0 + 116.0 / tips / 2, -140 + (abs(i - 3) * 4)))
        d.append("L" + p(x0 + 116.0 / tips, -168 - (0 if i == tips - 1 else 12 - abs(i - 2.5) * 4)))
    d.append("Q" + p(26, -70) + " " + p(66, 0) + "Z")
    body = '<path d="%s"/>' % " ".join(d)
    cross = ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f"/>'
             '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f"/>'
             % (cx - 2.5 * s, -215 * s, 5 * s, 60 * s, cx - 11 * s, -202 * s, 22 * s, 5 * s))
    return body + cross


def tv_tower(cx, s=1.0):
    """Torre de TV: a tripod base, a slim shaft, two pods and a mast."""
    def p(x, y):
        return "%.1f,%.1f" % (cx + x * s, y * s)
    legs = ("M" + p(-44, 0) + " Q" + p(-14, -60) + " " + p(-8, -130) + " L" + p(8, -130)
            + " Q" + p(14, -60) + " " + p(44, 0) + " L" + p(30, 0) + " Q" + p(10, -50)
            + " " + p(0, -70) + " Q" + p(-10, -50) + " " + p(-30, 0) + "Z")
    shaft = "M" + p(-8, -128) + " L" + p(-5, -318) + " L" + p(5, -318) + " L" + p(8, -128) + "Z"
    pod = ("M" + p(-30, -318) + " L" + p(30, -318) + " L" + p(22, -298) + " L" + p(-22, -298) + "Z"
           "M" + p(-26, -342) + " L" + p(26, -342) + " L" + p(30, -318) + " L" + p(-30, -318) + "Z")
    pod2 = "M" + p(-15, -362) + " L" + p(15, -362) + " L" + p(12, -348) + " L" + p(-12, -348) + "Z"
    mast = ("M" + p(-3, -342) + " L" + p(-3, -362) + " L" + p(3, -362) + " L" + p(3, -342) + "Z"
            "M" + p(-2, -362) + " L" + p(-1, -450) + " L" + p(1, -450) + " L" + p(2, -362) + "Z")
    return '<path d="%s"/>' % " ".join([legs, shaft, pod, pod2, mast])


def stadium(cx, s=1.0, arch_colour=None):
    """Arena Valmira: a low bowl under one great arch."""
    def p(x, y):
        return "%.1f,%.1f" % (cx + x * s, y * s)
    bowl = ("M" + p(-135, 0) + " L" + p(-124, -38) + " Q" + p(0, -70) + " " + p(124, -38)
            + " L" + p(135, 0) + "Z")
    ac = arch_colour or "currentColor"
    arch = ('<path d="M%s Q%s %s" fill="none" stroke="%s" stroke-width="%.1f" '
            'stroke-linecap="round"/>' % (p(-165, 2), p(0, -330), p(165, 2), ac, 9 * s))
    cables = "".join(
        '<path d="M%s L%s" fill="none" stroke="%s" stroke-width="%.1f" opacity="0.7"/>'
        % (p(x, -0.5 * (330 * (1 - (x / 165.0) ** 2)) * 1.0), p(x * 0.8, -50 + abs(x) * 0.09), ac, 1.4 * s)
        for x in (-110, -70, -35, 0, 35, 70, 110))
    return '<path d="%s"/>' % bowl + arch + cables


def palace(cx, s=1.0):
    """Palácio do Governo: twin slabs joined by a bridge, and a dome."""
    def r(x, y, w, h):
        return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f"/>' % (cx + x * s, y * s, w * s, h * s)
    dome = ('<path d="M%.1f,%.1f A%.1f,%.1f 0 0 1 %.1f,%.1f Z"/>'
            % (cx - 90 * s, -40 * s, 38 * s, 30 * s, cx - 14 * s, -40 * s))
    return (r(-12, -220, 16, 220) + r(10, -220, 16, 220) + r(-12, -160, 38, 9)
            + r(-100, -40, 210, 40) + dome)


def buildings(rng, x0, x1, hmin, hmax, wmin=18, wmax=52, gap=(0, 6), envelope=None):
    """A seeded row of block buildings between x0 and x1; returns rects.
    ``envelope(x)`` scales the height at x (lower blocks near landmarks)."""
    out = []
    x = x0
    while x < x1:
        w = rng.uniform(wmin, wmax)
        h = rng.uniform(hmin, hmax) * (envelope(x + w / 2) if envelope else 1.0)
        out.append((x, -h, w, h))
        if rng.random() < 0.25:  # a stepped top
            out.append((x + w * 0.2, -h - rng.uniform(8, 20), w * 0.6, 20))
        x += w + rng.uniform(*gap)
    return out


def windows(rng, rects, colour, density=0.18, size=3.2):
    parts = []
    for (x, y, w, h) in rects:
        if h < 40 or w < 14:
            continue
        cols = int((w - 4) // (size * 2.2))
        rows = int((h - 10) // (size * 2.6))
        for i in range(cols):
            for j in range(rows):
                if rng.random() < density:
                    parts.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f"/>'
                                 % (x + 4 + i * size * 2.2, y + 8 + j * size * 2.6, size, size * 1.3))
    return '<g fill="%s">%s</g>' % (colour, "".join(parts))


def rects_svg(rects):
    return "".join('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f"/>' % r for r in rects)


def ridge(rng, colour, base=-60, amp=40):
    """The plateau's edge behind the city: long flat tops and steep sides."""
    pts = ["-20,0", "-20,%.1f" % base]
    x = -20
    while x < 1020:
        x += rng.uniform(60, 160)
        y = base - rng.uniform(0, amp)
        pts.append("%.1f,%.1f" % (x - rng.uniform(15, 40), y))
        pts.append("%.1f,%.1f" % (x, y))
    pts.append("1020,0")
    return '<polygon fill="%s" points="%s"/>' % (colour, " ".join(pts))


def _envelope(x):
    """Keep the far blocks low where the cathedral and the arch stand."""
    f = 1.0
    for cx, half, depth in ((245, 90, 0.55), (800, 150, 0.5)):
        d = abs(x - cx) / half
        if d < 1:
            f = min(f, depth + (1 - depth) * d * d)
    return f


def skyline(seed, far, near, accent, lights=None, light_opacity=0.55, ridge_colour=None):
    """The whole skyline strip: the plateau ridge, a far row of blocks, then
    the landmarks and a near row. ``far``/``near`` are fill colours,
    ``accent`` the stadium arch."""
    rng = mk.seeded(seed)
    parts = []
    if ridge_colour:
        parts.append(ridge(rng, ridge_colour, -95, 55))
    far_rects = buildings(rng, -10, 1010, 60, 165, 20, 46, (0, 3), _envelope)
    near_rects = (buildings(rng, -10, 150, 30, 110)
                  + buildings(rng, 320, 420, 40, 120)
                  + buildings(rng, 600, 660, 30, 90)
                  + buildings(rng, 930, 1010, 40, 120))
    parts.append('<g fill="%s">%s</g>' % (far, rects_svg(far_rects)))
    parts.append('<g fill="%s" color="%s">' % (near, accent))
    parts.append(rects_svg(near_rects))
    parts.append(cathedral(245, 1.2))
    parts.append(cathedral_ribs(245, 1.2, far))
    parts.append(palace(470, 1.0))
    parts.append(tv_tower(620, 1.0))
    parts.append(stadium(800, 1.0))
    parts.append('</g>')
    if lights:
        parts.append('<g opacity="%.2f">%s</g>' % (light_opacity, windows(rng, near_rects + far_rects[::3], lights)))
    return "".join(parts)
