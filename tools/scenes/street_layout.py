"""Where things stand in the trash street, for the street's generators: the road, the pavements,
the five knockable buildings, the dump site, and where each level puts the player."""
from world_parts import pose

# The street runs along x. Road z in [-4, 4]; pavements up to |z| = 7; buildings north of z = 8.
ROAD_HALF_WIDTH = 4.0
PAVEMENT_EDGE = 7.0
PAVEMENT_HEIGHT = 0.15
BUILDING_FRONT = 8.0

# (name, door type, x, width, depth, height): the sizes of their models (tools/art/town_buildings.py).
BUILDINGS = [
    ("Shop", "Shop", -30, 11, 10, 6.5),
    ("Library", "Library", -15, 12, 11, 8.5),
    ("Restaurant", "Restaurant", 0, 11, 10, 6.0),
    ("Garage", "Garage", 15, 12, 10, 5.0),
    ("House", "House", 30, 10, 9, 7.0),
]

DUMP_SITE_X = 50


def ground_height(z):
    return PAVEMENT_HEIGHT if abs(z) > ROAD_HALF_WIDTH else 0.0


def level_player_start(level):
    x = BUILDINGS[level][2]
    return pose((x - 7, PAVEMENT_HEIGHT, -5.2), (0, 55, 0))
