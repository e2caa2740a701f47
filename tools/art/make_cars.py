"""The cars of the car selection, which also drive the street's traffic: a hatchback, a van, a
pickup and a low racer, each in its own colour. The body and glass are side profiles pushed across
the car's width; lamps glow. A car stands on its origin with its nose at Blender -Y.
Writes assets/resources/Models/Cars/<Name>.glb."""
import math
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import blender_kit as kit  # noqa: E402
from atlas import Atlas  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "resources", "Models", "Cars")

PAINT = {"CurbRunner": (52, 115, 192), "StreetSweeper": (218, 140, 38), "DumpHauler": (76, 140, 76),
         "NightRacer": (180, 38, 50)}
ATLAS = Atlas("Cars", dict({f"paint{name}": rgb for name, rgb in PAINT.items()}, **{
    "glass": (120, 160, 184), "trim": (44, 46, 52), "tyre": (30, 30, 34), "hub": (190, 194, 200),
    "plate": (236, 236, 228), "bed": (60, 62, 66)}), lit={"headlight": (255, 240, 190), "taillight": (230, 40, 40)})

# Side profiles, (along the car, height) with the nose at negative along, counter-clockwise as drawn
# (along to the right, height up); the side glass sits inside the body's profile, and panes lie on
# the body edges between the named corners (windscreen, rear window).
SHAPES = {
    "hatch": {"length": 3.9, "width": 1.7, "wheel": 0.31, "axle": 1.25,
              "body": [(-1.95, 0.30), (1.95, 0.30), (1.95, 0.95), (1.55, 1.42), (-0.30, 1.45), (-0.95, 0.92),
                       (-1.95, 0.80)],
              "glass": [(1.45, 0.97), (1.50, 1.34), (-0.25, 1.37), (-0.85, 0.97)], "panes": [(4, 5), (2, 3)]},
    "van": {"length": 4.2, "width": 1.8, "wheel": 0.34, "axle": 1.4,
            "body": [(-2.1, 0.32), (2.1, 0.32), (2.1, 1.95), (-1.25, 1.95), (-1.95, 1.15), (-2.1, 1.0)],
            "glass": [(-0.55, 1.30), (-0.45, 1.80), (-1.15, 1.82), (-1.70, 1.22)], "panes": [(3, 4)]},
    "pickup": {"length": 4.4, "width": 1.8, "wheel": 0.36, "axle": 1.45,
               "body": [(-2.2, 0.34), (2.2, 0.34), (2.2, 1.05), (0.35, 1.05), (0.35, 1.75), (-0.75, 1.75),
                        (-1.25, 1.15), (-2.2, 1.05)],
               "glass": [(0.28, 1.15), (0.28, 1.66), (-0.70, 1.67), (-1.10, 1.15)], "bed": (0.40, 2.1, 1.02),
               "panes": [(5, 6), (3, 4)]},
    "racer": {"length": 4.1, "width": 1.85, "wheel": 0.32, "axle": 1.35,
              "body": [(-2.05, 0.26), (2.05, 0.26), (2.05, 0.85), (1.30, 0.92), (0.55, 1.20), (-0.45, 1.22),
                       (-1.30, 0.78), (-2.05, 0.62)],
              "glass": [(0.60, 0.93), (0.52, 1.14), (-0.40, 1.16), (-1.10, 0.82)], "panes": [(5, 6), (3, 4)]},
}
CARS = {"CurbRunner": "hatch", "StreetSweeper": "van", "DumpHauler": "pickup", "NightRacer": "racer"}


def side(m, outline, width, swatch):
    """A profile in (along, height) pushed across the car; turned a quarter about Z, its along axis
    becomes Blender's Y, so the nose (negative along) points at -Y."""
    m.extrusion(outline, width, (width / 2, 0, 0), swatch, rotate=(0, 0, 90))


def pane(m, a, b, width):
    """A window laid on the body's edge from a to b (along, height), standing a little proud of it."""
    (y0, z0), (y1, z1) = a, b
    length = math.hypot(y1 - y0, z1 - z0)
    normal = ((z1 - z0) / length, -(y1 - y0) / length)   # outwards for a counter-clockwise profile
    centre = ((y0 + y1) / 2 + normal[0] * 0.012, (z0 + z1) / 2 + normal[1] * 0.012)
    tilt = math.degrees(math.atan2(z1 - z0, y1 - y0))
    m.box((width - 0.22, length * 0.8, 0.02), (0, centre[0], centre[1]), "glass", rotate=(tilt, 0, 0))


def car(m, name):
    shape = SHAPES[CARS[name]]
    length, width, wheel, axle = shape["length"], shape["width"], shape["wheel"], shape["axle"]
    side(m, shape["body"], width, f"paint{name}")
    side(m, shape["glass"], width + 0.02, "glass")
    for a, b in shape["panes"]:
        pane(m, shape["body"][a], shape["body"][b], width)
    if "bed" in shape:   # the pickup's open load bed, sunk into the body's top
        start, end, top = shape["bed"]
        m.box((width - 0.16, end - start - 0.08, 0.06), (0, (start + end) / 2, top), "bed")
    nose, tail = -length / 2, length / 2
    m.box((width + 0.04, 0.12, 0.18), (0, nose - 0.02, 0.40), "trim")
    m.box((width + 0.04, 0.12, 0.18), (0, tail + 0.02, 0.40), "trim")
    m.box((0.36, 0.04, 0.12), (0, tail + 0.08, 0.42), "plate")
    for x in (-1, 1):
        m.box((0.32, 0.04, 0.12), (x * (width / 2 - 0.25), nose - 0.005, 0.62), "headlight")
        m.box((0.26, 0.04, 0.12), (x * (width / 2 - 0.22), tail + 0.005, 0.70), "taillight")
        for y in (-axle, axle):
            m.cylinder(wheel, 0.24, (x * (width / 2 - 0.08), y, wheel), "tyre", segments=10, rotate=(0, 90, 0))
            m.cylinder(wheel * 0.55, 0.02, (x * (width / 2 + 0.05), y, wheel), "hub", segments=8, rotate=(0, 90, 0))


def main():
    textures = tempfile.mkdtemp()
    ATLAS.save(textures)
    for name in CARS:
        kit.reset()
        model = kit.Model(ATLAS, textures, name=name)
        car(model, name)
        print(f"{name}: {model.triangles()} triangles")
        model.export(os.path.normpath(os.path.join(OUT, f"{name}.glb")))


main()
