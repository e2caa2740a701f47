"""The street's buildings: a body with plinth, cornice and roof, framed windows (some lit), a door
frame, and a ground floor dressed by the building's trade (shop windows and awnings, columns, a
roller door). The knockable doors are separate models (town_props.py): the game swaps them.

Coordinates are Blender's: x along the street, the front at y = -depth / 2 facing -Y, z up, the
origin on the ground in the middle of the footprint."""
import random
from dataclasses import dataclass, field

from town_palette import STYLES, window_picture

DOOR_WIDTH = 1.2
DOOR_HEIGHT = 2.3
DOOR_BOTTOM = 0.15  # the pavement's top: doors stand on it


@dataclass
class Facade:
    width: float
    depth: float
    height: float
    style: str
    ground: str = "plain"  # plain, shop, library, garage or house: how the ground floor is dressed
    ground_height: float = 3.6
    rows: list = field(default_factory=list)  # heights of the upper window rows' middles
    sign: str = None  # a label of the atlas, on a board over the door
    awning: tuple = None  # two swatches, striped
    pitched: bool = False
    door: bool = False  # the door drawn in, for buildings nobody knocks at
    side_windows: bool = True  # off for blocks that stand shoulder to shoulder
    painted: bool = False  # windows above the ground floor painted on, not framed (filler blocks)
    seed: int = 0


def build(m, f):
    wall, trim, roof = STYLES[f.style]
    rng = random.Random(f.seed)
    front = -f.depth / 2
    body(m, f, wall, trim, roof, rng)
    door_frame(m, front, trim)
    if f.door:
        m.box((DOOR_WIDTH, 0.08, DOOR_HEIGHT), (0, front - 0.02, DOOR_BOTTOM + DOOR_HEIGHT / 2), "door_wood")
    {"plain": plain_ground, "shop": shop_ground, "library": library_ground, "garage": garage_ground,
     "house": house_ground}[f.ground](m, f, front, trim, rng)
    columns = max(2, int(f.width / 2.8))
    for z in f.rows:
        for i in range(columns):
            x = -f.width / 2 + f.width * (i + 0.5) / columns
            window(m, x, z, 1.1, 1.5, front, trim, lit=rng.random() < 0.35, painted=f.painted)
    if f.side_windows:
        side_windows(m, f, trim, rng)
    if f.sign and f.ground != "library":
        m.box((3.9, 0.12, 0.8), (0, front - 0.08, f.ground_height - 0.45), "trim_dark")
        m.label(f.sign, (3.7, 0.6), (0, front - 0.15, f.ground_height - 0.45))


def body(m, f, wall, trim, roof, rng):
    w, d, h = f.width, f.depth, f.height
    m.box((w, d, h), (0, 0, h / 2), wall)
    m.box((w + 0.08, d + 0.08, 0.4), (0, 0, 0.2), "plinth")
    m.box((w + 0.1, 0.12, 0.16), (0, -d / 2 - 0.05, f.ground_height), trim)
    for side in (-1, 1):
        m.box((0.4, 0.1, h - 0.4), (side * (w / 2 - 0.18), -d / 2 - 0.04, h / 2), trim)
    if f.pitched:
        m.box((w + 0.3, d + 0.3, 0.2), (0, 0, h - 0.1), trim)
        rise = min(2.6, d * 0.35)
        m.extrusion([(-d / 2 - 0.4, 0), (d / 2 + 0.4, 0), (0, rise)], w + 0.5, (-w / 2 - 0.25, 0, h), roof,
                    rotate=(0, 0, -90))
        m.box((0.7, 0.7, 1.6), (w * 0.28, d * 0.15, h + rise * 0.55), "wall_brick")
    else:
        m.box((w + 0.3, d + 0.3, 0.3), (0, 0, h - 0.15), trim)
        m.box((w - 0.3, d - 0.3, 0.08), (0, 0, h + 0.01), roof)
        # Something on the roof, so the skyline is not a row of shoeboxes.
        m.box((1.4, 1.2, 0.9), (rng.uniform(-w / 4, w / 4), d * 0.2, h + 0.45), "metal_grey")


