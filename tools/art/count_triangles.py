"""Triangles per model and per scene, to see where the street's polygon budget goes.

    python3 tools/art/count_triangles.py                   # every model, by family, and the Trash scene
    python3 tools/art/count_triangles.py --scene Shop      # another scene's total

A scene's total counts each ModelRenderer (also those inside the templates it places) times its
model's triangles; skinned people count once per instance, like every other model."""
import argparse
import collections
import json
import os
import struct

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "assets", "resources")


def glb_triangles(path):
    with open(path, "rb") as f:
        data = f.read()
    length, kind = struct.unpack_from("<I4s", data, 12)
    if kind != b"JSON":
        raise ValueError(f"{path}: no JSON chunk")
    gltf = json.loads(data[20:20 + length])
    accessors = gltf.get("accessors", [])
    total = 0
    for mesh in gltf.get("meshes", []):
        for primitive in mesh["primitives"]:
            if "indices" in primitive:
                count = accessors[primitive["indices"]]["count"]
            else:
                count = accessors[primitive["attributes"]["POSITION"]]["count"]
            total += count // 3
    return total


def models():
    """'@Models/Town/Shop' -> triangles, for every GLB under Models/."""
    table = {}
    base = os.path.join(RESOURCES, "Models")
    for folder, _, files in os.walk(base):
        for name in files:
            if name.endswith(".glb"):
                key = "@Models/" + os.path.relpath(os.path.join(folder, name), base)[:-4]
                table[key] = glb_triangles(os.path.join(folder, name))
    return table


def renderers(obj, seen=()):
    """Yields the model path of every ModelRenderer under obj, templates followed."""
    template = obj.get("template")
    if template and template not in seen:
        path = os.path.join(RESOURCES, template.lstrip("@") + ".json")
        if os.path.exists(path):
            with open(path) as f:
                yield from renderers(json.load(f), seen + (template,))
    for component in obj.get("components", []):
        if component.get("type") == "ModelRenderer":
            yield component["model"]
    for child in obj.get("children", []):
        yield from renderers(child, seen)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--scene", default="Trash")
    args = parser.parse_args()
    table = models()
    families = collections.defaultdict(int)
    for key, count in sorted(table.items()):
        print(f"{key:34} {count:7}")
        families[key.split("/")[1] if key.count("/") > 1 else "Hand and bin"] += count
    print()
    for family, count in sorted(families.items()):
        print(f"family {family:27} {count:7}")
    with open(os.path.join(ROOT, "assets", "scenes", f"{args.scene}.json")) as f:
        scene = json.load(f)
    placed = collections.Counter(m for obj in scene["objects"] for m in renderers(obj))
    per_family = collections.defaultdict(int)
    for key, n in placed.items():
        per_family[key.split("/")[1] if key.count("/") > 1 else "Hand and bin"] += n * table.get(key, 0)
    print()
    for family, count in sorted(per_family.items()):
        print(f"scene {args.scene} {family:22} {count:7}")
    print(f"scene {args.scene} total {sum(per_family.values()):21}")


main()
