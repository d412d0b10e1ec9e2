#!/usr/bin/env python3
"""assets/img/logo_lusca.svg: the logo of Lusca, the studio that makes the
app. A squid drawn as a compass needle inside a compass ring, the word
"lusca" in a monoline lettering and a small "orlavia" line. Every letter is a
stroked path, so the picture needs no font; cream and white on transparent."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mediakit as mk  # noqa: E402

W, H = 434, 612
CREAM = "#F4E9D8"
WHITE = "#FFFFFF"


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


# Monoline letters: each takes the left x, the baseline y and the x-height h,
# and returns (path data, advance width).
def l_(x, b, h):
    return "M%s,%s V%s" % (f(x), f(b - h * 1.42), f(b)), 0.0


def i_(x, b, h):
    return "M%s,%s V%s M%s,%s v0.01" % (f(x), f(b - h), f(b), f(x), f(b - h * 1.36)), 0.0


def o_(x, b, h):
    r = h / 2.0
    cx, cy = x + r, b - r
    return ("M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s"
            % (f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy))), h


def a_(x, b, h):
    d, w = o_(x, b, h)
    return d + " M%s,%s V%s" % (f(x + w), f(b - h), f(b)), w


def u_(x, b, h):
    w = h * 0.8
    r = w / 2.0
    return ("M%s,%s V%s A%s,%s 0 0 0 %s,%s V%s M%s,%s V%s"
            % (f(x), f(b - h), f(b - r), f(r), f(r), f(x + w), f(b - r), f(b - h),
               f(x + w), f(b - r), f(b))), w


def s_(x, b, h):
    w = h * 0.62
    rx, ry = w / 2.0, h / 4.0
    cx = x + rx
    a0 = math.radians(-35)
    sx, sy = cx + rx * math.cos(a0), (b - 3 * ry) + ry * math.sin(a0)
    ex, ey = cx - rx * math.cos(a0), (b - ry) - ry * math.sin(a0)
    return ("M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 1 %s,%s"
            % (f(sx), f(sy), f(rx), f(ry), f(cx), f(b - 2 * ry), f(rx), f(ry), f(ex), f(ey))), w


def c_(x, b, h):
    r = h / 2.0
    cx, cy = x + r, b - r
    a0 = math.radians(40)
    return ("M%s,%s A%s,%s 0 1 0 %s,%s"
            % (f(cx + r * math.cos(a0)), f(cy - r * math.sin(a0)), f(r), f(r),
               f(cx + r * math.cos(a0)), f(cy + r * math.sin(a0)))), r + r * math.cos(a0)


def r_(x, b, h):
    w = h * 0.55
    return ("M%s,%s V%s M%s,%s Q%s,%s %s,%s"
            % (f(x), f(b - h), f(b), f(x), f(b - h * 0.55), f(x + w * 0.15), f(b - h),
               f(x + w), f(b - h * 0.92))), w


def v_(x, b, h):
    w = h * 0.9
    return "M%s,%s L%s,%s L%s,%s" % (f(x), f(b - h), f(x + w / 2), f(b), f(x + w), f(b - h)), w


LETTERS = {"l": l_, "i": i_, "o": o_, "a": a_, "u": u_, "s": s_, "c": c_, "r": r_, "v": v_}


def word(text, centre_x, baseline, h, gap):
    """Lays out ``text`` centred on centre_x; returns path data."""
    widths = [LETTERS[ch](0, baseline, h)[1] for ch in text]
    total = sum(widths) + gap * (len(text) - 1)
    x = centre_x - total / 2.0
    parts = []
    for ch, w in zip(text, widths):
        d, _ = LETTERS[ch](x, baseline, h)
        parts.append(d)
        x += w + gap
    return " ".join(parts)


def emblem(cx, cy):
    out = []
    R = 150
    # compass ring with ticks and four points
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="6"/>'
               % (f(cx), f(cy), R, CREAM))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.55"/>'
               % (f(cx), f(cy), R - 16, CREAM))
    ticks = []
    for k in range(16):
        a = math.radians(k * 22.5)
        r0 = R - 16 if k % 2 else R - 26
        ticks.append("M%s,%s L%s,%s" % (f(cx + r0 * math.sin(a)), f(cy - r0 * math.cos(a)),
                                        f(cx + (R - 6) * math.sin(a)), f(cy - (R - 6) * math.cos(a))))
    out.append('<path d="%s" stroke="%s" stroke-width="3" stroke-linecap="round" stroke-opacity="0.8"/>'
               % (" ".join(ticks), CREAM))
    pts = []
    for k in range(4):
        a = math.radians(k * 90)
        tip = (cx + (R + 30) * math.sin(a), cy - (R + 30) * math.cos(a))
        l = (cx + (R - 2) * math.sin(a - 0.09), cy - (R - 2) * math.cos(a - 0.09))
        r = (cx + (R - 2) * math.sin(a + 0.09), cy - (R - 2) * math.cos(a + 0.09))
        pts.append("M%s,%s L%s,%s L%s,%s Z" % (f(l[0]), f(l[1]), f(tip[0]), f(tip[1]), f(r[0]), f(r[1])))
    out.append('<path d="%s" fill="%s"/>' % (" ".join(pts), CREAM))

    # the squid: mantle pointing north like a needle, eyes cut out, fins
    top, base, half = cy - 118, cy + 32, 44
    mantle = ("M%s,%s C%s,%s %s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s"
              % (f(cx), f(top),
                 f(cx + 30), f(top + 40), f(cx + half), f(base - 70), f(cx + half - 2), f(base - 10),
                 f(cx + half - 4), f(base + 4), f(cx + half - 20), f(base + 4),
                 f(cx), f(base + 12), f(cx - half + 20), f(base + 4),
                 f(cx - half + 4), f(base + 4), f(cx - half + 2), f(base - 10)))
    mantle += (" C%s,%s %s,%s %s,%s Z" % (f(cx - half), f(base - 70), f(cx - 30), f(top + 40), f(cx), f(top)))
    eyes = ""
    for sx in (-1, 1):
        ex, ey, er = cx + sx * 19, base - 18, 8.5
        eyes += (" M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z"
                 % (f(ex - er), f(ey), f(er), f(er), f(ex + er), f(ey), f(er), f(er), f(ex - er), f(ey)))
    fins = ("M%s,%s L%s,%s L%s,%s Z M%s,%s L%s,%s L%s,%s Z"
            % (f(cx - 22), f(top + 30), f(cx - 62), f(top + 58), f(cx - 34), f(top + 82),
               f(cx + 22), f(top + 30), f(cx + 62), f(top + 58), f(cx + 34), f(top + 82)))
    # a seam down the mantle
    seam = "M%s,%s L%s,%s" % (f(cx), f(top + 22), f(cx), f(base - 48))
    out.append('<path d="%s %s" fill="%s" fill-rule="evenodd"/>' % (mantle, eyes, WHITE))
    out.append('<path d="%s" fill="%s"/>' % (fins, WHITE))
    out.append('<path d="%s" stroke="%s" stroke-width="3" stroke-linecap="round" stroke-opacity="0.9" fill="none"/>'
               % (seam, "#C9BBA6"))

    # tentacles curling out below, the two long arms meeting at the south point
    t0 = base + 8
    arms = [
        "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
            f(cx - 34), f(t0), f(cx - 70), f(t0 + 18), f(cx - 96), f(t0 + 50), f(cx - 78), f(t0 + 74),
            f(cx - 66), f(t0 + 90), f(cx - 46), f(t0 + 76), f(cx - 56), f(t0 + 62)),
        "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
            f(cx - 20), f(t0 + 2), f(cx - 40), f(t0 + 36), f(cx - 48), f(t0 + 70), f(cx - 30), f(t0 + 92),
            f(cx - 22), f(t0 + 102), f(cx - 12), f(t0 + 94), f(cx - 16), f(t0 + 86)),
        "M%s,%s Q%s,%s %s,%s" % (f(cx - 7), f(t0 + 4), f(cx - 9), f(t0 + 70), f(cx), f(cy + R - 30)),
    ]
    mirror = []
    for d in arms:
        toks = d.replace("M", "M ").replace("C", " C ").replace("Q", " Q ").split()
        outp = []
        for t in toks:
            if "," in t:
                x, y = t.split(",")
                outp.append("%s,%s" % (f(2 * cx - float(x)), y))
            else:
                outp.append(t)
        mirror.append(" ".join(outp))
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round" '
               'stroke-linejoin="round"/>' % (" ".join(arms + mirror), WHITE))
    return "\n".join(out)


def logo_svg():
    cx, cy = W / 2.0, 204
    lusca = word("lusca", cx, 500, 80, 26)
    orlavia = word("orlavia", cx, 574, 24, 17)
    return """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="434" height="612" viewBox="0 0 434 612">
<title>Lusca</title>
%s
<path d="%s" fill="none" stroke="%s" stroke-width="17" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M%s,536 H%s M%s,536 H%s" stroke="%s" stroke-width="2" stroke-opacity="0.7"/>
<path d="%s" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round" stroke-opacity="0.9"/>
</svg>
""" % (emblem(cx, cy), lusca, WHITE, f(cx - 150), f(cx - 24), f(cx + 24), f(cx + 150), CREAM,
       orlavia, CREAM)


def main():
    path = os.path.join(mk.IMG, "logo_lusca.svg")
    mk.ensure_dir(path)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(logo_svg())
    print("logo: 1 picture")


if __name__ == "__main__":
    main()
