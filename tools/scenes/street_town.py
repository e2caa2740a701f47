"""The town the trash street runs through: the road, the five knockable buildings and the blocks
between them, street furniture, the park, parked cars, the dump site and the cash machine, and
the buildings and skyline that close both ends. Models come from tools/art/make_town.py; every
solid thing keeps a plain box collider of its own, so the physics and the navigation mesh stay
simple whatever the model looks like. A model faces its object's +Z."""
import world_parts
from street_layout import (BUILDING_FRONT, BUILDINGS, DUMP_SITE_X, PAVEMENT_EDGE, PAVEMENT_HEIGHT,
                           ROAD_HALF_WIDTH)
from world_parts import CASH_OUTLINE, box_collider, mesh

NORTH_FACING_STREET = [0, 180, 0]  # a model north of the road, turned to face it
TOWN = "@Models/Town/"

# The road runs along x between these ends; the dump site stands where it stops in the east.
WEST_END = -72
EAST_END = 60
STREET_LENGTH = 170  # the road model's length, centred on STREET_MIDDLE (tools/art/make_town.py)
STREET_MIDDLE = (WEST_END + EAST_END) / 2
SOUTH_FRONT = -11.5  # where the south side's buildings start
BLOCK_DEPTH = 9
BLOCK_SIZES = {  # width, height of each block model, as tools/art/town_buildings.py builds them
    "Block0": (10, 9.5), "Block1": (9, 6.4), "Block2": (11, 10.5), "Block3": (10, 12.5), "Block4": (9, 6.8),
}
DOOR_COLOURS = {
    "Shop": [0.85, 0.30, 0.26, 1], "Library": [0.30, 0.40, 0.70, 1], "Restaurant": [0.30, 0.60, 0.40, 1],
    "Garage": [0.55, 0.58, 0.62, 1], "House": [0.98, 0.80, 0.35, 1],
}


def model(name, color=None, shadows=True):
    return world_parts.model("Town/" + name, color, shadows)


def shown(name, model_name, position=(0, 0, 0), rotation=(0, 0, 0), **extra):
    """An object that only draws a model."""
    obj = {"name": name, "position": list(position), "components": [model(model_name, **extra)]}
    if any(rotation):
        obj["rotation"] = list(rotation)
    return obj


def collider_box(name, size, center):
    return {"name": name, "position": list(center), "components": [box_collider(list(size))]}


def street_surface():
    """Ground, road and pavements: one road model; the colliders are what the feet and the
    navigation mesh stand on."""
    height = PAVEMENT_HEIGHT
    children = [
        # Everything stands on the ground, so it casts no shadow: it would only fill the sun's map.
        {"name": "Ground", "position": [STREET_MIDDLE, -0.5, 0],
         "components": [mesh("Box", [STREET_LENGTH + 30, 1, 90], [0.44, 0.60, 0.32, 1], shadows=False),
                        box_collider([STREET_LENGTH + 30, 1, 90])]},
        shown("Road", "Street", (STREET_MIDDLE, 0, 0), NORTH_FACING_STREET, shadows=False),
    ]
    for side, near, far in (("North", ROAD_HALF_WIDTH, BUILDING_FRONT),
                            ("South", -ROAD_HALF_WIDTH, -PAVEMENT_EDGE)):
        width = abs(far - near)
        children.append(collider_box(f"Pavement{side}", (STREET_LENGTH, height, width),
                                     (STREET_MIDDLE, height / 2, (near + far) / 2)))
    return {"name": "Street", "children": children}


def building(name, door_type, x, width, depth, height):
    """A knockable building: its model, its body's collider, and the two doors the game swaps."""
    z = BUILDING_FRONT + depth / 2
    door_z = BUILDING_FRONT - 0.06
    door_y = 1.15 + PAVEMENT_HEIGHT
    children = [
        shown("Facade", name, (0, 0, 0), NORTH_FACING_STREET),
        collider_box("Body", (width, height, depth), (0, height / 2, 0)),
        # The knockable door and the plain one stand in the same frame; the session shows one of them.
        {"name": "KnockDoor", "layer": "Door", "position": [0, door_y, door_z - z],
         "components": [model("DoorKnock", DOOR_COLOURS[name]), box_collider([1.2, 2.3, 0.14])]},
        {"name": "PlainDoor", "active": False, "position": [0, door_y, door_z - z], "rotation": NORTH_FACING_STREET,
         "components": [model("DoorPlain", DOOR_COLOURS[name])]},
    ]
    return {"name": name, "position": [x, 0, z], "children": children}


def block(name, kind, position, rotation, shadows=True):
    """A building nobody knocks at; position is the middle of its front at the ground, and the
    building stands behind it (its -Z)."""
    width, height = BLOCK_SIZES[kind]
    return {"name": name, "position": list(position), "rotation": list(rotation), "children": [
        shown("Facade", kind, (0, 0, -BLOCK_DEPTH / 2), shadows=shadows),
        collider_box("Body", (width, height, BLOCK_DEPTH), (0, height / 2, -BLOCK_DEPTH / 2))]}