def side_windows(m, f, trim, rng):
    """Two windows a floor on each side wall, for the street's gaps and its ends; seen from aside
    and afar, so painted on."""
    for side in (-1, 1):
        with m.placed((side * f.width / 2, 0, 0), rotate=(0, 0, side * 90)):
            for z in [1.7] + f.rows:
                for along in (-f.depth / 4, f.depth / 4):
                    window(m, -side * along, z, 1.0, 1.3, 0, trim, lit=rng.random() < 0.3, painted=True)


def door_frame(m, front, trim):
    top = DOOR_BOTTOM + DOOR_HEIGHT
    m.box((DOOR_WIDTH + 0.1, 0.1, DOOR_HEIGHT), (0, front + 0.03, DOOR_BOTTOM + DOOR_HEIGHT / 2), "doorway")
    for side in (-1, 1):
        m.box((0.16, 0.14, DOOR_HEIGHT + 0.1), (side * (DOOR_WIDTH / 2 + 0.08), front - 0.07, top / 2 + 0.03), trim)
    m.box((DOOR_WIDTH + 0.5, 0.18, 0.2), (0, front - 0.09, top + 0.1), trim)
    m.box((1.8, 0.5, 0.04), (0, front - 0.25, DOOR_BOTTOM + 0.02), "step")


def window(m, x, z, w, h, front, trim, lit=False, painted=False):
    """A framed, glazed window with a cross of bars and a sill: about 30 triangles, as a street
    shows a few hundred of them. The glass and bars are flat quads just proud of the frame.
    Painted, it is one picture of all that on a quad: two triangles."""
    if painted:
        m.label(window_picture(trim, lit), (w + 0.24, h + 0.36), (x, front - 0.01, z - 0.06))
        return
    m.box((w + 0.24, 0.06, h + 0.24), (x, front - 0.03, z), trim)
    pane = front - 0.065
    m.flat((w, h), (x, pane, z), "glass_lit" if lit else "glass")
    m.flat((0.06, h), (x, pane - 0.005, z), trim)
    m.flat((w, 0.06), (x, pane - 0.005, z + h * 0.15), trim)
    m.box((w + 0.4, 0.24, 0.08), (x, front - 0.12, z - h / 2 - 0.16), trim)


def side_spans(f):
    """The two stretches of front beside the door, as (middle x, width)."""
    inner, outer = DOOR_WIDTH / 2 + 0.6, f.width / 2 - 0.5
    return [(side * (inner + outer) / 2, outer - inner) for side in (-1, 1)]


def plain_ground(m, f, front, trim, rng):
    for x, span in side_spans(f):
        window(m, x, 1.7, min(1.4, span - 0.6), 1.4, front, trim, lit=rng.random() < 0.3, painted=f.painted)


def shop_ground(m, f, front, trim, rng):
    for x, span in side_spans(f):
        w = min(3.4, span - 0.4)
        window(m, x, 1.6, w, 1.9, front, "trim_dark", lit=rng.random() < 0.6)
        if f.awning:
            awning(m, x, w + 0.6, front, f.awning, top=2.95)


def awning(m, x, w, front, swatches, top, reach=1.1, stripes=6):
    """A sloping striped canopy with a short valance along its front edge, of thin canvas."""
    drop = 0.45
    stripe = w / stripes
    for i in range(stripes):
        sx = x - w / 2 + stripe * (i + 0.5)
        swatch = swatches[i % 2]
        m.panel((stripe, reach * 1.08), (sx, front - reach / 2, top - drop / 2), swatch, rotate=(-112, 0, 0))
        m.panel((stripe, 0.28), (sx, front - reach, top - drop - 0.1), swatch)
    m.box((w, 0.1, 0.1), (x, front - 0.05, top), "metal_dark")


