"""The street's people: one low-poly body rigged to nine bones, with a "Walk" and an "Idle" clip
(24 frames a second, from frame 0), in six colour variants (owners, walkers and strollers). Every
part of the body follows one bone whole, so the figure bends at its joints like a jointed toy.
The person stands on its origin and faces Blender -Y. The clips loop: their last key is their first.
Writes assets/resources/Models/People/Person<N>.glb."""
import math
import os
import sys
import tempfile

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import blender_kit as kit  # noqa: E402
from atlas import Atlas  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "resources", "Models", "People")

SHIRTS = [(216, 76, 76), (76, 140, 216), (242, 190, 64), (102, 178, 102), (178, 102, 190), (242, 140, 90)]
TROUSERS = [(56, 62, 78), (92, 70, 52), (40, 40, 44)]
SKINS = [(238, 194, 158), (196, 142, 104), (142, 96, 66)]
HAIR = [(60, 42, 30), (200, 160, 90), (30, 28, 28), (150, 80, 40)]
# (shirt, trousers, skin, hair) for each variant
VARIANTS = [(0, 0, 0, 0), (1, 1, 1, 2), (2, 0, 2, 2), (3, 2, 0, 1), (4, 1, 0, 3), (5, 2, 1, 0)]

ATLAS = Atlas("People", dict(
    {f"shirt{i}": c for i, c in enumerate(SHIRTS)}, **{f"trousers{i}": c for i, c in enumerate(TROUSERS)},
    **{f"skin{i}": c for i, c in enumerate(SKINS)}, **{f"hair{i}": c for i, c in enumerate(HAIR)},
    shoe=(50, 44, 42), sole=(220, 220, 214), eye=(30, 30, 36), belt=(70, 56, 44)))

# bone: (parent, head, tail) in metres, the person standing on the origin.
BONES = {
    "Hips": (None, (0, 0, 0.95), (0, 0, 1.10)),
    "Chest": ("Hips", (0, 0, 1.10), (0, 0, 1.50)),
    "Head": ("Chest", (0, 0, 1.54), (0, 0, 1.86)),
    "ArmL": ("Chest", (0.25, 0, 1.46), (0.27, 0, 0.90)),
    "ArmR": ("Chest", (-0.25, 0, 1.46), (-0.27, 0, 0.90)),
    "ThighL": ("Hips", (0.11, 0, 0.95), (0.11, 0, 0.52)),
    "ShinL": ("ThighL", (0.11, 0, 0.52), (0.11, 0, 0.08)),
    "ThighR": ("Hips", (-0.11, 0, 0.95), (-0.11, 0, 0.52)),
    "ShinR": ("ThighR", (-0.11, 0, 0.52), (-0.11, 0, 0.08)),
}


def body(m, variant):
    """The parts, each listed with the bone it follows."""
    shirt, trousers, skin, hair = (f"shirt{variant[0]}", f"trousers{variant[1]}", f"skin{variant[2]}",
                                   f"hair{variant[3]}")
    parts = []

    def add(bone, faces):
        parts.append((bone, faces))

    add("Hips", m.box((0.36, 0.22, 0.16), (0, 0, 0.98), trousers))
    add("Hips", m.box((0.37, 0.23, 0.04), (0, 0, 1.06), "belt"))
    add("Chest", m.box((0.42, 0.24, 0.40), (0, 0, 1.28), shirt, bevel=0.04))
    add("Chest", m.cylinder(0.05, 0.08, (0, 0, 1.51), skin, segments=6))
    # A big head, as a friendly cartoon figure has.
    add("Head", m.box((0.30, 0.29, 0.31), (0, 0, 1.70), skin, bevel=0.05))
    add("Head", m.box((0.32, 0.31, 0.10), (0, 0.01, 1.83), hair, bevel=0.035))
    add("Head", m.box((0.32, 0.07, 0.22), (0, 0.13, 1.74), hair))
    for x in (-0.065, 0.065):
        add("Head", m.box((0.04, 0.01, 0.05), (x, -0.146, 1.71), "eye"))
    add("Head", m.box((0.07, 0.01, 0.015), (0, -0.146, 1.63), "eye"))
    for side, arm in ((1, "ArmL"), (-1, "ArmR")):
        add(arm, m.box((0.12, 0.13, 0.22), (side * 0.265, 0, 1.37), shirt))
        add(arm, m.box((0.09, 0.10, 0.30), (side * 0.27, 0, 1.10), skin))
        add(arm, m.box((0.09, 0.11, 0.10), (side * 0.272, -0.005, 0.90), skin, bevel=0.02))
    for side, thigh, shin in ((1, "ThighL", "ShinL"), (-1, "ThighR", "ShinR")):
        add(thigh, m.box((0.15, 0.17, 0.45), (side * 0.11, 0, 0.73), trousers))
        add(shin, m.box((0.13, 0.15, 0.40), (side * 0.11, 0, 0.30), trousers))
        add(shin, m.box((0.13, 0.24, 0.08), (side * 0.11, -0.04, 0.06), "shoe"))
        add(shin, m.box((0.135, 0.245, 0.02), (side * 0.11, -0.04, 0.01), "sole"))
    return parts


