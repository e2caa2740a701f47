"""The shop mode's square: the garden shop's stall with its sign, counter and till, the shelf and
its pots of seedlings, the square's planters, the seed crates, the paving and walls, and the
money-bag bin with its lid and the bag of cash. Props stand on their origin, fronts facing the
player (Blender -Y); the lid and the bag are centred on theirs (the scene hinges and lifts them).
Writes assets/resources/Models/Shop/<Name>.glb."""
import os
import random
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import blender_kit as kit  # noqa: E402
from atlas import Atlas, Label  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "resources", "Models", "Shop")

ATLAS = Atlas("Shop", {
    "wood": (176, 120, 70), "woodDark": (120, 78, 44), "woodLight": (214, 170, 112), "plaster": (238, 226, 196),
    "trim": (86, 128, 70), "awningGreen": (64, 150, 84), "awningWhite": (246, 242, 228), "metal": (150, 156, 164),
    "metalDark": (70, 74, 82), "screen": (90, 200, 240), "terracotta": (206, 104, 62), "terracottaDark": (162, 76, 44),
    "soil": (92, 64, 42), "leaf": (70, 160, 70), "leafDark": (44, 118, 52), "leafLight": (128, 196, 92),
    "flowerPink": (240, 110, 160), "flowerYellow": (250, 210, 70), "packetRed": (220, 70, 60),
    "packetBlue": (70, 120, 210), "slabA": (150, 142, 132), "slabB": (134, 126, 118), "mortar": (96, 92, 86),
    "grass": (110, 160, 78), "brick": (190, 112, 84), "coping": (222, 214, 198),
    "binGreen": (46, 128, 84), "binDark": (30, 84, 56), "sack": (222, 186, 112), "sackTie": (140, 96, 50),
    "dollar": (60, 130, 60),
}, labels={"gardenShop": Label("GARDEN SHOP", (40, 86, 44), (250, 232, 150))})


def stall(m):
    """The garden shop: back and side walls, 8 m across and 4 m deep, a striped awning and its sign."""
    m.box((8.0, 0.3, 4.0), (0, 2.0, 2.0), "plaster")
    for side in (-1, 1):
        m.box((0.3, 4.0, 4.0), (side * 4.0, 0.0, 2.0), "plaster")
        m.box((0.36, 0.36, 4.1), (side * 4.0, -2.0, 2.05), "trim")
    m.box((8.4, 0.36, 0.3), (0, 2.0, 0.15), "trim")
    for i in range(8):   # the awning's stripes, sloping down to the front
        m.box((1.05, 5.0, 0.12), (-3.675 + i * 1.05, -0.5, 4.1), "awningGreen" if i % 2 == 0 else "awningWhite",
              rotate=(-6, 0, 0))
    m.box((3.6, 0.12, 0.7), (0, -3.0, 3.55), "woodDark")
    m.label("gardenShop", (3.4, 0.56), (0, -3.07, 3.55))


def counter(m):
    """4 by 0.8 m and 1 m high, planked at the front, with a till on the top."""
    m.box((4.0, 0.8, 0.9), (0, 0, 0.45), "wood")
    m.box((4.2, 0.95, 0.1), (0, 0, 0.95), "woodLight", bevel=0.02)
    for i in range(8):
        m.box((0.04, 0.03, 0.85), (-1.75 + i * 0.5, -0.41, 0.45), "woodDark")
    m.box((0.45, 0.4, 0.22), (1.2, 0.05, 1.11), "metalDark", bevel=0.02)
    m.box((0.3, 0.05, 0.18), (1.2, -0.05, 1.32), "screen", rotate=(-20, 0, 0))
    m.box((0.36, 0.3, 0.06), (1.2, -0.12, 1.02), "metal")


def pot(m, plant=True):
    """A terracotta pot of 0.35 m with its soil and a seedling in flower."""
    m.lathe([(0.12, 0.0, "terracotta"), (0.17, 0.26, "terracotta"), (0.19, 0.27, "terracottaDark"),
             (0.19, 0.32, "terracottaDark"), (0.16, 0.32, "soil"), (0.0, 0.30, "soil")], (0, 0, 0), segments=8)
    if plant:
        m.blob(0.15, (0, 0, 0.42), "leaf", scale=(1, 1, 0.8))
        m.blob(0.06, (-0.05, -0.08, 0.53), "flowerPink")


def shelf(m):
    """A 5 m shelf against the back wall, three boards high, with a row of pots on each board."""
    for x in (-2.45, 2.45):
        m.box((0.08, 0.45, 1.9), (x, 0, 0.95), "woodDark")
    for z in (0.35, 1.0, 1.65):
        m.box((5.0, 0.45, 0.05), (0, 0, z), "wood")
        with m.placed((0, 0, z + 0.025)):
            for i in range(6):
                with m.placed((-2.05 + i * 0.82, 0, 0)):
                    pot(m, plant=(i + int(z * 10)) % 3 != 0)


