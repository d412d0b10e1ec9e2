#!/usr/bin/env python3
"""Writes assets/nmea/visita_guiada.nmea: a recorded walk along the guided tour of Valmira.

The desktop build has no GPS; its location service replays this log instead (one fix a second), so
the tour can be walked on a computer. The walk starts about 400 m north-west of the first stop,
walks (about 12 m a fix, wandering a little) to each of the five stops in tour order, lingers about
45 s within a few metres of each one (time to open the stop and check in), and leaves towards the
lake after the last. Each fix is a $GPGGA sentence (position, HDOP, altitude) followed by a $GPRMC
sentence (position, speed, course, date), both with valid checksums. The app's reader (Qt's NMEA
source, user-equivalent range error 5 m) gives each fix a horizontal accuracy of 2 x HDOP x 5 m, so
HDOP lies between 0.6 and 1.4 for accuracies of 6 to 14 m. Date 2026-06-15, from 13:00:00 UTC.

Deterministic (fixed seed, Python standard library only). Run from the repository root:
    python3 tools/tour/make_nmea.py
"""
import math
import os
import random
import sys

# The stops in tour order; the same positions as dao/visitaGuiada.xml and the app's built-in list.
STOPS = [
    ("Praça dos Três Sinos", -15.78350, -47.91200),
    ("Catedral de Santa Luzia", -15.78720, -47.90850),
    ("Museu da Cidade", -15.79080, -47.90480),
    ("Mercado Municipal", -15.79350, -47.90900),
    ("Mirante da Lagoa", -15.79010, -47.91420),
]
RADIUS = 6378000.0        # the app measures on this sphere
START_OFFSET = 400.0      # metres from the first stop, to the north-west
PACE = 12.0               # metres a fix while walking
PAUSE = 45                # fixes spent at each stop
PAUSE_RADIUS = 8.0        # the stay keeps within this many metres of the stop
LEAVE = 240.0             # metres walked away from the last stop, towards the lake (south-west)
START_SECONDS = 13 * 3600  # 13:00:00 UTC
DATE = "150626"           # ddmmyy: 2026-06-15
SEED = 20260615
OUT = os.path.join("assets", "nmea", "visita_guiada.nmea")

M_PER_DEG = RADIUS * math.pi / 180.0
COS_LAT = math.cos(math.radians(STOPS[0][1]))


def to_xy(lat, lon):
    """Metres east and north of the first stop (a flat map is exact enough over two kilometres)."""
    return ((lon - STOPS[0][2]) * M_PER_DEG * COS_LAT, (lat - STOPS[0][1]) * M_PER_DEG)


def to_latlon(x, y):
    return (STOPS[0][1] + y / M_PER_DEG, STOPS[0][2] + x / (M_PER_DEG * COS_LAT))


def checksum(body):
    value = 0
    for ch in body.encode("ascii"):
        value ^= ch
    return "%02X" % value


def sentence(body):
    return "$%s*%s" % (body, checksum(body))


def nmea_angle(value, degree_digits, positive, negative):
    hemisphere = positive if value >= 0 else negative
    value = abs(value)
    degrees = int(value)
    minutes = (value - degrees) * 60.0
    if round(minutes, 5) >= 60.0:  # 59.999996 would print as 60.00000
        degrees, minutes = degrees + 1, 0.0
    return "%0*d%08.5f" % (degree_digits, degrees, minutes), hemisphere


