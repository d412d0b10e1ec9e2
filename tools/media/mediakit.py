"""Shared helpers of the Orlavia media generators.

Every picture is first written as SVG and rasterised with rsvg-convert, then
saved with Pillow. Nothing here reads the clock or the environment, so the same
input always gives the same bytes.
"""
import hashlib
import io
import os
import random
import subprocess

from PIL import Image

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
MEDIA = os.path.join(REPO, "tools", "media")
IMG = os.path.join(REPO, "assets", "img")
MP3 = os.path.join(REPO, "assets", "mp3")

# Font families looked up by fontconfig when rsvg-convert lays out text.
SANS = "Lato, 'DejaVu Sans', sans-serif"
SANS_COND = "'DejaVu Sans Condensed', 'DejaVu Sans', sans-serif"

RED = "#430203"
DARK = "#1E222B"


def seeded(name):
    """A random generator whose seed depends only on ``name``."""
    digest = hashlib.sha256(name.encode("utf-8")).digest()
    return random.Random(int.from_bytes(digest[:8], "big"))


def esc(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;")
            .replace(">", "&gt;").replace('"', "&quot;"))


def render(svg, width, height):
    """Rasterise an SVG document to a Pillow RGBA image of width x height."""
    proc = subprocess.run(
        ["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png"],
        input=svg.encode("utf-8"), stdout=subprocess.PIPE, check=True)
    img = Image.open(io.BytesIO(proc.stdout))
    img.load()
    return img.convert("RGBA")


def ensure_dir(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)


def save_png(img, path):
    ensure_dir(path)
    img.save(path, "PNG", optimize=True)


def save_jpeg(img, path, quality=84, progressive=True):
    """Progressive by default; the start-up pictures are baseline (progressive=False): a baseline file
    decodes in about a third of the time and without a buffer of the whole image's coefficients."""
    ensure_dir(path)
    if img.mode != "RGB":
        bg = Image.new("RGB", img.size, (0, 0, 0))
        bg.paste(img, mask=img.split()[3] if img.mode == "RGBA" else None)
        img = bg
    img.save(path, "JPEG", quality=quality, optimize=True, progressive=progressive,
             subsampling="4:2:0")


def lerp(a, b, t):
    return a + (b - a) * t


def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def rgb_hex(c):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    ca, cb = hex_rgb(a), hex_rgb(b)
    return rgb_hex(tuple(lerp(x, y, t) for x, y in zip(ca, cb)))
