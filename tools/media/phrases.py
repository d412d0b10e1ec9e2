#!/usr/bin/env python3
"""Recordings of the useful phrases: assets/mp3/frase_NNN.mp3.

Reads dao/frasesUteis.xml; for each item speaks its pt_BR `frase` with
espeak-ng's Brazilian Portuguese voice and encodes it with lame (mono,
64 kbit/s) to the file its `audio` element names ("../assets/mp3/NAME.mp3").
Skips quietly when the catalogue is not there yet; safe to re-run. Recordings
of the folder that the catalogue no longer names are removed.
"""
import argparse
import concurrent.futures
import glob
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mediakit as mk  # noqa: E402

PREFIX = "../assets/mp3/"
VOICE = "pt-br"
SPEED = 140    # words per minute: a little slower than espeak-ng's 175, for learners
PITCH = 45


def phrases(xml_path):
    root = ET.parse(xml_path).getroot()
    out = []
    for item in root.findall("item"):
        audio = (item.findtext("audio") or "").strip()
        text = (item.findtext("pt_BR/frase") or "").strip()
        if not audio.startswith(PREFIX) or not text:
            print("phrases: skipped an item without audio or pt_BR phrase", file=sys.stderr)
            continue
        name = audio[len(PREFIX):]
        if not re.fullmatch(r"[a-z0-9_]+\.mp3", name):
            print("phrases: skipped odd name %r" % audio, file=sys.stderr)
            continue
        out.append((name, text))
    return out


def record(job):
    name, text, out_dir = job
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "frase.wav")
        subprocess.run(["espeak-ng", "-v", VOICE, "-s", str(SPEED), "-p", str(PITCH), "-w", wav, "--", text],
                       check=True)
        mp3 = os.path.join(tmp, "frase.mp3")
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", "64", "--noreplaygain", wav, mp3], check=True)
        with open(mp3, "rb") as src, open(os.path.join(out_dir, name), "wb") as dst:
            dst.write(src.read())
    return name


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--xml", default=os.path.join(mk.REPO, "dao", "frasesUteis.xml"))
    ap.add_argument("--out", default=mk.MP3)
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 2))
    args = ap.parse_args()
    if not os.path.exists(args.xml):
        print("phrases: %s not there yet, nothing recorded" % os.path.relpath(args.xml, mk.REPO))
        return
    try:
        items = phrases(args.xml)
    except ET.ParseError as exc:
        print("phrases: %s cannot be read yet (%s), nothing recorded" % (args.xml, exc))
        return
    os.makedirs(args.out, exist_ok=True)
    jobs = [(n, t, args.out) for n, t in items]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        names = set(pool.map(record, jobs))
    removed = 0
    for path in sorted(glob.glob(os.path.join(args.out, "frase_*.mp3"))):
        if os.path.basename(path) not in names:
            os.remove(path)
            removed += 1
    print("phrases: %d recordings%s" % (len(names), (", %d stale removed" % removed) if removed else ""))


if __name__ == "__main__":
    main()
