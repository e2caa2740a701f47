"""The trash pieces: a bottle with a neck and a label, a crushed can, a tied trash bag, a cardboard
box with open flaps and a paper cup. Unlike a prop standing on the ground, a piece is centred on its
origin, at the size of its collider: it tumbles when it flies into the bin, and the level data sets
it half its height above the ground. Pieces are drawn larger than life and in bright colours, so a
player sees each one on the grey pavement from across the street; a glowing ring (Halo) lies under
each piece for the same reason.
Writes assets/resources/Models/Trash/<Kind>.glb and Halo.glb."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import blender_kit as kit  # noqa: E402
from atlas import Atlas  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "resources", "Models", "Trash")

# Life size reads as a speck at 8 m on a phone; this much larger still reads as the thing it is.
SCALE = 1.6

ATLAS = Atlas("Trash", {
    "glass": (52, 150, 82), "glassDark": (30, 102, 56), "label": (245, 224, 158), "labelInk": (216, 64, 46),
    "cap": (242, 198, 52), "canRed": (220, 40, 36), "canWhite": (240, 240, 235), "metal": (184, 190, 198),
    "bag": (52, 96, 170), "bagShine": (120, 160, 220), "tie": (242, 184, 40),
    "card": (198, 148, 92), "cardInside": (158, 112, 66), "tape": (224, 204, 158),
    "cup": (248, 245, 237), "cupBand": (76, 158, 220), "lid": (90, 76, 72), "straw": (242, 90, 115),
}, lit={"halo": (255, 246, 200)})


def bottle(m):
    m.lathe([(0.040, -0.150, "glassDark"), (0.045, -0.140, "glass"), (0.045, -0.080, "label"),
             (0.045, 0.000, "glass"), (0.045, 0.030, "glass"), (0.020, 0.085, "glass"),
             (0.016, 0.125, "glass"), (0.019, 0.130, "cap"), (0.019, 0.150, "cap"), (0.0, 0.150, "cap")],
            (0, 0, 0), segments=10)
    m.box((0.030, 0.004, 0.040), (0, -0.0445, -0.040), "labelInk")


def can(m):
    # Trodden on: the middle pinched and the top pushed over.
    faces = m.lathe([(0.038, -0.070, "metal"), (0.040, -0.062, "canRed"), (0.041, -0.030, "canWhite"),
                     (0.030, -0.005, "canRed"), (0.043, 0.020, "canRed"), (0.039, 0.050, "metal"),
                     (0.034, 0.062, "metal"), (0.030, 0.070, "metal"), (0.0, 0.066, "metal")], (0, 0, 0), segments=9)
    for vert in {v for f in faces for v in f.verts}:
        if vert.co.z > 0:
            vert.co.x += 0.12 * vert.co.z
    m.dent(faces, 0.004, seed=3)


def trash_bag(m):
    body = m.blob(0.5, (0, 0, -0.04), "bag", subdivisions=2, scale=(0.45, 0.45, 0.30))
    for vert in {v for f in body for v in f.verts}:
        if vert.co.z < -0.12:
            vert.co.z = -0.12 - (vert.co.z + 0.12) * 0.3   # flattened where it sits
    m.dent(body, 0.018, seed=7)
    m.blob(0.5, (-0.10, -0.165, 0.02), "bagShine", scale=(0.09, 0.03, 0.045), rotate=(10, 0, 35))
    m.cylinder(0.065, 0.08, (0, 0, 0.13), "bag", segments=6, top_radius=0.025)
    m.blob(0.5, (0, 0, 0.15), "tie", scale=(0.075, 0.075, 0.035))
    for side in (-1, 1):   # the two ears of the knot
        m.cylinder(0.032, 0.10, (side * 0.05, 0, 0.17), "bag", segments=5, rotate=(0, side * 55, 0), top_radius=0.008)


def cardboard_box(m):
    w, d, h, t = 0.42, 0.36, 0.24, 0.012
    bottom = -0.16
    top = bottom + h
    for side in (-1, 1):   # four walls, so the open top shows the inside
        m.box((t, d, h), (side * (w - t) / 2, 0, bottom + h / 2), "card")
        m.box((w, t, h), (0, side * (d - t) / 2, bottom + h / 2), "card")
    m.box((w - 2 * t, d - 2 * t, t), (0, 0, bottom + t / 2), "cardInside")
    # The flaps fold outwards from the top edges at uneven slants.
    m.box((w, t, 0.13), (0, -d / 2 - 0.035, top + 0.05), "card", rotate=(-40, 0, 0))
    m.box((w, t, 0.13), (0, d / 2 + 0.04, top + 0.045), "card", rotate=(50, 0, 0))
    m.box((t, d * 0.9, 0.15), (-w / 2 - 0.05, 0, top + 0.05), "cardInside", rotate=(0, 55, 0))
    m.box((t, d * 0.9, 0.15), (w / 2 + 0.03, 0, top + 0.06), "card", rotate=(0, -25, 0))
    m.box((0.07, 0.004, 0.10), (0, -d / 2 - 0.002, bottom + 0.05), "tape")


def paper_cup(m):
    m.lathe([(0.030, -0.060, "cup"), (0.036, -0.030, "cupBand"), (0.041, 0.010, "cup"), (0.045, 0.040, "lid"),
             (0.047, 0.048, "lid"), (0.040, 0.056, "lid"), (0.0, 0.056, "lid")], (0, 0, 0), segments=10)
    m.cylinder(0.005, 0.07, (0.012, 0, 0.085), "straw", segments=5, rotate=(0, 12, 0))


def halo(m):
    """A thin glowing ring of radius 1 m lying on the ground; each trash template scales it to its piece."""
    m.ring(0.84, 1.0, 0.01, (0, 0, 0), "halo", segments=20, walls=False)


def centre(model):
    """Moves the piece so its bounds are centred on the origin and scales it by SCALE; returns its
    size (width, height, depth) as the game measures it (Y up), for the trash kinds' collider sizes."""
    lo = [min(v.co[i] for v in model.bm.verts) for i in range(3)]
    hi = [max(v.co[i] for v in model.bm.verts) for i in range(3)]
    for vert in model.bm.verts:
        for i in range(3):
            vert.co[i] = (vert.co[i] - (lo[i] + hi[i]) / 2) * SCALE
    return tuple(SCALE * (hi[i] - lo[i]) for i in (0, 2, 1))


KINDS = {"Bottle": bottle, "Can": can, "Bag": trash_bag, "Box": cardboard_box, "Cup": paper_cup}


def main():
    textures = tempfile.mkdtemp()
    ATLAS.save(textures)
    for kind, build in KINDS.items():
        kit.reset()
        model = kit.Model(ATLAS, textures, name=kind)
        build(model)
        size = centre(model)
        print(f"{kind}: {model.triangles()} triangles, size {size[0]:.3f} x {size[1]:.3f} x {size[2]:.3f}")
        model.export(os.path.normpath(os.path.join(OUT, f"{kind}.glb")))
    kit.reset()
    model = kit.Model(ATLAS, textures, name="Halo")
    halo(model)
    model.export(os.path.normpath(os.path.join(OUT, "Halo.glb")))


main()
