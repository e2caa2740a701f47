"""The town's colours and signs (one atlas every town model shares) and the two tiling textures of
the street: pavement slabs and asphalt with its lane marking."""
import os
import random

import numpy
from PIL import Image, ImageDraw

from atlas import Atlas, Label

# Five façade styles: (wall, trim, roof). Warm, bright and a little sun-bleached for golden hour.
STYLES = {
    "peach": ("wall_peach", "trim_cream", "roof_terracotta"),
    "stone": ("wall_stone", "trim_white", "roof_slate"),
    "brick": ("wall_brick", "trim_cream", "roof_dark"),
    "steel": ("wall_steel", "trim_white", "roof_slate"),
    "cream": ("wall_cream", "trim_green", "roof_terracotta"),
}

COLOURS = {
    "wall_peach": (232, 166, 122), "wall_stone": (205, 192, 168), "wall_brick": (196, 98, 78),
    "wall_steel": (150, 168, 178), "wall_cream": (240, 222, 180), "wall_mint": (160, 205, 180),
    "wall_sky": (150, 190, 225),
    "trim_cream": (248, 236, 210), "trim_white": (245, 245, 240), "trim_green": (70, 120, 90),
    "trim_dark": (60, 58, 62),
    "roof_terracotta": (170, 80, 58), "roof_slate": (84, 90, 104), "roof_dark": (64, 56, 56),
    "plinth": (120, 112, 104), "concrete": (176, 172, 164), "step": (150, 146, 140),
    "glass": (120, 170, 200), "glass_dark": (60, 82, 100), "doorway": (22, 20, 20),
    "door_wood": (240, 236, 228), "door_metal": (200, 190, 150), "brass": (220, 178, 70),
    "awning_red": (210, 64, 58), "awning_white": (246, 240, 228), "awning_green": (58, 140, 90),
    "awning_blue": (60, 110, 180), "awning_yellow": (244, 196, 62),
    "metal_dark": (44, 48, 54), "metal_grey": (130, 136, 142), "metal_light": (190, 196, 200),
    "wood": (164, 110, 64), "wood_dark": (110, 72, 44),
    "hydrant_red": (214, 52, 44), "bin_green": (52, 120, 72), "bin_dark": (36, 70, 48),
    "trunk": (112, 78, 52), "leaf_light": (122, 178, 70), "leaf_mid": (86, 150, 62), "leaf_dark": (58, 116, 54),
    "grass": (112, 160, 76), "soil": (120, 86, 60), "path": (214, 196, 160),
    "flower_pink": (236, 110, 150), "flower_yellow": (250, 214, 70), "flower_white": (250, 250, 245),
    "water": (90, 160, 210), "skip_yellow": (240, 180, 40), "skip_dark": (70, 60, 40),
    "hazard_black": (34, 34, 34), "machine_body": (70, 96, 140), "machine_panel": (200, 206, 212),
    "keypad": (60, 64, 70), "note_green": (120, 190, 110), "note_dark": (70, 140, 80), "band": (250, 246, 230),
    "sky_far": (190, 160, 170), "sky_near": (160, 134, 150), "sky_dark": (128, 108, 128),
    "rubber": (30, 30, 32), "chrome": (220, 224, 228),
}

# Lit swatches glow at golden hour: windows with the lights on, lamps, the cash screen, markers.
LIT = {
    "glass_lit": (255, 206, 120), "lamp_lit": (255, 236, 170), "screen_lit": (90, 210, 255),
    "marker_lit": (120, 255, 140), "arrow_lit": (255, 214, 60), "sky_window": (255, 200, 130),
}

SIGNS = {
    "shop": Label("SHOP", (60, 36, 20), (250, 200, 70)),
    "library": Label("LIBRARY", (250, 246, 232), (52, 82, 150)),
    "restaurant": Label("RESTAURANT", (120, 30, 28), (252, 240, 214), lit=True),
    "garage": Label("GARAGE", (250, 250, 250), (222, 96, 40)),
    "house": Label("12", (250, 246, 232), (40, 86, 64)),
    "cash": Label("CASH", (255, 255, 255), (40, 120, 200), lit=True),
    "dump": Label("DUMP", (30, 30, 30), (244, 190, 50)),
}

TOWN = Atlas("Town", COLOURS, lit=LIT, labels=SIGNS)

PAVEMENT_TILE_METRES = 1.0  # one texture repeat: a 2 by 2 block of half-metre slabs
ASPHALT_REPEAT_METRES = 6.0  # one texture repeat along the road: a 2.5 m dash and its gap


def paint_pavement(path, size=256):
    """Half-metre slabs with mortar joints, each slab a slightly different grey."""
    rng = random.Random(7)
    image = Image.new("RGB", (size, size), (142, 138, 132))
    draw = ImageDraw.Draw(image)
    half = size // 2
    for i in range(2):
        for j in range(2):
            shade = rng.randint(-10, 10)
            draw.rectangle((i * half + 3, j * half + 3, (i + 1) * half - 3, (j + 1) * half - 3),
                           fill=(196 + shade, 190 + shade, 180 + shade))
    _speckle(image, rng, 10)
    image.save(path, optimize=True)


def paint_asphalt(path, size=256):
    """One repeat along the road (u) by its whole width (v, 8 m): kerb-side lines and a centre dash."""
    rng = random.Random(11)
    image = Image.new("RGB", (size, size), (72, 72, 78))
    _speckle(image, rng, 14)
    draw = ImageDraw.Draw(image)
    metre = size / 8.0
    for edge in (0.35, 8 - 0.35 - 0.15):
        draw.rectangle((0, int(edge * metre), size, int((edge + 0.15) * metre)), fill=(236, 232, 220))
    dash = int(2.5 / ASPHALT_REPEAT_METRES * size)
    draw.rectangle((0, int(3.92 * metre), dash, int(4.08 * metre)), fill=(250, 214, 90))
    image.save(path, optimize=True)


def _speckle(image, rng, amount):
    """A little grain, so large flat surfaces do not read as plastic."""
    pixels = numpy.asarray(image, dtype=numpy.float32)
    grain = numpy.random.default_rng(rng.randint(0, 1 << 30)).normal(0, amount, pixels.shape[:2])[..., None]
    image.paste(Image.fromarray(numpy.clip(pixels + grain, 0, 255).astype(numpy.uint8)))


def save_all(folder):
    """Writes the atlas and the street textures; returns their paths by name."""
    os.makedirs(folder, exist_ok=True)
    TOWN.save(folder)
    paths = {"pavement": os.path.join(folder, "Pavement.png"), "asphalt": os.path.join(folder, "Asphalt.png")}
    paint_pavement(paths["pavement"])
    paint_asphalt(paths["asphalt"])
    return paths
