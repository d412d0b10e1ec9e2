#!/usr/bin/env python3
"""The directory card as a nine-patch: assets/img/card.png (24 x 24 px) with its @2x and @3x
forms. A rounded plate (corner radius 8, border 1 at 1x) in the card's translucent wine red with
a faint gold border, drawn four times larger and scaled down for smooth corners. A BorderImage
with 8-pixel borders stretches it to any card, and costs a renderer without a GPU far less than a
rounded, translucent rectangle."""
import os

from PIL import Image, ImageDraw

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
FILL = (0x5A, 0x0A, 0x0C, round(0.6 * 255))
BORDER = (0xF2, 0xB5, 0x44, 0x22)
SIZE, RADIUS, LINE = 24, 8, 1
OVERSAMPLE = 4


def card(scale):
    s = scale * OVERSAMPLE
    size = SIZE * s
    image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((0, 0, size - 1, size - 1), radius=RADIUS * s, fill=BORDER)
    inset = LINE * s
    # The fill replaces the border colour inside it, as a bordered rectangle draws.
    inner = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    ImageDraw.Draw(inner).rounded_rectangle((inset, inset, size - 1 - inset, size - 1 - inset),
                                            radius=(RADIUS - LINE) * s, fill=(255, 255, 255, 255))
    mask = inner.split()[3]
    image.paste(Image.new("RGBA", (size, size), FILL), (0, 0), mask)
    return image.resize((SIZE * scale, SIZE * scale), Image.LANCZOS)


def main():
    out = os.path.join(ROOT, "assets", "img")
    for scale, suffix in ((1, ""), (2, "@2x"), (3, "@3x")):
        card(scale).save(os.path.join(out, "card%s.png" % suffix), optimize=True)


if __name__ == "__main__":
    main()
