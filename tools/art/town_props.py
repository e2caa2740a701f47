"""Everything in the street that is not a building: doors, street furniture, trees and the park,
the dump site and the cash machine, the road itself and the skyline that closes its ends.
Each function fills one kit.Model; make_town.py names and exports them. Blender coordinates: the
front faces -Y, z up, the origin where the thing stands."""
import math
import random

from town_buildings import DOOR_HEIGHT, DOOR_WIDTH

# --- doors: the game shows one of the two in the same frame and slides it aside when open ----------


def door_knock(m):
    """The door to knock at: panels, a brass knocker and letterbox. Its origin is its middle."""
    w, h = DOOR_WIDTH, DOOR_HEIGHT
    m.box((w, 0.1, h), (0, 0, 0), "door_wood", bevel=0.02)
    for z in (-0.5, 0.45):
        m.box((w - 0.36, 0.04, 0.75), (0, -0.06, z), "trim_white", bevel=0.015)
    m.box((0.36, 0.04, 0.08), (0, -0.07, -0.05), "brass")
    m.ring(0.06, 0.1, 0.03, (0, -0.06, 0.35), "brass", segments=10)
    m.blob(0.045, (0.45, -0.08, -0.05), "brass")


def door_plain(m):
    """The door a deal leaves behind: a glazed door with a plain handle."""
    w, h = DOOR_WIDTH - 0.04, DOOR_HEIGHT - 0.04
    m.box((w, 0.1, h), (0, 0, 0), "door_metal", bevel=0.02)
    m.box((w - 0.4, 0.04, 1.0), (0, -0.05, 0.4), "glass")
    m.box((0.06, 0.06, 0.35), (0.42, -0.08, -0.1), "chrome")


# --- street furniture --------------------------------------------------------------------------


def lamp_post(m):
    """A post whose lantern hangs over the road in front of it (-Y)."""
    m.cylinder(0.2, 0.4, (0, 0, 0.2), "metal_dark", segments=6, top_radius=0.13)
    m.cylinder(0.08, 4.3, (0, 0, 2.55), "metal_dark", segments=6, top_radius=0.06)
    m.box((0.06, 1.0, 0.06), (0, -0.45, 4.6), "metal_dark")
    m.cylinder(0.22, 0.14, (0, -0.95, 4.55), "metal_dark", segments=6, top_radius=0.06)
    m.cylinder(0.14, 0.28, (0, -0.95, 4.36), "lamp_lit", segments=6, top_radius=0.2)


def bench(m):
    for i in range(3):
        m.box((1.8, 0.14, 0.05), (0, -0.18 + i * 0.17, 0.45), "wood")
    for i in range(2):
        m.box((1.8, 0.05, 0.12), (0, 0.24, 0.66 + i * 0.18), "wood", rotate=(-10, 0, 0))
    for x in (-0.75, 0.75):
        m.box((0.06, 0.5, 0.06), (x, 0, 0.4), "metal_dark")
        m.box((0.06, 0.06, 0.4), (x, -0.2, 0.2), "metal_dark")
        m.box((0.06, 0.06, 0.85), (x, 0.22, 0.43), "metal_dark", rotate=(-10, 0, 0))


def hydrant(m):
    m.cylinder(0.17, 0.08, (0, 0, 0.04), "hydrant_red", segments=8)
    m.cylinder(0.12, 0.5, (0, 0, 0.33), "hydrant_red", segments=8)
    m.cylinder(0.15, 0.06, (0, 0, 0.6), "metal_grey", segments=8)
    m.cylinder(0.1, 0.12, (0, 0, 0.69), "hydrant_red", segments=8, top_radius=0.04)
    for side in (-1, 1):
        m.cylinder(0.05, 0.1, (side * 0.16, 0, 0.42), "metal_grey", segments=6, rotate=(0, 90, 0))
    m.cylinder(0.06, 0.1, (0, -0.16, 0.42), "metal_grey", segments=6, rotate=(90, 0, 0))


def public_bin(m):
    m.cylinder(0.26, 0.8, (0, 0, 0.4), "bin_green", segments=8, top_radius=0.28)
    m.cylinder(0.3, 0.08, (0, 0, 0.84), "bin_dark", segments=8)
    m.cylinder(0.18, 0.02, (0, 0, 0.885), "hazard_black", segments=8)
    m.box((0.22, 0.02, 0.12), (0, -0.28, 0.55), "flower_white")


def tree(m, seed, height=2.6):
    """A trunk with a crown of a few faceted clumps in two greens."""
    rng = random.Random(seed)
    m.cylinder(0.2, height, (0, 0, height / 2), "trunk", segments=6, top_radius=0.12)
    m.blob(1.5, (0, 0, height + 1.0), "leaf_mid", subdivisions=1, scale=(1, 1, 0.85))
    for i in range(3):
        angle = 2 * math.pi * (i / 3 + rng.random() * 0.2)
        m.blob(rng.uniform(0.8, 1.05), (math.cos(angle) * 1.0, math.sin(angle) * 1.0, height + rng.uniform(0.3, 1.3)),
               "leaf_light" if i % 2 else "leaf_dark", subdivisions=1)


