"""The first-person hand and arm, and the bin it carries by the rim.
The hand is painted in near-whites, so the chosen skin (bare, work glove, rubber glove, steel)
colours it through the renderer's tint; the bin keeps its own colours. Both are centred on their
origin: they hang under the camera, not on the ground.
Writes assets/resources/Models/Hand.glb and assets/resources/Models/Bin.glb."""
import math
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import blender_kit as kit  # noqa: E402
from atlas import Atlas  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "resources", "Models")

WRIST_BEND = 30  # degrees the forearm drops below the line of the hand

HAND = Atlas("Hand", {"skin": (255, 255, 255), "crease": (222, 216, 214), "nail": (255, 250, 248),
                      "cuff": (204, 204, 210)})
BIN = Atlas("Bin", {"bin": (56, 150, 84), "binDark": (36, 100, 58), "rim": (80, 176, 104), "inside": (22, 44, 28),
                    "handle": (140, 146, 154), "badge": (246, 246, 236), "badgeInk": (56, 150, 84)})


def hand(m):
    """A right hand, palm down, fingers forward (-Y) and curled down over a rim; its thumb is on the
    model's own left, +X for a front at -Y. The forearm runs back towards the viewer and out of
    the picture."""
    m.box((0.085, 0.09, 0.03), (0, 0, 0), "skin", bevel=0.006)
    for i in range(4):
        x = -0.030 + i * 0.020
        length = 0.038 if i in (1, 2) else 0.030
        m.box((0.018, length, 0.02), (x, -0.045 - length / 2, 0.002), "skin", bevel=0.003)
        m.box((0.019, 0.006, 0.021), (x, -0.045 - length, 0.002), "crease")
        m.box((0.017, 0.032, 0.018), (x, -0.047 - length, -0.014), "skin", rotate=(70, 0, 0), bevel=0.003)
        m.box((0.012, 0.004, 0.010), (x, -0.056 - length, -0.027), "nail", rotate=(70, 0, 0))
    m.box((0.02, 0.045, 0.02), (0.052, -0.02, -0.008), "skin", rotate=(10, 0, 30), bevel=0.003)
    m.box((0.018, 0.03, 0.018), (0.064, -0.052, -0.016), "skin", rotate=(40, 0, 20), bevel=0.003)
    # The wrist bends, so the forearm drops away behind the hand and leaves the picture at the
    # bottom while the palm lies flat on the rim.
    drop = math.radians(WRIST_BEND)
    back, down = math.cos(drop), math.sin(drop)
    m.cylinder(0.036, 0.03, (0, 0.06, -0.004), "cuff", rotate=(90 - WRIST_BEND / 2, 0, 0), segments=8)
    m.cylinder(0.04, 0.34, (0, 0.075 + 0.17 * back, -0.17 * down), "skin", rotate=(90 - WRIST_BEND, 0, 0), segments=8,
               top_radius=0.031)


def bin_(m):
    """A round bin, wider at the top, with a thick rolled rim, two ribs and the handle's lugs."""
    m.lathe([(0.082, -0.12, "binDark"), (0.086, -0.11, "bin"), (0.100, 0.10, "rim"), (0.108, 0.102, "rim"),
             (0.108, 0.12, "rim"), (0.094, 0.12, "inside"), (0.082, -0.09, "inside"), (0.0, -0.09, "inside")],
            (0, 0, 0), segments=14)
    for z in (-0.06, 0.04):
        r = 0.0925 + z * 0.07
        m.lathe([(r, z, "binDark"), (r + 0.001, z + 0.012, "binDark")], (0, 0, 0), segments=14)
    m.box((0.05, 0.004, 0.04), (0, -0.094, -0.01), "badge", rotate=(-4, 0, 0))
    m.box((0.03, 0.004, 0.008), (0, -0.096, -0.01), "badgeInk", rotate=(-4, 0, 0))
    for side in (-1, 1):
        m.box((0.012, 0.02, 0.03), (side * 0.106, 0, 0.085), "handle")


def main():
    textures = tempfile.mkdtemp()
    for name, atlas, build in (("Hand", HAND, hand), ("Bin", BIN, bin_)):
        atlas.save(textures)
        kit.reset()
        model = kit.Model(atlas, textures, name=name)
        build(model)
        print(f"{name}: {model.triangles()} triangles")
        model.export(os.path.normpath(os.path.join(OUT, f"{name}.glb")))


main()
