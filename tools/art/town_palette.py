"""The town's colours and signs: one atlas every town model shares."""
from atlas import Atlas, Label, Picture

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
    "asphalt": (74, 74, 80), "lane_white": (236, 232, 220), "lane_yellow": (250, 214, 90),
    "mortar": (150, 144, 136), "slab_light": (204, 196, 184), "slab_dark": (186, 178, 168),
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



def _window_painter(trim, glass):
    """A framed window with a cross of bars and a sill, painted: two triangles on a far façade
    where a framed one costs thirty."""
    def shade(rgb, k):
        return tuple(min(255, int(c * k)) for c in rgb)

    def paint(draw, box):
        x0, y0, x1, y1 = box
        draw.rectangle((x0, y0, x1 - 1, y1 - 1), fill=trim)
        gx0, gy0, gx1, gy1 = x0 + 5, y0 + 5, x1 - 6, y1 - 11
        for y in range(gy0, gy1 + 1):  # glass, lighter towards the top
            draw.line((gx0, y, gx1, y), fill=shade(glass, 1.15 - 0.3 * (y - gy0) / (gy1 - gy0)))
        draw.rectangle((gx0, gy0, gx1, gy0), fill=shade(trim, 0.7))  # the frame's inner shadow
        mid = (gx0 + gx1) // 2
        draw.rectangle((mid - 1, gy0, mid + 1, gy1), fill=trim)
        bar = gy0 + (gy1 - gy0) * 35 // 100
        draw.rectangle((gx0, bar - 1, gx1, bar + 1), fill=trim)
        draw.rectangle((x0, y1 - 7, x1 - 1, y1 - 1), fill=shade(trim, 0.85))  # the sill
        draw.rectangle((x0, y1 - 2, x1 - 1, y1 - 1), fill=shade(trim, 0.6))
    return paint


def window_picture(trim, lit):
    """The name of the painted window framed in a trim swatch, lit or not."""
    return f"window_{trim}" + ("_lit" if lit else "")


WINDOW_TRIMS = ("trim_cream", "trim_white", "trim_green", "trim_dark")
# Lit ones are painted warm rather than glowing: a glowing material of their own would cost every
# building one more draw call.
GLASS = {False: COLOURS["glass"], True: LIT["glass_lit"]}
WINDOWS = {window_picture(trim, lit): Picture(_window_painter(COLOURS[trim], glass))
           for trim in WINDOW_TRIMS for lit, glass in GLASS.items()}

TOWN = Atlas("Town", COLOURS, lit=LIT, labels=SIGNS, pictures=WINDOWS)