def clock(seconds):
    return "%02d%02d%02d.00" % (seconds // 3600, seconds // 60 % 60, seconds % 60)


class Walk:
    def __init__(self, rng):
        self.rng = rng
        self.fixes = []          # (x, y, speed m/s, course degrees)
        self.course = 135.0
        self.wander = 0.0        # sideways drift of the walker, metres

    def add(self, x, y):
        if self.fixes:
            px, py = self.fixes[-1][0], self.fixes[-1][1]
            dx, dy = x - px, y - py
            speed = math.hypot(dx, dy)
            if speed > 0.5:
                self.course = math.degrees(math.atan2(dx, dy)) % 360.0
        else:
            speed = 0.0
        self.fixes.append((x, y, speed, self.course))

    def walk_to(self, tx, ty, arrive_within=6.0):
        x, y = self.fixes[-1][0], self.fixes[-1][1]
        while True:
            dx, dy = tx - x, ty - y
            left = math.hypot(dx, dy)
            if left <= PACE:
                # the last stride ends a few metres short of (or beside) the target
                angle = self.rng.uniform(0, 2 * math.pi)
                r = self.rng.uniform(1.0, arrive_within)
                x, y = tx + r * math.cos(angle), ty + r * math.sin(angle)
                self.wander = 0.0
                self.add(x, y)
                return
            stride = min(left - 0.5, self.rng.uniform(PACE - 1.5, PACE + 1.5))
            ux, uy = dx / left, dy / left
            # a gentle sideways wander that fades out near the target
            self.wander = max(-4.0, min(4.0, self.wander + self.rng.uniform(-1.2, 1.2)))
            fade = min(1.0, left / 60.0)
            x += ux * stride
            y += uy * stride
            self.add(x - uy * self.wander * fade * 0.25, y + ux * self.wander * fade * 0.25)
            x, y = self.fixes[-1][0], self.fixes[-1][1]

    def linger(self, cx, cy):
        x, y = self.fixes[-1][0], self.fixes[-1][1]
        for _ in range(PAUSE):
            x += self.rng.uniform(-1.5, 1.5)
            y += self.rng.uniform(-1.5, 1.5)
            d = math.hypot(x - cx, y - cy)
            if d > PAUSE_RADIUS:  # step back towards the stop
                x = cx + (x - cx) * PAUSE_RADIUS / d * 0.8
                y = cy + (y - cy) * PAUSE_RADIUS / d * 0.8
            self.add(x, y)


def build():
    rng = random.Random(SEED)
    walk = Walk(rng)
    bearing = math.radians(315.0)  # north-west of the first stop
    walk.add(START_OFFSET * math.sin(bearing), START_OFFSET * math.cos(bearing))
    for _, lat, lon in STOPS:
        tx, ty = to_xy(lat, lon)
        walk.walk_to(tx, ty)
        walk.linger(tx, ty)
    lx, ly = to_xy(STOPS[-1][1], STOPS[-1][2])
    away = math.radians(235.0)
    walk.walk_to(lx + LEAVE * math.sin(away), ly + LEAVE * math.cos(away), arrive_within=10.0)

    lines = []
    altitude = 1172.0
    for i, (x, y, speed, course) in enumerate(walk.fixes):
        lat, lon = to_latlon(x, y)
        t = clock(START_SECONDS + i)
        la, ns = nmea_angle(lat, 2, "N", "S")
        lo, ew = nmea_angle(lon, 3, "E", "W")
        hdop = rng.choice((0.6, 0.7, 0.8, 0.8, 0.9, 0.9, 1.0, 1.0, 1.1, 1.2, 1.4))
        satellites = rng.randint(7, 11)
        altitude = max(1160.0, min(1185.0, altitude + rng.uniform(-0.4, 0.4)))
        lines.append(sentence("GPGGA,%s,%s,%s,%s,%s,1,%02d,%.1f,%.1f,M,-11.3,M,," %
                              (t, la, ns, lo, ew, satellites, hdop, altitude)))
        knots = speed * 3600.0 / 1852.0
        lines.append(sentence("GPRMC,%s,A,%s,%s,%s,%s,%.1f,%.1f,%s,,,A" %
                              (t, la, ns, lo, ew, knots, course, DATE)))
    return lines, len(walk.fixes)


def main():
    if not os.path.isdir("assets"):
        sys.exit("run from the repository root")
    lines, fixes = build()
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="ascii", newline="") as out:
        out.write("\r\n".join(lines) + "\r\n")
    print("%s: %d fixes, %d s of walking" % (OUT, fixes, fixes))


if __name__ == "__main__":
    main()