def rig(mesh_obj, parts):
    """An armature of BONES, the mesh skinned to it with each part wholly on its bone."""
    armature = bpy.data.armatures.new("PersonRig")
    rig_obj = bpy.data.objects.new("PersonRig", armature)
    bpy.context.scene.collection.objects.link(rig_obj)
    bpy.context.view_layer.objects.active = rig_obj
    bpy.ops.object.mode_set(mode="EDIT")
    for name, (parent, head, tail) in BONES.items():
        bone = armature.edit_bones.new(name)
        bone.head, bone.tail = head, tail
        if parent:
            bone.parent = armature.edit_bones[parent]
            bone.use_connect = False
    bpy.ops.object.mode_set(mode="OBJECT")
    for name, indices in parts.items():
        mesh_obj.vertex_groups.new(name=name).add(indices, 1.0, "REPLACE")
    modifier = mesh_obj.modifiers.new("Skin", "ARMATURE")
    modifier.object = rig_obj
    return rig_obj


FPS = 24


def clip(rig_obj, name, frames, keys):
    """An action from keys: bone -> list of (frame, (x, y, z) degrees) rotations, or with "loc" a
    list of (frame, (x, y, z)) offsets for the hips' bob. The action goes on an NLA track of its own
    name, so the exporter writes it as a clip of that name."""
    action = bpy.data.actions.new(name)
    rig_obj.animation_data_create()
    rig_obj.animation_data.action = action
    for bone_name in BONES:
        pose = rig_obj.pose.bones[bone_name]
        pose.rotation_mode = "XYZ"
        for frame, degrees in keys.get(bone_name, [(0, (0, 0, 0)), (frames, (0, 0, 0))]):
            pose.rotation_euler = [math.radians(d) for d in degrees]
            pose.keyframe_insert("rotation_euler", frame=frame)
        for frame, offset in keys.get(bone_name + " loc", []):
            pose.location = offset
            pose.keyframe_insert("location", frame=frame)
        pose.rotation_euler = (0, 0, 0)
        pose.location = (0, 0, 0)
    track = rig_obj.animation_data.nla_tracks.new()
    track.name = name
    track.strips.new(name, 0, action)
    rig_obj.animation_data.action = None


def swing(amplitude, frames, phase=0.0, axis=0, offset=0.0, steps=8):
    """Keys of a sine swing about one axis over a loop of frames (first key equals the last)."""
    keys = []
    for i in range(steps + 1):
        t = i / steps
        angle = offset + amplitude * math.sin(2 * math.pi * (t + phase))
        rotation = [0.0, 0.0, 0.0]
        rotation[axis] = angle
        keys.append((t * frames, tuple(rotation)))
    return keys


def knee(amplitude, frames, phase):
    """The shin bends back (positive X tips the foot backwards) only while its leg swings through."""
    keys = []
    for i in range(9):
        t = i / 8
        bend = max(0.0, math.sin(2 * math.pi * (t + phase)))
        keys.append((t * frames, (amplitude * bend, 0, 0)))
    return keys


def animate(rig_obj):
    walk = FPS   # one second: two steps at the agents' 1.4 m/s
    # Bones point down the legs, so a positive X turn swings a leg forwards (-Y).
    clip(rig_obj, "Walk", walk, {
        "ThighL": swing(-24, walk), "ThighR": swing(24, walk),
        "ShinL": knee(34, walk, 0.5), "ShinR": knee(34, walk, 0.0),
        "ArmL": swing(22, walk), "ArmR": swing(-22, walk),
        "Chest": swing(4, walk, axis=2), "Head": swing(-3, walk, axis=2),
        "Hips loc": [(t / 8 * walk, (0, 0.025 * abs(math.sin(2 * math.pi * t / 8)), 0)) for t in range(9)],
    })
    idle = 2 * FPS
    clip(rig_obj, "Idle", idle, {
        "Chest": swing(1.5, idle), "Head": swing(2.5, idle, phase=0.25, axis=2),
        "ArmL": swing(2, idle, axis=1, offset=2), "ArmR": swing(-2, idle, axis=1, offset=-2),
    })


def main():
    textures = tempfile.mkdtemp()
    ATLAS.save(textures)
    for i, variant in enumerate(VARIANTS):
        kit.reset()
        bpy.context.scene.render.fps = FPS
        model = kit.Model(ATLAS, textures, name=f"Person{i}")
        parts = body(model, variant)
        model.bm.verts.index_update()
        groups = {}
        for bone, faces in parts:
            groups.setdefault(bone, set()).update(v.index for f in faces for v in f.verts)
        print(f"Person{i}: {model.triangles()} triangles")
        obj = model.to_object()
        rig_obj = rig(obj, {bone: sorted(ix) for bone, ix in groups.items()})
        animate(rig_obj)
        kit.export_glb(os.path.normpath(os.path.join(OUT, f"Person{i}.glb")), animations=True)


main()