def library_ground(m, f, front, trim, rng):
    for x, span in side_spans(f):
        window(m, x, 1.9, min(1.6, span - 0.8), 2.2, front, trim, lit=True)
    for side in (-1, 1):
        for offset in (1.3, 2.1):
            m.cylinder(0.2, f.ground_height - 0.4, (side * offset, front - 0.7, (f.ground_height - 0.4) / 2 + 0.2),
                       trim, segments=10)
    top = f.ground_height - 0.1
    m.box((5.0, 1.1, 0.6), (0, front - 0.5, top), trim)
    m.label(f.sign, (4.4, 0.5), (0, front - 1.06, top))
    m.extrusion([(-2.6, 0), (2.6, 0), (0, 0.9)], 1.0, (0, front - 1.05, top + 0.3), trim)
    for i, width in enumerate((5.0, 4.4)):
        m.box((width, 1.2 - i * 0.4, 0.1), (0, front - 0.7 + i * 0.2, 0.05 + i * 0.1), "step")


def garage_ground(m, f, front, trim, rng):
    x, span = side_spans(f)[1]
    w = min(4.0, span - 0.2)
    m.box((w + 0.3, 0.16, 3.3), (x, front - 0.06, 1.65), "trim_dark")
    for i in range(10):
        m.box((w, 0.08, 0.26), (x, front - 0.16, 0.3 + i * 0.29), "metal_light" if i % 2 else "metal_grey")
    x, span = side_spans(f)[0]
    window(m, x, 1.7, min(2.4, span - 0.6), 1.5, front, "trim_dark", lit=True)
    m.box((0.5, 0.5, 0.9), (x - 0.8, front - 0.5, 0.45), "hydrant_red", bevel=0.04)  # an oil drum


def house_ground(m, f, front, trim, rng):
    plain_ground(m, f, front, trim, rng)
    m.box((2.0, 0.9, 0.08), (0, front - 0.45, DOOR_BOTTOM + DOOR_HEIGHT + 0.45), "roof_terracotta", rotate=(-12, 0, 0))
    for side in (-1, 1):
        m.box((0.05, 0.05, 0.6), (side * 0.9, front - 0.8, DOOR_BOTTOM + DOOR_HEIGHT + 0.15), "metal_dark")
    m.box((0.5, 0.06, 0.36), (1.15, front - 0.04, 1.8), "trim_green", bevel=0.02)
    m.label(f.sign or "house", (0.42, 0.28), (1.15, front - 0.08, 1.8), width=0.22)
    m.box((0.5, 0.1, 0.28), (-1.1, front - 0.05, 1.15), "brass")  # letterbox


# The five knockable buildings, sized as the street lays them out (width, depth, height).
LANDMARKS = {
    "Shop": Facade(11, 10, 6.5, "peach", "shop", 3.8, rows=[5.1], sign="shop",
                   awning=("awning_red", "awning_white"), seed=1),
    "Library": Facade(12, 11, 8.5, "stone", "library", 4.4, rows=[6.4], sign="library", seed=2),
    "Restaurant": Facade(11, 10, 6.0, "brick", "shop", 3.8, rows=[4.9], sign="restaurant",
                         awning=("awning_green", "awning_white"), seed=3),
    "Garage": Facade(12, 10, 5.0, "steel", "garage", 4.2, sign="garage", seed=4),
    "House": Facade(10, 9, 7.0, "cream", "house", 3.2, rows=[4.6], sign=None, pitched=True, seed=5),
}

# Buildings that fill the rest of the street, one per style; nobody answers their doors.
BLOCKS = {
    "Block0": Facade(10, 9, 9.5, "peach", "shop", 3.6, rows=[5.2, 7.8], awning=("awning_blue", "awning_white"),
                     door=True, side_windows=False, painted=True, seed=10),
    "Block1": Facade(9, 9, 6.4, "stone", "plain", 3.2, rows=[4.6], pitched=True, door=True, side_windows=False,
                     painted=True, seed=11),
    "Block2": Facade(11, 9, 10.5, "brick", "plain", 3.4, rows=[5.0, 7.6], door=True, side_windows=False,
                     painted=True, seed=12),
    "Block3": Facade(10, 9, 12.5, "steel", "shop", 3.6, rows=[5.2, 7.8, 10.4], awning=("awning_yellow", "awning_white"),
                     door=True, side_windows=False, painted=True, seed=13),
    "Block4": Facade(9, 9, 6.8, "cream", "plain", 3.2, rows=[4.8], pitched=True, door=True, side_windows=False,
                     painted=True, seed=14),
}
