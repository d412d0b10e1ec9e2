#!/usr/bin/env python3
"""Writes assets/map/valmira.json: the packaged vector map of Valmira that the app draws offline.

The map is made to agree with the catalogues: the districts are the regions nearest to each
district's places (a Voronoi partition of the district seeds, clipped to the city's outline), so
every place lies in the district its catalogue names; Lago Serrano keeps clear of every place; each
place gets a short access street to the nearest avenue unless one already passes close by; and the
recorded walk of the guided tour (assets/nmea/visita_guiada.nmea) becomes the streets it follows.

Format (documented for the reader in src/map/MapData.h): one JSON object, keys sorted, no spaces:
  {"v":1,"ref":[lat,lon],"areas":[{"k":kind,"n":name,"l":[lat,lon],"p":[...]}],
   "lines":[{"k":kind,"n":name,"p":[...]}],"stations":[{"n":name,"p":[lat,lon]}]}
Coordinates are integers in units of 1e-5 degree; "p" is a flat list lat0,lon0,lat1,lon1,...
Area kinds: land, water, park, district. Line kinds: axis, avenue, street, path, metro, border.

Deterministic (Python standard library only). Run from the repository root:
    python3 tools/map/make_map.py
"""
import glob
import json
import math
import os
import re
import xml.etree.ElementTree as ET

OUT = os.path.join("assets", "map", "valmira.json")
NMEA = os.path.join("assets", "nmea", "visita_guiada.nmea")
REF = (-15.7835, -47.9120)  # the city centre
R = 6371008.8
KX = math.cos(math.radians(REF[0])) * R * math.pi / 180.0
KY = R * math.pi / 180.0


def xy(lat, lon):
    return ((lon - REF[1]) * KX, (lat - REF[0]) * KY)


def ll(x, y):
    return (REF[0] + y / KY, REF[1] + x / KX)


def chaikin(points, rounds=3, closed=True):
    for _ in range(rounds):
        out = []
        n = len(points)
        last = n if closed else n - 1
        if not closed:
            out.append(points[0])
        for i in range(last):
            a, b = points[i], points[(i + 1) % n]
            out.append((0.75 * a[0] + 0.25 * b[0], 0.75 * a[1] + 0.25 * b[1]))
            out.append((0.25 * a[0] + 0.75 * b[0], 0.25 * a[1] + 0.75 * b[1]))
        if not closed:
            out.append(points[-1])
        points = out
    return points


def inside(pt, poly):
    x, y = pt
    c = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


def clip_half(poly, a, b):
    """Keeps the part of a convex-or-not polygon on the side where (p - a) . b <= 0."""
    out = []
    n = len(poly)
    for i in range(n):
        p, q = poly[i], poly[(i + 1) % n]
        dp = (p[0] - a[0]) * b[0] + (p[1] - a[1]) * b[1]
        dq = (q[0] - a[0]) * b[0] + (q[1] - a[1]) * b[1]
        if dp <= 0:
            out.append(p)
        if (dp <= 0) != (dq <= 0):
            t = dp / (dp - dq)
            out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    return out


def seg_dist(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = dx * dx + dy * dy
    t = 0 if L == 0 else max(0, min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / L))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy), (a[0] + t * dx, a[1] + t * dy)


def nearest_on(p, line):
    best = (1e18, None)
    for i in range(len(line) - 1):
        d = seg_dist(p, line[i], line[i + 1])
        if d[0] < best[0]:
            best = d
    return best


def simplify(points, tol):
    if len(points) < 3:
        return points
    a, b = points[0], points[-1]
    worst, at = 0, 0
    for i in range(1, len(points) - 1):
        d = seg_dist(points[i], a, b)[0]
        if d > worst:
            worst, at = d, i
    if worst <= tol:
        return [a, b]
    return simplify(points[: at + 1], tol)[:-1] + simplify(points[at:], tol)


# --- the catalogues' places -------------------------------------------------------------------------
POS = re.compile(r"(?:/@|loc:)(-?\d+(?:\.\d+)?),(-?\d+(?:\.\d+)?)")


def places():
    found = {}
    for path in sorted(glob.glob("dao/*.xml")):
        root = ET.parse(path).getroot()
        for item in root.iter("item"):
            link = item.find(".//mapa")
            if link is None or not link.text:
                continue
            m = POS.search(link.text)
            if not m:
                continue
            bairro = item.find("./pt_BR/bairro")
            if bairro is None:
                bairro = item.find("./bairro")
            name = bairro.text.strip() if bairro is not None and bairro.text else ""
            key = (float(m.group(1)), float(m.group(2)))
            if name or key not in found:
                found[key] = name
    return sorted(found.items())


