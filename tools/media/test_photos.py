#!/usr/bin/env python3
"""The photo set draws each place of the legal, religious and art routes as a scene of its own.

Reads the subject photos.py chooses for every photo those routes' catalogues name, and fails when two
different places of one route would be drawn as the same scene (a cathedral counts apart from the
other churches: photos.py draws it as one). Nothing is rendered, so the imaging library is not needed.
"""
import os
import re
import sys
import types

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
if "PIL" not in sys.modules:
    try:
        import PIL  # noqa: F401
    except ImportError:  # only the scene choice is read here
        pil = types.ModuleType("PIL")
        pil.Image = types.ModuleType("PIL.Image")
        sys.modules["PIL"] = pil
        sys.modules["PIL.Image"] = pil.Image
import photos  # noqa: E402

ROUTES = ("roteiroJuridico.xml", "roteiroReligioso.xml", "roteiroArte.xml")


def scene(kind, title):
    if kind == "church" and "catedral" in photos.plain(title):
        return "cathedral"
    return kind


def main():
    dao = os.path.join(here, "..", "..", "dao")
    known = photos.scan(dao)
    failures = []
    for route in ROUTES:
        text = open(os.path.join(dao, route), encoding="utf-8").read()
        names = sorted(set(re.findall(r"fotos/([A-Za-z0-9_]+)\.jpg", text)))
        if len(names) < 4:
            failures.append("%s: only %d photos found" % (route, len(names)))
        seen = {}
        for name in names:
            title = known[name][0]
            s = scene(photos.kind_of(title, name), title)
            if s in seen and seen[s] != title:
                failures.append("%s: %r and %r are both drawn as %s" % (route, seen[s], title, s))
            seen.setdefault(s, title)
    for f in failures:
        print("FAIL", f)
    print("photos: %d routes checked, %d shared scenes" % (len(ROUTES), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
