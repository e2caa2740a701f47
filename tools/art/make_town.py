"""Writes every town model to assets/resources/Models/Town/: the street's buildings, its doors,
furniture, trees, park, dump site, cash machine, road and skyline. Run by scripts/art in Blender:
    blender -b --factory-startup --python tools/art/make_town.py
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import blender_kit as kit  # noqa: E402
import town_buildings  # noqa: E402
import town_props as props  # noqa: E402
from town_palette import TOWN  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "resources", "Models", "Town")

# The street's measures, as tools/scenes/make_trash_scene.py lays it out.
STREET_LENGTH = 170
ROAD_HALF_WIDTH = 4.0
PAVEMENT_SOUTH = -7.0
PAVEMENT_NORTH = 8.0
PAVEMENT_HEIGHT = 0.15


# Models that fill much of the screen with few colours: untextured (see kit.Model's plain).
PLAIN = {"Street", "ParkGround", "Skyline"}
# The ground the street's shadows fall on, which the game shades per pixel; every other town
# model never moves (or hardly: a door, a lid) and carries its light baked (see kit.bake_occlusion).
GROUND = {"Street", "ParkGround"}


def models():
    """name -> a function filling a kit.Model."""
    table = {}
    for name, facade in {**town_buildings.LANDMARKS, **town_buildings.BLOCKS}.items():
        table[name] = lambda m, f=facade: town_buildings.build(m, f)
    table.update({
        "DoorKnock": props.door_knock, "DoorPlain": props.door_plain,
        "LampPost": props.lamp_post, "Bench": props.bench, "Hydrant": props.hydrant, "PublicBin": props.public_bin,
        "Tree0": lambda m: props.tree(m, 1), "Tree1": lambda m: props.tree(m, 2, height=3.2),
        "Bush": props.bush, "FlowerBed": props.flower_bed, "Fence": props.fence, "Fountain": props.fountain,
        "ParkGround": props.park_ground,
        "Skip": props.skip, "SkipLid": props.skip_lid, "DumpMarker": props.dump_marker, "SpotMarker": props.spot_marker,
        "CashMachine": props.cash_machine, "CashBundle": props.cash_bundle, "Arrow": props.arrow,
        "Skyline": props.skyline,
        "Street": lambda m: props.street(m, STREET_LENGTH, ROAD_HALF_WIDTH, PAVEMENT_SOUTH, PAVEMENT_NORTH,
                                         PAVEMENT_HEIGHT, slab=1.0, dash_every=6.0),
    })
    return table


def main():
    only = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    with tempfile.TemporaryDirectory() as folder:
        TOWN.save(folder)
        for name, fill in models().items():
            if only and name not in only:
                continue
            kit.reset()
            model = kit.Model(TOWN, folder, name, plain=name in PLAIN)
            fill(model)
            print(f"town: {name}: {model.triangles()} triangles")
            model.export(os.path.join(OUT, f"{name}.glb"), baked_light=name not in GROUND)


main()