# --- the landscape ----------------------------------------------------------------------------------
OUTLINE = [(-15.672, -48.050), (-15.676, -47.990), (-15.700, -47.930), (-15.712, -47.880),
           (-15.700, -47.840), (-15.720, -47.790), (-15.780, -47.772), (-15.840, -47.780),
           (-15.884, -47.812), (-15.890, -47.860), (-15.884, -47.905), (-15.878, -47.950),
           (-15.840, -47.962), (-15.805, -47.965), (-15.770, -47.980), (-15.740, -48.020),
           (-15.705, -48.058)]

LAKE = [(-15.712, -47.870), (-15.728, -47.865), (-15.748, -47.868), (-15.766, -47.874),
        (-15.780, -47.872), (-15.792, -47.866), (-15.806, -47.862), (-15.818, -47.861),
        (-15.834, -47.859), (-15.845, -47.852), (-15.849, -47.838), (-15.851, -47.818),
        (-15.842, -47.800), (-15.822, -47.793), (-15.800, -47.800), (-15.780, -47.806),
        (-15.758, -47.818), (-15.738, -47.832), (-15.722, -47.846), (-15.708, -47.858)]

PARKS = [
    ("Parque da Cidade Dona Lúcia", [(-15.7955, -47.9335), (-15.7955, -47.9185), (-15.8075, -47.9160),
                                     (-15.8085, -47.9250), (-15.8050, -47.9345)]),
    ("Jardim Botânico de Valmira", [(-15.8500, -47.8520), (-15.8540, -47.8330), (-15.8700, -47.8200),
                                    (-15.8800, -47.8250), (-15.8760, -47.8420), (-15.8620, -47.8530)]),
    ("Serra do Mirante", [(-15.6900, -48.0420), (-15.6830, -48.0200), (-15.6950, -48.0050),
                          (-15.7120, -47.9950), (-15.7180, -48.0100), (-15.7050, -48.0300)]),
    ("Esplanada", [(-15.7822, -47.9020), (-15.7822, -47.8890), (-15.7852, -47.8890),
                   (-15.7852, -47.9020)]),
    ("Bosque das Flores", [(-15.7410, -47.9120), (-15.7420, -47.9040), (-15.7480, -47.9030),
                           (-15.7490, -47.9110)]),
]

# Main avenues and axes: (kind, name, points).
ROADS = [
    ("axis", "Eixo Monumental", [(-15.7800, -47.9560), (-15.7812, -47.9420), (-15.7826, -47.9300),
                                 (-15.7833, -47.9180), (-15.7837, -47.9050), (-15.7839, -47.8900),
                                 (-15.7840, -47.8800)]),
    ("axis", "Eixo Rodoviário", [(-15.7420, -47.8960), (-15.7560, -47.9010), (-15.7700, -47.9070),
                                 (-15.7800, -47.9110), (-15.7900, -47.9130), (-15.8000, -47.9140),
                                 (-15.8150, -47.9160), (-15.8400, -47.9180), (-15.8700, -47.9200)]),
    ("avenue", "Via W3 Norte", [(-15.7450, -47.9060), (-15.7600, -47.9120), (-15.7740, -47.9170),
                                (-15.7833, -47.9200)]),
    ("avenue", "Via W3 Sul", [(-15.7833, -47.9200), (-15.7930, -47.9215), (-15.8020, -47.9240),
                              (-15.8120, -47.9260)]),
    ("avenue", "Via L2 Norte", [(-15.7500, -47.8960), (-15.7640, -47.9010), (-15.7760, -47.9040),
                                (-15.7837, -47.9050)]),
    ("avenue", "Via L2 Sul", [(-15.7837, -47.9050), (-15.7920, -47.9010), (-15.8010, -47.8960),
                              (-15.8100, -47.8900)]),
    ("avenue", "Avenida das Nações", [(-15.7840, -47.8800), (-15.7960, -47.8850), (-15.8060, -47.8920),
                                      (-15.8180, -47.8860), (-15.8300, -47.8800), (-15.8450, -47.8620),
                                      (-15.8600, -47.8450), (-15.8760, -47.8270)]),
    ("avenue", "Avenida Beira-Lago", [(-15.7700, -47.8780), (-15.7850, -47.8770), (-15.7980, -47.8720),
                                      (-15.8060, -47.8680), (-15.8160, -47.8700), (-15.8290, -47.8680),
                                      (-15.8390, -47.8640)]),
    ("avenue", "Avenida Central", [(-15.7942, -47.9360), (-15.7942, -47.9200), (-15.7942, -47.9068),
                                   (-15.7950, -47.8990), (-15.7962, -47.8900)]),
    ("avenue", "Estrada da Serra", [(-15.7812, -47.9420), (-15.7700, -47.9480), (-15.7480, -47.9520),
                                    (-15.7300, -47.9640), (-15.7160, -47.9900), (-15.7060, -48.0040),
                                    (-15.7000, -48.0130), (-15.6950, -48.0220), (-15.6880, -48.0340)]),
    ("avenue", "Via do Aeroporto", [(-15.8150, -47.9160), (-15.8300, -47.9250), (-15.8500, -47.9290),
                                    (-15.8620, -47.9290), (-15.8711, -47.9186)]),
]