def bush(m):
    m.blob(0.7, (0, 0, 0.45), "leaf_dark", subdivisions=1, scale=(1.2, 1, 0.75))
    m.blob(0.5, (0.5, -0.2, 0.55), "leaf_mid", subdivisions=1)


def flower_bed(m):
    """A raised bed, 3 by 1.2 m, with clumps of flowers."""
    m.box((3.0, 1.2, 0.35), (0, 0, 0.175), "concrete", bevel=0.03)
    m.box((2.8, 1.0, 0.05), (0, 0, 0.35), "soil")
    rng = random.Random(5)
    for i in range(9):
        m.blob(0.18, (-1.2 + i * 0.3, rng.uniform(-0.3, 0.3), 0.45),
               ("flower_pink", "flower_yellow", "flower_white", "leaf_light")[i % 4])


def fence(m, length=4.0):
    """A low park fence along x: posts and two rails."""
    posts = int(length / 1.0) + 1
    for i in range(posts):
        m.box((0.08, 0.08, 0.8), (-length / 2 + i * length / (posts - 1), 0, 0.4), "trim_white")
    for z in (0.35, 0.65):
        m.box((length, 0.05, 0.07), (0, 0, z), "trim_white")


def fountain(m):
    m.cylinder(1.6, 0.45, (0, 0, 0.225), "concrete", segments=16)
    m.cylinder(1.4, 0.06, (0, 0, 0.43), "water", segments=16)
    m.cylinder(0.25, 1.1, (0, 0, 0.9), "concrete", segments=8)
    m.cylinder(0.6, 0.15, (0, 0, 1.45), "concrete", segments=12, top_radius=0.7)
    m.blob(0.2, (0, 0, 1.65), "water")


def park_ground(m, size=(20, 12)):
    """The park's lawn with a crossing gravel path; it lies on the ground."""
    w, d = size
    m.box((w, d, 0.06), (0, 0, 0.03), "grass")
    m.box((w, 1.6, 0.02), (0, 0, 0.07), "path")
    m.box((1.6, d, 0.02), (0, 0, 0.07), "path")


# --- the dump site and the cash ----------------------------------------------------------------


def skip(m):
    """The big waste skip, 3 m along x and 2.2 m deep: sloping ends, ribs and hazard stripes."""
    m.extrusion([(-1.25, 0), (1.25, 0), (1.5, 1.95), (-1.5, 1.95)], 2.2, (0, -1.1, 0.05), "skip_yellow")
    m.box((3.1, 2.3, 0.1), (0, 0, 1.95), "skip_dark")
    for x in (-0.7, 0, 0.7):
        for side in (-1, 1):
            m.box((0.12, 0.08, 1.8), (x, side * 1.13, 1.0), "skip_yellow")
    for side in (-1, 1):
        for i in range(5):
            m.box((0.5, 0.04, 0.09), (-1.0 + i * 0.5, side * 1.16, 1.7), "hazard_black", rotate=(0, 45, 0))
    # The ends lean out by this much; the end facing the walk to the dump says what it is.
    lean = math.degrees(math.atan2(0.25, 1.9))
    for side in (-1, 1):
        m.cylinder(0.1, 0.1, (side * 1.45, 0, 1.65), "metal_dark", segments=8, rotate=(0, 90, 0))
        with m.placed((side * 1.39, 0, 1.05), rotate=(lean, 0, side * 90)):
            m.box((1.5, 0.04, 0.55), (0, -0.01, 0), "hazard_black")
            m.label("dump", (1.4, 0.45), (0, -0.04, 0), width=0.45)
    for x in (-1.0, 1.0):
        m.box((0.2, 2.0, 0.12), (x, 0, 0.06), "metal_dark")


def skip_lid(m):
    """The lid panel; its origin is its middle (the scene hinges it at the back edge)."""
    m.box((3.1, 2.3, 0.1), (0, 0, 0), "bin_green", bevel=0.02)
    for x in (-1.0, 0, 1.0):
        m.box((0.12, 2.1, 0.05), (x, 0, 0.07), "bin_dark")
    m.box((0.8, 0.08, 0.06), (0, -1.12, 0.04), "metal_dark")


def dump_marker(m):
    """Where to stand to empty the bags: a glowing ring with chevrons toward the skip (+X)."""
    m.ring(1.25, 1.5, 0.02, (0, 0, 0), "marker_lit", segments=24, walls=False)
    for i in range(3):
        x = -0.6 + i * 0.55
        for side in (-1, 1):
            m.flat((0.45, 0.12), (x, side * 0.14, 0.02), "marker_lit", rotate=(-90, 0, -side * 40))


