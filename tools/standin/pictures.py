#!/usr/bin/env python3
"""Pictures of the stand-in content server: media/news/<category>_<post>.jpg, one per news post, and
media/videos/<video>.jpg, one thumbnail per video of the feed.

Each picture is a crop of one of the city's packaged photos (assets/img/fotos), the photo chosen by
the words of the post or video and never used twice in a category, framed differently per post, with
a band in the category's colour that carries its pictogram; video thumbnails get a running time.
Fixed seeds: a second run writes the same files. Run from anywhere: tools/standin/pictures.py
"""
import hashlib
import os
import random
import re
import sys

from PIL import Image, ImageDraw, ImageEnhance, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import content  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
PHOTOS = os.path.join(ROOT, "assets", "img", "fotos")
OUT = os.path.join(HERE, "media")
FONT = "/usr/share/fonts/truetype/lato/Lato-Black.ttf"
FONT_FALLBACK = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

NEWS_SIZE = (640, 400)
VIDEO_SIZE = (320, 180)


def seeded(name):
    return random.Random(int.from_bytes(hashlib.sha256(name.encode()).digest()[:8], "big"))


def font(size):
    return ImageFont.truetype(FONT if os.path.exists(FONT) else FONT_FALLBACK, size)


def words(text):
    return set(w for w in re.split(r"[^a-z0-9]+", text.lower()) if len(w) > 2)


def pick_photo(keywords, used, rng, photos):
    """The photo whose name shares most words with the keywords, else a random unused one."""
    scored = sorted(((len(words(p) & keywords), p) for p in photos if p not in used), reverse=True)
    if scored and scored[0][0] > 0:
        best = [p for s, p in scored if s == scored[0][0]]
        return rng.choice(best)
    return rng.choice([p for p in photos if p not in used] or photos)


def crop(photo, size, rng):
    """A window of the photo at the picture's proportions, zoomed and moved by the seed."""
    img = Image.open(os.path.join(PHOTOS, photo)).convert("RGB")
    w, h = img.size
    ratio = size[0] / size[1]
    zoom = rng.uniform(0.72, 0.95)
    cw = min(w, int(h * ratio)) * zoom
    ch = cw / ratio
    x = rng.uniform(0, w - cw)
    y = rng.uniform(0, max(0, (h - 88) - ch))  # keep the photo's own caption band out
    img = img.crop((int(x), int(y), int(x + cw), int(y + ch))).resize(size, Image.LANCZOS)
    img = ImageEnhance.Color(img).enhance(rng.uniform(0.95, 1.2))
    return img


def pictogram(draw, kind, cx, cy, r, colour):
    """A simple white pictogram of a category, centred on (cx, cy) within radius r."""
    white = (255, 255, 255, 255)
    if kind == "alert":
        draw.polygon([(cx, cy - r), (cx + r, cy + r * 0.8), (cx - r, cy + r * 0.8)], fill=white)
        draw.rectangle([cx - r * 0.1, cy - r * 0.45, cx + r * 0.1, cy + r * 0.3], fill=colour)
        draw.ellipse([cx - r * 0.12, cy + r * 0.45, cx + r * 0.12, cy + r * 0.69], fill=colour)
    elif kind == "tip":
        draw.ellipse([cx - r * 0.7, cy - r, cx + r * 0.7, cy + r * 0.4], fill=white)
        draw.rectangle([cx - r * 0.35, cy + r * 0.3, cx + r * 0.35, cy + r * 0.85], fill=white)
        draw.rectangle([cx - r * 0.35, cy + r * 0.5, cx + r * 0.35, cy + r * 0.58], fill=colour)
    elif kind == "monument":
        draw.polygon([(cx - r, cy - r * 0.35), (cx, cy - r), (cx + r, cy - r * 0.35)], fill=white)
        for i in range(4):
            x = cx - r * 0.8 + i * r * 0.53
            draw.rectangle([x, cy - r * 0.25, x + r * 0.22, cy + r * 0.65], fill=white)
        draw.rectangle([cx - r, cy + r * 0.72, cx + r, cy + r * 0.95], fill=white)
    elif kind == "bus":
        draw.rounded_rectangle([cx - r, cy - r * 0.8, cx + r, cy + r * 0.6], radius=r * 0.25, fill=white)
        draw.rectangle([cx - r * 0.8, cy - r * 0.55, cx + r * 0.8, cy - r * 0.05], fill=colour)
        for x in (cx - r * 0.6, cx + r * 0.6):
            draw.ellipse([x - r * 0.22, cy + r * 0.45, x + r * 0.22, cy + r * 0.89], fill=white)
    elif kind == "hospital":
        draw.rectangle([cx - r * 0.3, cy - r, cx + r * 0.3, cy + r], fill=white)
        draw.rectangle([cx - r, cy - r * 0.3, cx + r, cy + r * 0.3], fill=white)
    elif kind == "ball":
        draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=white)
        pts = [(cx + r * 0.42 * __import__("math").cos(a), cy + r * 0.42 * __import__("math").sin(a))
               for a in [(-90 + 72 * i) * 3.14159 / 180 for i in range(5)]]
        draw.polygon(pts, fill=colour)
    elif kind == "info":
        draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=white)
        draw.ellipse([cx - r * 0.14, cy - r * 0.66, cx + r * 0.14, cy - r * 0.38], fill=colour)
        draw.rectangle([cx - r * 0.12, cy - r * 0.2, cx + r * 0.12, cy + r * 0.62], fill=colour)
    elif kind == "play":
        draw.polygon([(cx - r * 0.5, cy - r * 0.7), (cx + r * 0.75, cy), (cx - r * 0.5, cy + r * 0.7)], fill=white)


