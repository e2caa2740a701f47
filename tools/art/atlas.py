"""Palette atlases: one small texture per family of models, a grid of flat colour swatches above a
few baked text strips (shop signs) and small painted pictures (windows). Every face of a model
samples the middle of one swatch, a strip or a picture, so a whole model draws with one material
and one texture. Plain Pillow, so it runs inside Blender's Python and outside it alike.

    town = Atlas("Town", {"brick": (200, 90, 70), ...}, lit={"glass_lit": (255, 210, 120)},
                 labels={"shop": Label("SHOP", (40, 40, 40), (250, 200, 60))})
    town.save(folder)               # writes Town.png
    town.uv("brick")                # Blender UV (origin bottom-left) of the swatch's middle
    town.label_rect("shop")         # (u0, v0, u1, v1) of the baked text strip (SIZE by LABEL_HEIGHT)
    town.label_rect("window")       # ... or of a picture (PICTURE_WIDTH by LABEL_HEIGHT)

The texture is SIZE wide and as tall as its contents need, in a power of two.
"""
import os
from dataclasses import dataclass

from PIL import Image, ImageDraw, ImageFont

BOLD_FONTS = ["/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
              "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"]

SIZE = 512
# 16 px swatches: down to the 1/16 mip level each swatch is still one clean pixel of its colour.
CELL = 16
COLUMNS = SIZE // CELL
LABEL_HEIGHT = 64
PICTURE_WIDTH = 48


@dataclass(frozen=True)
class Label:
    text: str
    ink: tuple
    paper: tuple
    lit: bool = False  # the strip glows a little (a lit sign)


@dataclass(frozen=True)
class Picture:
    """A small painting: paint(draw, box) fills box = (x0, y0, x1, y1) of the image. Never lit."""
    paint: object


class Atlas:
    def __init__(self, name, colours, lit=None, labels=None, pictures=None):
        """colours and lit: name -> RGB 0..255; lit swatches glow with their own colour (the
        Blender kit gives them a glowing material of their own). labels: name -> Label;
        pictures: name -> Picture."""
        self.name = name
        self.lit = dict(lit or {})
        self.swatches = list(colours.items()) + list(self.lit.items())
        self.labels = list((labels or {}).items())
        self.pictures = list((pictures or {}).items())
        top = -(-len(self.swatches) // COLUMNS) * CELL
        # name -> (pixel box, lit) of every label and picture
        self.rects = {}
        for name, label in self.labels:
            self.rects[name] = ((0, top, SIZE, top + LABEL_HEIGHT), label.lit)
            top += LABEL_HEIGHT
        per_row = SIZE // PICTURE_WIDTH
        for i, (picture, _) in enumerate(self.pictures):
            x, y = (i % per_row) * PICTURE_WIDTH, top + (i // per_row) * LABEL_HEIGHT
            self.rects[picture] = ((x, y, x + PICTURE_WIDTH, y + LABEL_HEIGHT), False)
        used = top + -(-len(self.pictures) // per_row) * LABEL_HEIGHT
        self.height = SIZE
        while self.height < used:
            self.height *= 2
        self.index = {swatch: i for i, (swatch, _) in enumerate(self.swatches)}

    def colour(self, swatch):
        return self.swatches[self.index[swatch]][1]

    def label_lit(self, name):
        return self.rects[name][1]

    def _cell(self, name):
        if name not in self.index:
            raise KeyError(f"{self.name}: no swatch '{name}'")
        i = self.index[name]
        return (i % COLUMNS) * CELL, (i // COLUMNS) * CELL

    def uv(self, name):
        x, y = self._cell(name)
        return (x + CELL / 2) / SIZE, 1 - (y + CELL / 2) / self.height

    def label_rect(self, name, width=1.0):
        """The strip's or picture's UV rect; width < 1 keeps only that middle part (a short text on
        a plaque). A pixel in from each edge so filtering never reaches the neighbours."""
        (x0, y0, x1, y1), _ = self.rects[name]
        side = max(1, (1 - width) * (x1 - x0) / 2)
        return ((x0 + side) / SIZE, 1 - (y1 - 1) / self.height, (x1 - side) / SIZE, 1 - (y0 + 1) / self.height)

    def path(self, folder):
        return os.path.join(folder, f"{self.name}.png")

    def save(self, folder):
        os.makedirs(folder, exist_ok=True)
        image = Image.new("RGB", (SIZE, self.height), (128, 128, 128))
        for name, rgb in self.swatches:
            x, y = self._cell(name)
            image.paste(rgb, (x, y, x + CELL, y + CELL))
        for name, label in self.labels:
            image.paste(_label_strip(label), self.rects[name][0][:2])
        draw = ImageDraw.Draw(image)
        for name, picture in self.pictures:
            picture.paint(draw, self.rects[name][0])
        image.save(self.path(folder), optimize=True)
        return self.path(folder)


def _font(size):
    for path in BOLD_FONTS:
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    raise FileNotFoundError("no bold font; scripts/setup installs one")


def _label_strip(label):
    """The text centred on its board, as large as fits, with a darker rim."""
    strip = Image.new("RGB", (SIZE, LABEL_HEIGHT), label.paper)
    draw = ImageDraw.Draw(strip)
    rim = tuple(int(c * 0.6) for c in label.paper)
    draw.rectangle((0, 0, SIZE - 1, LABEL_HEIGHT - 1), outline=rim, width=4)
    size = LABEL_HEIGHT - 16
    font = _font(size)
    while draw.textlength(label.text, font=font) > SIZE - 40:
        size -= 2
        font = _font(size)
    draw.text((SIZE / 2, LABEL_HEIGHT / 2), label.text, font=font, fill=label.ink, anchor="mm")
    return strip
