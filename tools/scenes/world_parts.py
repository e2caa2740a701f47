"""The pieces of objects in the 3D world, for every scene generator: drawn meshes and models,
colliders and poses."""


def mesh(kind, size, color, shadows=True):
    renderer = {"type": "MeshRenderer", "mesh": kind, "size": size, "color": color}
    if not shadows:
        renderer["castShadows"] = False
    return renderer


def model(path, color=None, shadows=True):
    """Draws a model file ("Trash/Can" is assets/resources/Models/Trash/Can.glb), tinted by color."""
    renderer = {"type": "ModelRenderer", "model": f"@Models/{path}"}
    if color:
        renderer["color"] = color
    if not shadows:
        renderer["castShadows"] = False
    return renderer


def part(name, kind, position, size, color, shadows=True):
    """An object that only draws one mesh: a part of something built from several."""
    return {"name": name, "position": position, "components": [mesh(kind, size, color, shadows=shadows)]}


def box_collider(size, center=None, trigger=False):
    collider = {"type": "BoxCollider", "size": size}
    if center:
        collider["center"] = center
    if trigger:
        collider["isTrigger"] = True
    return collider


def outline(colour=(1, 1, 1, 1), width=4):
    """The glow round something the player can take, off until the aim is on it."""
    return {"type": "Outline", "enabled": False, "outlineColor": list(colour), "outlineWidth": width}


# The glow of the cash the player takes.
CASH_OUTLINE = outline((1, 0.9, 0.3, 1), 5)


def pose(position, euler=(0, 0, 0)):
    return {"position": [round(v, 3) for v in position], "eulerAngles": list(euler)}
