"""Palette atlases: one small texture per family of models, a grid of flat colour swatches above a
few baked text strips (shop signs). Every face of a model samples the middle of one swatch, so a
whole model draws with one material and one texture. Plain Pillow, so it runs inside Blender's
Python and outside it alike.

    town = Atlas("Town", {"brick": (200, 90, 70), ...}, lit={"glass_lit": (255, 210, 120)},
                 labels={"shop": Label("SHOP", (40, 40, 40), (250, 200, 60))})
    town.save(folder)               # writes Town.png
    town.uv("brick")                # Blender UV (origin bottom-left) of the swatch's middle
    town.label_rect("shop")         # (u0, v0, u1, v1) of the baked text strip (SIZE by LABEL_HEIGHT)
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


@dataclass(frozen=True)
class Label:
    text: str
    ink: tuple
    paper: tuple
    lit: bool = False  # the strip glows a little (a lit sign)


class Atlas:
    def __init__(self, name, colours, lit=None, labels=None):
        """colours and lit: name -> RGB 0..255; lit swatches glow with their own colour (the
        Blender kit gives them a glowing material of their own)."""
        self.name = name
        self.lit = dict(lit or {})
        self.swatches = list(colours.items()) + list(self.lit.items())
        self.labels = list((labels or {}).items())
        rows = -(-len(self.swatches) // COLUMNS)
        self.label_top = rows * CELL
        if self.label_top + len(self.labels) * LABEL_HEIGHT > SIZE:
            raise ValueError(f"{name}: {len(self.swatches)} swatches and {len(self.labels)} labels do not fit")
        self.index = {swatch: i for i, (swatch, _) in enumerate(self.swatches)}
        self.label_index = {label: i for i, (label, _) in enumerate(self.labels)}

    def colour(self, swatch):
        return self.swatches[self.index[swatch]][1]

    def label_lit(self, name):
        return self.labels[self.label_index[name]][1].lit

    def _cell(self, name):
        if name not in self.index:
            raise KeyError(f"{self.name}: no swatch '{name}'")
        i = self.index[name]
        return (i % COLUMNS) * CELL, (i // COLUMNS) * CELL

    def uv(self, name):
        x, y = self._cell(name)
        return (x + CELL / 2) / SIZE, 1 - (y + CELL / 2) / SIZE

    def label_rect(self, name, width=1.0):
        """The strip's UV rect; width < 1 keeps only that middle part (a short text on a plaque).
        A pixel in from each edge so filtering never reaches the strip beneath."""
        top = self.label_top + self.label_index[name] * LABEL_HEIGHT
        side = max(1, (1 - width) * SIZE / 2)
        return side / SIZE, 1 - (top + LABEL_HEIGHT - 1) / SIZE, 1 - side / SIZE, 1 - (top + 1) / SIZE

    def path(self, folder):
        return os.path.join(folder, f"{self.name}.png")

    def save(self, folder):
        os.makedirs(folder, exist_ok=True)
        image = Image.new("RGB", (SIZE, SIZE), (128, 128, 128))
        for name, rgb in self.swatches:
            x, y = self._cell(name)
            image.paste(rgb, (x, y, x + CELL, y + CELL))
        for i, (_, label) in enumerate(self.labels):
            image.paste(_label_strip(label), (0, self.label_top + i * LABEL_HEIGHT))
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