def blocks():
    """The blocks between and around the knockable buildings, on both sides and across both ends."""
    north = [("Block3", -64), ("Block2", -53), ("Block4", -42), ("Block0", 41.5), ("Block1", 52)]
    south = [("Block3", -60), ("Block1", -49), ("Block0", -38.5), ("Block4", -28), ("Block2", 6), ("Block0", 17.5),
             ("Block2", 29), ("Block1", 40), ("Block3", 51)]
    east = [("Block1", -14), ("Block3", -3), ("Block0", 8.5)]
    west = [("Block0", -13), ("Block2", -1.5), ("Block4", 9)]
    children = []
    # The low sun throws the north side's and the west end's shadows behind them, out of sight:
    # not drawing them into the shadow map is free.
    for i, (kind, x) in enumerate(north):
        children.append(block(f"North{i}", kind, (x, 0, BUILDING_FRONT), (0, 180, 0), shadows=False))
    for i, (kind, x) in enumerate(south):
        children.append(block(f"South{i}", kind, (x, 0, SOUTH_FRONT), (0, 0, 0)))
    # Across the road's ends, facing down the street, so it reads as a town and not a corridor.
    for i, (kind, z) in enumerate(east):
        children.append(block(f"East{i}", kind, (EAST_END, 0, z), (0, -90, 0)))
    for i, (kind, z) in enumerate(west):
        children.append(block(f"West{i}", kind, (WEST_END, 0, z), (0, 90, 0), shadows=False))
    children.append(shown("SkylineEast", "Skyline", (EAST_END + 28, 0, 0), (0, -90, 0), shadows=False))
    children.append(shown("SkylineWest", "Skyline", (WEST_END - 28, 0, 0), (0, 90, 0), shadows=False))
    return {"name": "Blocks", "children": children}


def lamp_post(i, x, z):
    facing = (0, 0, 0) if z < 0 else NORTH_FACING_STREET
    return {"name": f"LampPost{i}", "position": [x, PAVEMENT_HEIGHT, z], "rotation": list(facing),
            "components": [model("LampPost")],
            "children": [collider_box("Pole", (0.2, 4.4, 0.2), (0, 2.2, 0))]}


def tree(i, x, z):
    return {"name": f"Tree{i}", "position": [x, 0, z], "rotation": [0, (i * 67) % 360, 0],
            "components": [model(f"Tree{i % 2}")], "children": [collider_box("Trunk", (0.4, 2.8, 0.4), (0, 1.4, 0))]}


def bench(i, x, z, rotation=0):
    return {"name": f"Bench{i}", "position": [x, PAVEMENT_HEIGHT, z], "rotation": [0, rotation, 0],
            "components": [model("Bench")], "children": [collider_box("Seat", (1.8, 0.9, 0.5), (0, 0.45, 0))]}


def small_solid(name, kind, position, size, rotation=0):
    """A prop standing on position with a box collider of its size."""
    return {"name": name, "position": list(position), "rotation": [0, rotation, 0],
            "components": [model(kind), box_collider(list(size), [0, size[1] / 2, 0])]}


def props():
    h = PAVEMENT_HEIGHT
    children = []
    for i, x in enumerate(range(-50, 51, 10)):
        children.append(lamp_post(i, x, -6.3))
        children.append(lamp_post(i + 11, x, 6.4))
    tree_spots = [-55, -44, -33, -24, 3, 38, 47]
    for i, x in enumerate(tree_spots):
        children.append(tree(i, x, -9.2))
    for i, x in enumerate((-22, 8, 24)):
        children.append(bench(i, x, -6.2))
    for i, x in enumerate((-37, -8, 22)):
        children.append(small_solid(f"Hydrant{i}", "Hydrant", (x, h, 4.6), (0.3, 0.7, 0.3)))
    for i, (x, z) in enumerate(((-45, -6.5), (-12, 6.9), (-1, -6.5), (27, 6.9), (38, -6.5))):  # off the walkers' lines
        children.append(small_solid(f"PublicBin{i}", "PublicBin", (x, h, z), (0.55, 0.9, 0.55)))
    return {"name": "Props", "children": children + park() + parked_cars()}