def spot_marker(m):
    """Where to stand in front of a door."""
    m.ring(0.62, 0.8, 0.02, (0, 0, 0), "arrow_lit", segments=20, walls=False)
    m.cylinder(0.18, 0.02, (0, 0, 0.01), "arrow_lit", segments=8)


def cash_machine(m):
    """1.0 by 0.8 by 1.8 m, its screen, keypad and cash slot at the front."""
    m.box((1.0, 0.8, 1.8), (0, 0, 0.9), "machine_body", bevel=0.04)
    m.box((0.86, 0.1, 0.9), (0, -0.4, 1.15), "machine_panel", bevel=0.02)
    m.box((0.6, 0.04, 0.35), (0, -0.46, 1.4), "screen_lit")
    m.box((0.3, 0.05, 0.18), (-0.12, -0.46, 1.05), "keypad")
    m.box((0.16, 0.05, 0.03), (0.26, -0.46, 1.1), "metal_dark")
    m.box((0.5, 0.08, 0.08), (0, -0.46, 0.95), "metal_dark")  # the cash slot the notes slide from
    m.box((1.1, 0.3, 0.3), (0, -0.3, 1.95), "machine_body", bevel=0.03)
    m.label("cash", (0.96, 0.2), (0, -0.46, 1.95), width=0.5)


def cash_bundle(m):
    """A banded stack of notes, 0.35 by 0.18 by 0.08 m, its origin its middle."""
    for i in range(4):
        m.box((0.35, 0.18, 0.018), (0.005 * (i % 2), 0, -0.03 + i * 0.02), "note_green" if i % 2 else "note_dark")
    m.box((0.06, 0.19, 0.085), (0, 0, 0), "band")


def arrow(m):
    """A fat arrow pointing down, 0.4 m tall, its origin its middle."""
    m.extrusion([(0, -0.2), (0.2, 0.0), (0.08, 0.0), (0.08, 0.2), (-0.08, 0.2), (-0.08, 0.0), (-0.2, 0.0)],
                0.08, (0, -0.04, 0), "arrow_lit")


# --- the road and the skyline ------------------------------------------------------------------


def street(m, length, road_half, south_edge, north_edge, kerb_height, slab, dash_every):
    """Road and pavements along x, from -length / 2 to length / 2, in world axes (y across, z up),
    built for a plain (untextured) model: asphalt with its kerb-side lines and centre dashes,
    and pavements of square slabs in two shades over mortar."""
    up = (-90, 0, 0)  # a quad facing -Y turned to face up
    m.flat((length, road_half * 2), (0, 0, 0.005), "asphalt", rotate=up)
    for y in (road_half - 0.5, -road_half + 0.5):
        m.flat((length, 0.15), (0, y, 0.008), "lane_white", rotate=up)
    for i in range(int(length / dash_every)):
        x = -length / 2 + (i + 0.5) * dash_every
        m.flat((dash_every * 0.4, 0.16), (x, 0, 0.008), "lane_yellow", rotate=up)
    rng = random.Random(3)
    for near, far in ((road_half, north_edge), (-road_half, south_edge)):
        side = 1 if near > 0 else -1
        width = abs(far - near) - 0.2  # the kerb stone takes the first 0.2 m
        start = near + side * 0.2
        m.flat((length, width), (0, start + side * width / 2, kerb_height), "mortar", rotate=up)
        for row in range(int(width / slab)):
            y = start + side * (row + 0.5) * slab
            for i in range(int(length / slab)):
                x = -length / 2 + (i + 0.5) * slab
                m.flat((slab - 0.05, slab - 0.05), (x, y, kerb_height + 0.003),
                       "slab_light" if rng.random() < 0.6 else "slab_dark", rotate=up)
        m.box((length, 0.2, kerb_height + 0.02), (0, near + side * 0.1, (kerb_height + 0.02) / 2), "concrete")
        m.box((length, 0.1, kerb_height), (0, far - side * 0.05, kerb_height / 2), "step")


def skyline(m, width=90, seed=3):
    """Far-off towers across x, facing -Y: silhouettes in hazy colours with a few lit floors. Only
    ever seen from the street, so each is the quads of its front; nearer towers stand in front."""
    rng = random.Random(seed)
    x = -width / 2
    while x < width / 2:
        w = rng.uniform(6, 12)
        h = rng.uniform(14, 38)
        depth = rng.uniform(0, 8)
        colour = ("sky_far", "sky_near", "sky_dark")[int(depth / 3)]
        front = depth - 3
        m.flat((w, h), (x + w / 2, front, h / 2), colour)
        if rng.random() < 0.4:
            m.flat((w * 0.5, h * 0.2), (x + w / 2, front + 1, h * 1.1), colour)
        for floor in range(int(h / 3.5)):
            if rng.random() < 0.3:
                m.flat((w * 0.8, 0.6), (x + w / 2, front - 0.02, 2.5 + floor * 3.5), "sky_window")
        x += w + rng.uniform(-1, 1.5)