def news_picture(category, slug, photo, rng):
    meta = content.CATEGORY_LOOK[category]
    img = crop(photo, NEWS_SIZE, rng).convert("RGBA")
    w, h = img.size
    colour = tuple(int(meta["colour"][i:i + 2], 16) for i in (1, 3, 5)) + (255,)
    overlay = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(overlay)
    # A darkening towards the bottom, so the band reads over any photo.
    for y in range(h // 2, h):
        a = int(150 * (y - h // 2) / (h // 2))
        d.line([(0, y), (w, y)], fill=(10, 4, 4, a))
    img = Image.alpha_composite(img, overlay)
    d = ImageDraw.Draw(img)
    # The category's badge: a disc with its pictogram and its name beside it.
    r = 30
    cx, cy = 28 + r, h - 28 - r
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=colour)
    pictogram(d, meta["pictogram"], cx, cy, r * 0.55, colour)
    label = meta["label"].upper()
    f = font(22)
    d.text((cx + r + 14, cy - 13), label, font=f, fill=(255, 255, 255, 255))
    tw = d.textlength(label, font=f)
    d.rectangle([cx + r + 14, cy + 16, cx + r + 14 + min(tw, 90), cy + 19], fill=colour)
    return img.convert("RGB")


def video_picture(video, photo, rng):
    img = crop(photo, VIDEO_SIZE, rng).convert("RGBA")
    d = ImageDraw.Draw(img)
    w, h = img.size
    minutes, seconds = video["duration"] // 60, video["duration"] % 60
    text = f"{minutes}:{seconds:02d}"
    f = font(15)
    tw = d.textlength(text, font=f)
    d.rounded_rectangle([w - tw - 18, h - 28, w - 6, h - 8], radius=4, fill=(0, 0, 0, 190))
    d.text((w - tw - 12, h - 27), text, font=f, fill=(255, 255, 255, 255))
    return img.convert("RGB")


def main():
    photos = sorted(p for p in os.listdir(PHOTOS) if p.endswith(".jpg"))
    written = set()
    for category, posts in content.posts_table().items():
        used = set()
        for slug, keywords in posts:
            rng = seeded(category + "/" + slug)
            photo = pick_photo(words(keywords) | words(slug), used, rng, photos)
            used.add(photo)
            path = os.path.join(OUT, "news", f"{category}_{slug}.jpg")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            news_picture(category, slug, photo, rng).save(path, "JPEG", quality=78, optimize=True, progressive=True)
            written.add(path)
    used = set()
    for video in content.VIDEOS:
        rng = seeded("video/" + video["id"])
        photo = pick_photo(words(video["photo"]), used, rng, photos)
        used.add(photo)
        path = os.path.join(OUT, "videos", video["id"] + ".jpg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        video_picture(video, photo, rng).save(path, "JPEG", quality=80, optimize=True)
        written.add(path)
    for folder in ("news", "videos"):
        for name in os.listdir(os.path.join(OUT, folder)):
            path = os.path.join(OUT, folder, name)
            if path not in written:
                os.remove(path)
    print(f"pictures: {len(written)} written under {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
