#!/usr/bin/env python3
"""Every text key the code names has a finished translation in each of the three bundles.

lupdate lists the qsTrId/qtTrId keys of qml/ and src/; each must appear in i18n/resources_<locale>.ts
with a non-empty translation that is not marked unfinished or vanished.
Usage: check_keys.py <lupdate> <source dir>
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LOCALES = ("pt_BR", "en_US", "es_ES")


def messages(path):
    return {m.get("id"): m for m in ET.parse(path).getroot().iter("message") if m.get("id")}


def main(lupdate, root):
    with tempfile.TemporaryDirectory() as scratch:
        used_ts = os.path.join(scratch, "used.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", "-extensions", "qml,js,cpp,h",
                        os.path.join(root, "qml"), os.path.join(root, "src"), "-ts", used_ts],
                       check=True, stderr=subprocess.DEVNULL)
        used = sorted(messages(used_ts))
    if not used:
        print("check_keys: lupdate found no key in the sources")
        return 1
    problems = []
    for locale in LOCALES:
        bundle = messages(os.path.join(root, "i18n", "resources_%s.ts" % locale))
        for key in used:
            message = bundle.get(key)
            translation = message.find("translation") if message is not None else None
            if translation is None:
                problems.append("%s: %s is missing" % (locale, key))
            elif translation.get("type") in ("unfinished", "vanished", "obsolete"):
                problems.append("%s: %s is %s" % (locale, key, translation.get("type")))
            elif not "".join(translation.itertext()).strip():
                problems.append("%s: %s has an empty translation" % (locale, key))
    for problem in problems:
        print("check_keys: " + problem)
    print("check_keys: %d keys used in the code, %d problems" % (len(used), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
