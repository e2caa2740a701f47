#!/usr/bin/env python3
"""Paints the game's icon into assets/icon/curbside.png (256 x 256): a green street bin on a rounded
sky-blue tile, the picture a player finds in the desktop's menu, task bar and window switcher.
Drawn four times too big and scaled down, which smooths the edges."""
import os

from PIL import Image, ImageDraw

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
# The suite paints into a temp folder of its own and compares.
ASSETS = os.environ.get("CURBSIDE_ASSETS_OUT") or os.path.join(ROOT, "assets")
OUT = os.path.join(ASSETS, "icon", "curbside.png")
SIZE, SS = 256, 4


def main():
    s = SIZE * SS
    image = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((8 * SS, 14 * SS, s - 8 * SS, s - 4 * SS), radius=52 * SS, fill=(22, 44, 92, 255))
    draw.rounded_rectangle((8 * SS, 8 * SS, s - 8 * SS, s - 14 * SS), radius=52 * SS, fill=(70, 150, 235, 255))
    dark, body, light = (22, 90, 48, 255), (52, 170, 88, 255), (120, 220, 140, 255)
    pt = lambda x, y: (x * SS, y * SS)
    draw.polygon([pt(70, 96), pt(186, 96), pt(174, 214), pt(82, 214)], fill=body, outline=dark, width=8 * SS)
    for x in (106, 128, 150):
        draw.line((*pt(x, 118), *pt(x, 196)), fill=dark, width=8 * SS)
    draw.rounded_rectangle((*pt(54, 72), *pt(202, 100)), radius=10 * SS, fill=light, outline=dark, width=8 * SS)
    draw.rounded_rectangle((*pt(106, 52), *pt(150, 76)), radius=8 * SS, fill=light, outline=dark, width=8 * SS)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    image.resize((SIZE, SIZE), Image.LANCZOS).save(OUT, optimize=True)


if __name__ == "__main__":
    main()