def park():
    """A little park on the south side: lawn and paths, a fountain, flower beds, trees, a fence."""
    x, z = -10, -14.5
    items = [shown("ParkLawn", "ParkGround", (x, 0, z), shadows=False),
             small_solid("Fountain", "Fountain", (x, 0, z), (3.2, 0.9, 3.2))]
    for i, (dx, dz) in enumerate(((-6, -3.5), (6, -3.5), (-6, 3.5), (6, 3.5))):
        items.append(small_solid(f"FlowerBed{i}", "FlowerBed", (x + dx, 0, z + dz), (3.0, 0.4, 1.2)))
    for i, (dx, dz) in enumerate(((-8.5, -1.5), (8.5, -1.5), (-3, -5), (3.5, -5))):
        items.append(tree(10 + i, x + dx, z + dz))
    for i, (dx, dz) in enumerate(((-9, 5), (9, 5), (-9, -5.3), (9, -5.3), (-4, 5.3), (4.2, -0.6))):
        items.append(shown(f"Bush{i}", "Bush", (x + dx, 0, z + dz), (0, i * 53 % 360, 0)))
    for i, dx in enumerate((-7, -3, 3, 7)):  # along the street, with the path's gap in the middle
        items.append(small_solid(f"Fence{i}", "Fence", (x + dx, 0, z + 6), (4.0, 0.8, 0.1)))
    items.append(bench(3, x - 3.5, z - 1.5, 90))
    items.append(bench(4, x + 3.5, z + 1.5, -90))
    return [{"name": "Park", "children": items}]


PARKED_CARS = [("CurbRunner", 13.5), ("DumpHauler", 18.6), ("NightRacer", 26.4), ("StreetSweeper", 31.5)]


def parked_cars():
    """Cars parked along the verge south of the pavement, clear of the people's spawn point."""
    cars = [{"name": f"ParkedCar{i}", "position": [x, 0, -9.3], "rotation": [0, 90 if i % 2 else -90, 0],
             "components": [{"type": "ModelRenderer", "model": f"@Models/Cars/{kind}"},
                            box_collider([1.8, 1.5, 4.3], [0, 0.75, 0])]}
            for i, (kind, x) in enumerate(PARKED_CARS)]
    return [{"name": "ParkedCars", "children": cars}]


def dump_site():
    """The skip at the street's end where every level's bags are emptied, and the cash machine
    that pays for it."""
    x = DUMP_SITE_X
    lid = {"name": "Lid", "position": [0, 2.05, 1.1], "children": [
        {"name": "Panel", "position": [0, 0.05, -1.1], "components": [model("SkipLid")]}]}
    bin_ = {"name": "BigBin", "position": [x, 0, 0], "components": [model("Skip")], "children": [
        collider_box("Body", (3.0, 2.0, 2.2), (0, 1.0, 0)),
        lid,
        {"name": "DumpPoint", "position": [0, 2.6, 0]}]}
    # A volume to walk into, not a thing to see: rays pass through it.
    zone = {"name": "DumpZone", "layer": "Ignore Raycast", "position": [x - 4, 1.0, 0],
            "components": [box_collider([4, 2, 5], trigger=True),
                           {"type": "DumpZone", "binCap": "DumpSite/BigBin/Lid", "pointArrow": "HUD/DumpArrow"}]}
    dump_pose = {"name": "DumpPose", "position": [x - 3.2, 0, 0], "rotation": [0, 90, 0]}
    machine = {"name": "CashMachine", "position": [x - 5, PAVEMENT_HEIGHT, 5.6], "rotation": [0, 180, 0],
               "components": [model("CashMachine"),
                              {"type": "MachineCash", "cash": "DumpSite/CashMachine/CashBundle",
                               "cashOutline": "DumpSite/CashMachine/CashBundle", "cashCollider": "DumpSite/CashMachine/CashBundle",
                               "pointArrow": "DumpSite/CashMachine/Arrow", "moveDistance": 0.5, "duration": 0.5}],
               "children": [
        collider_box("Cabinet", (1.0, 1.8, 0.8), (0, 0.9, 0)),
        {"name": "CashBundle", "active": False, "layer": "MachineCash", "position": [0, 0.98, 0.2],
         "components": [model("CashBundle"), box_collider([0.45, 0.2, 0.3]), CASH_OUTLINE]},
        {"name": "Arrow", "active": False, "position": [0, 2.4, 0.3], "components": [model("Arrow", shadows=False)]}]}
    return {"name": "DumpSite", "children": [bin_, zone, dump_pose, machine]}


def markers():
    """The rings on the ground that show where to go: a door's spot, and the dump's."""
    children = []
    for level, (name, _, x, *_rest) in enumerate(BUILDINGS):
        children.append({"name": f"ShopPosition{level}", "active": False,
                         "position": [x, PAVEMENT_HEIGHT + 0.02, 5.6],
                         "components": [model("SpotMarker", shadows=False)]})
        # Its chevrons point along its -X; turned, they point at the skip.
        children.append({"name": f"DumpingArea{level}", "active": False, "position": [DUMP_SITE_X - 4, 0.02, 0],
                         "rotation": [0, 180, 0], "components": [model("DumpMarker", shadows=False)]})
    return {"name": "Markers", "children": children}


def objects():
    """The town's objects, in the order the scene lists them."""
    return [street_surface()] + [building(*b) for b in BUILDINGS] + [blocks(), props(), dump_site(), markers()]