def planter(m):
    """A square wooden planter, 1.6 m and 0.6 m high, with a shrub and flowers."""
    m.box((1.6, 1.6, 0.6), (0, 0, 0.3), "wood", bevel=0.03)
    for side in (-1, 1):
        m.box((1.66, 0.08, 0.08), (0, side * 0.8, 0.58), "woodDark")
        m.box((0.08, 1.66, 0.08), (side * 0.8, 0, 0.58), "woodDark")
    m.box((1.5, 1.5, 0.05), (0, 0, 0.6), "soil")
    m.blob(0.55, (0, 0, 0.95), "leafDark", subdivisions=1, scale=(1.1, 1.1, 0.8))
    m.blob(0.4, (0.3, -0.2, 1.1), "leaf", subdivisions=1)
    rng = random.Random(4)
    for i in range(6):
        m.blob(0.08, (rng.uniform(-0.6, 0.6), -0.62, 0.7), ("flowerPink", "flowerYellow")[i % 2])


def crate(m):
    """A slatted seed crate, 0.6 by 0.45 by 0.4 m, full of seed packets."""
    for z in (0.07, 0.2, 0.33):
        for side in (-1, 1):
            m.box((0.6, 0.03, 0.1), (0, side * 0.21, z), "woodLight")
            m.box((0.03, 0.45, 0.1), (side * 0.285, 0, z), "woodLight")
    m.box((0.56, 0.41, 0.03), (0, 0, 0.015), "woodDark")
    for i in range(5):
        m.box((0.09, 0.02, 0.14), (-0.2 + i * 0.1, -0.05 + 0.04 * (i % 2), 0.39), ("packetRed", "packetBlue")[i % 2],
              rotate=(-15, 0, 0))


def square_paving(m):
    """The square's 24 m of paving in two shades of slab over mortar, and the grass beyond it."""
    up = (-90, 0, 0)
    m.flat((60, 60), (0, 0, -0.002), "grass", rotate=up)
    m.flat((24, 24), (0, 0, 0.003), "mortar", rotate=up)
    slab = 2.0
    for i in range(12):
        for j in range(12):
            m.flat((slab - 0.08, slab - 0.08), (-11 + i * slab, -11 + j * slab, 0.006), "slabA" if (i + j) % 2 else "slabB",
                   rotate=up)


def wall(m):
    """A 30 m garden wall, 3 m high, in brick with pillars and a coping, seen from the square."""
    m.box((30.0, 0.4, 3.0), (0, 0, 1.5), "brick")
    m.box((30.2, 0.5, 0.12), (0, 0, 3.06), "coping")
    for i in range(7):
        m.box((0.6, 0.6, 3.2), (-15 + i * 5, 0, 1.6), "coping")


def money_bag_bin(m):
    """The green bin the money bag hides in: 1 m square and 1.1 m high, open at the top."""
    t = 0.06
    for side in (-1, 1):
        m.box((1.0, t, 1.1), (0, side * (0.5 - t / 2), 0.55), "binGreen")
        m.box((t, 1.0, 1.1), (side * (0.5 - t / 2), 0, 0.55), "binGreen")
    m.box((1.0, 1.0, 0.06), (0, 0, 0.03), "binDark")
    m.box((1.06, 1.06, 0.06), (0, 0, 1.08), "binDark")
    m.box((0.4, 0.05, 0.08), (0, -0.53, 0.85), "metalDark")


def money_bag_lid(m):
    """The bin's lid, centred on its origin (the scene hinges it at the back edge)."""
    m.box((1.1, 1.05, 0.08), (0, 0, 0), "binGreen", bevel=0.02)
    m.box((0.5, 0.06, 0.05), (0, -0.5, 0.05), "metalDark")


def money_bag(m):
    """A sack of cash tied at the neck with a dollar sign on its front, centred on its origin."""
    m.blob(0.27, (0, 0, -0.05), "sack", subdivisions=2, scale=(1, 1, 0.85))
    m.cylinder(0.09, 0.1, (0, 0, 0.2), "sack", segments=8, top_radius=0.05)
    m.cylinder(0.07, 0.04, (0, 0, 0.2), "sackTie", segments=8)
    m.blob(0.08, (0, 0, 0.27), "sack", scale=(1.4, 1.4, 0.6))
    # The dollar sign: an S of three bars and two stubs, and the stroke through it.
    with m.placed((0, -0.26, -0.03)):
        for z in (-0.07, 0, 0.07):
            m.box((0.1, 0.02, 0.022), (0, 0, z), "dollar")
        m.box((0.022, 0.02, 0.07), (-0.045, 0, 0.035), "dollar")
        m.box((0.022, 0.02, 0.07), (0.045, 0, -0.035), "dollar")
        m.box((0.016, 0.025, 0.2), (0, 0, 0), "dollar")


MODELS = {"Stall": stall, "Counter": counter, "Shelf": shelf, "Pot": pot, "Planter": planter, "Crate": crate,
          "SquarePaving": square_paving, "Wall": wall, "MoneyBagBin": money_bag_bin, "MoneyBagLid": money_bag_lid,
          "MoneyBag": money_bag}
# Large and of few colours: untextured, as the street's road is.
PLAIN = {"SquarePaving", "Wall"}


def main():
    textures = tempfile.mkdtemp()
    ATLAS.save(textures)
    for name, build in MODELS.items():
        kit.reset()
        model = kit.Model(ATLAS, textures, name=name, plain=name in PLAIN)
        build(model)
        print(f"shop: {name}: {model.triangles()} triangles")
        model.export(os.path.normpath(os.path.join(OUT, f"{name}.glb")))


main()