# The tour's streets, leg by leg from the start of the walk through the five stops and away.
TOUR_NAMES = ["Rua do Arraial", "Rua dos Pioneiros", "Travessa do Museu", "Rua do Mercado",
              "Ladeira do Mirante", "Rua da Lagoa"]

METRO = [
    ("Linha Verde", [("Arena", -15.7850, -47.9352), ("Parque", -15.7990, -47.9280),
                     ("Estação Central", -15.7942, -47.9068), ("Torre", -15.7895, -47.8960),
                     ("Nações", -15.8040, -47.8900), ("Porto do Lago", -15.8200, -47.8790)]),
    ("Linha Laranja", [("Vila das Flores", -15.7540, -47.9050), ("Hoteleiro Norte", -15.7760, -47.9100),
                       ("Estação Central", -15.7942, -47.9068), ("Hoteleiro Sul", -15.8000, -47.9130),
                       ("Aeroporto", -15.8680, -47.9215)]),
]


def read_walk():
    fixes = []
    with open(NMEA, encoding="ascii") as f:
        for line in f:
            parts = line.split(",")
            if not parts[0].endswith("GGA") or not parts[2]:
                continue
            lat = int(parts[2][:2]) + float(parts[2][2:]) / 60
            lon = int(parts[4][:3]) + float(parts[4][3:]) / 60
            fixes.append(xy(-lat if parts[3] == "S" else lat, -lon if parts[5] == "W" else lon))
    return fixes


def tour_streets(stops):
    walk = read_walk()
    legs, cur, k = [], [], 0
    for p in walk:
        cur.append(p)
        if k < len(stops) and math.hypot(p[0] - stops[k][0], p[1] - stops[k][1]) < 10:
            legs.append(cur)
            cur, k = [stops[k]], k + 1
            # skip the stay at the stop
    legs.append(cur)
    out = []
    for i, leg in enumerate(legs):
        pts = [p for j, p in enumerate(leg) if j == 0 or j == len(leg) - 1 or j % 3 == 0]
        out.append(("street", TOUR_NAMES[i % len(TOUR_NAMES)], simplify(pts, 3.0)))
    return out


def enc(points):
    flat = []
    for x, y in points:
        lat, lon = ll(x, y)
        flat += [round(lat * 1e5), round(lon * 1e5)]
    return flat


def enc_ll(lat, lon):
    return [round(lat * 1e5), round(lon * 1e5)]


