"""The garden shop's stock: one WeedItemData asset per item, its shop and slot icon (drawn here
pixel by pixel) and the small model that goes into the hand, plus the item pools' entries.
make_shop_scene.py writes them."""
import math
import os

from asset_files import ASSETS, write, write_png
from world_parts import part

ICON_SIZE = 96
# name, cost, colour, shape of the icon, the hand model's parts (mesh, size, offset); a cylinder
# mesh is two units tall, so its size halves the height
ITEMS = [
    ("Watering Can", 25, (0.25, 0.60, 0.85), "can",
     [("Cylinder", [0.16, 0.09, 0.16], [0, 0, 0]), ("Box", [0.14, 0.025, 0.025], [0.13, 0.05, 0])]),
    ("Seed Packet", 5, (0.95, 0.70, 0.20), "packet", [("Box", [0.12, 0.16, 0.02], [0, 0, 0])]),
    ("Trowel", 15, (0.60, 0.62, 0.66), "trowel",
     [("Box", [0.08, 0.02, 0.14], [0, 0, 0.08]), ("Cylinder", [0.03, 0.06, 0.03], [0, 0, -0.05])]),
    ("Flower Pot", 10, (0.80, 0.40, 0.25), "pot", [("Cylinder", [0.16, 0.07, 0.16], [0, 0, 0])]),
    ("Sapling", 40, (0.30, 0.70, 0.30), "sapling",
     [("Cylinder", [0.12, 0.05, 0.12], [0, -0.05, 0]), ("Sphere", [0.16, 0.16, 0.16], [0, 0.1, 0])]),
    ("Sunflower Seeds", 0, (0.98, 0.85, 0.15), "flower", [("Box", [0.10, 0.14, 0.02], [0, 0, 0])]),
]
POOL_SIZE = 2
HOLD_POSE = {"localInitialPosition": [0.1, -0.25, 0.1], "localInitialRotationEuler": [30, 0, 0],
             "localMoveTarget": [0, 0, 0], "localRotateTarget": [0, -20, 0], "tweenDuration": 0.4}


def file_name(name):
    return name.replace(" ", "")


def asset_path(name):
    return f"@GameAssets/ShopItems/{file_name(name)}"


def template_path(name):
    return f"@Templates/ShopItems/{file_name(name)}"


def inside(shape, u, v):
    """Whether (u, v) in [-1, 1]^2 (v down) lies on the item's silhouette."""
    if shape == "can":
        return (abs(u + 0.15) < 0.5 and -0.3 < v < 0.7) or (0.3 < u < 0.85 and abs(v + 0.1 + (u - 0.3) * 0.6) < 0.08)
    if shape == "packet":
        return abs(u) < 0.55 and abs(v) < 0.75
    if shape == "trowel":
        return (abs(u) < 0.35 - max(0.0, v + 0.6) * 0.5 and -0.75 < v < 0.15) or (abs(u) < 0.1 and 0.15 <= v < 0.85)
    if shape == "pot":
        return -0.2 < v < 0.8 and abs(u) < 0.6 - (v + 0.2) * 0.2
    if shape == "sapling":
        return (u * u + (v + 0.3) ** 2 < 0.3) or (abs(u) < 0.08 and -0.1 < v < 0.5) or (0.5 <= v < 0.85 and abs(u) < 0.4)
    # flower: petals round a seed head
    r, a = math.hypot(u, v), math.atan2(v, u)
    return r < 0.3 or r < 0.55 + 0.25 * math.cos(8 * a)


def icon_pixel(shape, rgb):
    """The item's icon: pixel(x, y) of its silhouette, shaded from the left."""
    def pixel(x, y):
        u, v = (x + 0.5) / ICON_SIZE * 2 - 1, (y + 0.5) / ICON_SIZE * 2 - 1
        if not inside(shape, u, v):
            return (0, 0, 0, 0)
        shade = 1.0 - 0.3 * max(0.0, u)
        if shape == "flower" and math.hypot(u, v) < 0.3:
            return (110, 70, 30, 255)
        return tuple(int(255 * c * shade) for c in rgb) + (255,)
    return pixel


def hand_template(name, rgb, parts):
    colour = list(rgb) + [1]
    return {"name": file_name(name), "children": [
        part(f"Part{i}", kind, offset, size, colour, shadows=False) for i, (kind, size, offset) in enumerate(parts)]}


def item_asset(name, cost):
    sprite = f"@Sprites/ShopItems/{file_name(name)}"
    return dict({"type": "WeedItemData", "itemName": name, "icon": sprite, "inventoryIcon": sprite, "cost": cost,
                 "templateToUse": template_path(name)}, **HOLD_POSE)


def pools():
    return [{"tag": name, "template": template_path(name), "size": POOL_SIZE} for name, *_ in ITEMS]


def shop_items():
    return [asset_path(name) for name, *_ in ITEMS]


def write_all():
    resources = os.path.join(ASSETS, "resources")
    for name, cost, rgb, shape, parts in ITEMS:
        write(os.path.join(resources, "GameAssets", "ShopItems", f"{file_name(name)}.json"), item_asset(name, cost))
        write(os.path.join(resources, "Templates", "ShopItems", f"{file_name(name)}.json"), hand_template(name, rgb, parts))
        write_png(os.path.join(resources, "Sprites", "ShopItems", f"{file_name(name)}.png"), ICON_SIZE, ICON_SIZE,
                  icon_pixel(shape, rgb))