def main():
    outline = chaikin([xy(*p) for p in OUTLINE], 3)
    lake = chaikin([xy(*p) for p in LAKE], 4)
    parks = [(n, chaikin([xy(*p) for p in poly], 2)) for n, poly in PARKS]
    pts = places()
    for (lat, lon), _ in pts:
        assert not inside(xy(lat, lon), lake), (lat, lon)

    # districts: the Voronoi cells of the places, each cell in its place's district; a district is the
    # union of its places' cells, and a border runs wherever two cells of different districts meet
    groups = {}
    for (lat, lon), name in pts:
        if name:
            groups.setdefault(name, []).append(xy(lat, lon))
    names = sorted(groups)
    sites = sorted((p, n) for n in names for p in groups[n])
    seeds = {}
    for n, g in groups.items():
        mean = (sum(p[0] for p in g) / len(g), sum(p[1] for p in g) / len(g))
        seeds[n] = min(g, key=lambda p: math.hypot(p[0] - mean[0], p[1] - mean[1]))
    parts = []  # (district, ring)
    borders = []
    for i, (a, n) in enumerate(sites):
        cell = list(outline)
        for j, (b, m) in enumerate(sites):
            if j == i:
                continue
            mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
            cell = clip_half(cell, mid, (b[0] - a[0], b[1] - a[1]))
        parts.append((n, cell))
        for j, (b, m) in enumerate(sites):
            if j <= i or m == n:
                continue
            mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
            dirx, diry = b[0] - a[0], b[1] - a[1]
            L = math.hypot(dirx, diry)

            def on(p):
                return abs((p[0] - mid[0]) * dirx + (p[1] - mid[1]) * diry) / L < 0.01

            for k in range(len(cell)):
                p, q = cell[k], cell[(k + 1) % len(cell)]
                if on(p) and on(q) and math.hypot(p[0] - q[0], p[1] - q[1]) > 1:
                    borders.append(("border", "", [p, q]))
    cells = {}
    for n, ring in parts:
        cells.setdefault(n, []).append(ring)
    for n in names:
        for p in groups[n]:
            assert any(inside(p, ring) for ring in cells[n]), (n, ll(*p))

    lines = []
    for kind, name, poly in ROADS:
        lines.append((kind, name, chaikin([xy(*p) for p in poly], 2, closed=False)))
    tour = tour_streets([xy(-15.78350, -47.91200), xy(-15.78720, -47.90850), xy(-15.79080, -47.90480),
                         xy(-15.79350, -47.90900), xy(-15.79010, -47.91420)])
    lines += tour

    # a grid of local streets around each district's places, on land, outside the parks
    grid = []
    for n in names:
        g = groups[n]
        x0 = min(p[0] for p in g) - 700
        x1 = max(p[0] for p in g) + 700
        y0 = min(p[1] for p in g) - 700
        y1 = max(p[1] for p in g) + 700
        step = 170 if n == "Centro Histórico" else 240 if n != "Alto da Serra" else 420
        ang = math.radians(12 if "Asa" in n else -8 if "Lag" in n or "Porto" in n else 0)
        cx, cy = seeds[n]

        def keep(p):
            return (any(inside(p, ring) for ring in cells[n]) and not inside(p, lake) and inside(p, outline)
                    and not any(inside(p, poly) for _, poly in parks))

        for direction in (0, 1):
            span = max(x1 - x0, y1 - y0) / 2 + 200
            t = -span
            while t <= span:
                run = []
                s = -span
                while s <= span:
                    u, v = (t, s) if direction == 0 else (s, t)
                    p = (cx + u * math.cos(ang) - v * math.sin(ang), cy + u * math.sin(ang) + v * math.cos(ang))
                    if x0 <= p[0] <= x1 and y0 <= p[1] <= y1 and keep(p):
                        run.append(p)
                    else:
                        if len(run) > 2:
                            grid.append(("path", "", [run[0], run[-1]]))
                        run = []
                    s += 40
                if len(run) > 2:
                    grid.append(("path", "", [run[0], run[-1]]))
                t += step
    lines += grid
    lines += borders

    # access streets: a place far from every street gets one to the nearest avenue
    named = [l for l in lines if l[0] in ("axis", "avenue")]
    for (lat, lon), _ in pts:
        p = xy(lat, lon)
        d = min(nearest_on(p, l[2])[0] for l in lines if l[0] != "border")
        if d > 120:
            best = min((nearest_on(p, l[2]) for l in named), key=lambda r: r[0])
            lines.append(("street", "", [p, best[1]]))

    metro = []
    stations = {}
    for name, stops in METRO:
        metro.append(("metro", name, chaikin([xy(lat, lon) for _, lat, lon in stops], 2, closed=False)))
        for s, lat, lon in stops:
            stations[s] = (lat, lon)

    areas = [{"k": "land", "n": "Valmira", "p": enc(outline)},
             {"k": "water", "n": "Lago Serrano", "l": enc_ll(-15.790, -47.830), "p": enc(lake)}]
    for n in names:
        for k, ring in enumerate(cells[n]):
            area = {"k": "district", "n": n, "p": enc(ring)}
            if any(inside(seeds[n], r) for r in [ring]):
                area["l"] = enc([seeds[n]])
            areas.append(area)
    for n, poly in parks:
        cx = sum(p[0] for p in poly) / len(poly)
        cy = sum(p[1] for p in poly) / len(poly)
        areas.append({"k": "park", "n": n, "l": enc([(cx, cy)]), "p": enc(poly)})
    doc = {
        "v": 1,
        "ref": enc_ll(*REF),
        "areas": areas,
        "lines": [{"k": k, "n": n, "p": enc(p)} for k, n, p in lines + metro],
        "stations": [{"n": n, "p": enc_ll(*p)} for n, p in sorted(stations.items())],
    }
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps(doc, ensure_ascii=False, sort_keys=True, separators=(",", ":")))
        f.write("\n")


if __name__ == "__main__":
    main()
