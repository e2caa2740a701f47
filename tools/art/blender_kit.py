"""The shared Blender helper for every model generator: build a low-poly model from simple parts,
each part coloured by one swatch of a palette atlas (atlas.py), and export it as a GLB.

Run generators in Blender's background mode:  blender -b --factory-startup --python make_x.py

    kit.reset()
    m = kit.Model(atlas, texture_folder)      # one mesh, one textured material: one draw call
    m.box((1, 0.5, 2), (0, 0, 1), "wood", bevel=0.03)
    m.cylinder(0.1, 3, (0, 0, 1.5), "metal", segments=8)
    m.label("shop", (2.4, 0.3), (0, -0.26, 2.2))
    m.export("assets/resources/Models/Town/Thing.glb")

Orientation: Blender is Z up; a model's front faces Blender -Y and its origin sits where it stands
on the ground. Exported with +Y up, the game then shows the front facing the object's +Z (forward),
as a box's front does. Sizes are metres. Faces are flat-shaded.
"""
import math
import os
from contextlib import contextmanager

import bmesh
import bpy
from mathutils import Matrix, Vector


def reset():
    """An empty scene, without the factory cube, camera and light."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    for block in (bpy.data.meshes, bpy.data.materials, bpy.data.images):
        for item in list(block):
            block.remove(item)


def placement(at, rotate=(0, 0, 0), scale=(1, 1, 1)):
    """A matrix: scale, then rotate (degrees about X, Y, Z), then move to at."""
    rx, ry, rz = (math.radians(a) for a in rotate)
    rotation = Matrix.Rotation(rz, 4, "Z") @ Matrix.Rotation(ry, 4, "Y") @ Matrix.Rotation(rx, 4, "X")
    return Matrix.Translation(Vector(at)) @ rotation @ Matrix.Diagonal(Vector(scale).to_4d())


def _image(path, colourspace):
    name = os.path.basename(path)
    image = bpy.data.images.get(name) or bpy.data.images.load(path, check_existing=True)
    image.colorspace_settings.name = colourspace
    return image


def linear(rgb):
    """An RGB 0..255 colour as picked (sRGB) in the linear 0..1 values glTF's factors hold."""
    return [c / 3294.6 if c <= 10.31 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in rgb]


def material(name, texture=None, colour=(255, 255, 255), glow=None):
    """A material coloured by one image (a palette atlas) or by one RGB 0..255 colour, glowing
    with a glow colour when given. Glow is a colour of its own rather than a second texture: on a
    software renderer every texture fetch per pixel counts. Single-sided: every part is closed or
    faces where it is seen from, and culling back faces saves the renderer a good share of its
    surface pass. Thin parts seen from both sides are built as two faces (Model.panel)."""
    material = bpy.data.materials.new(name)
    material.use_backface_culling = True
    material.use_nodes = True
    nodes, links = material.node_tree.nodes, material.node_tree.links
    shader = nodes["Principled BSDF"]
    shader.inputs["Roughness"].default_value = 0.8
    if texture:
        image = nodes.new("ShaderNodeTexImage")
        image.image = _image(texture, "sRGB")
        links.new(image.outputs["Color"], shader.inputs["Base Color"])
    else:
        shader.inputs["Base Color"].default_value = linear(colour) + [1]
    if glow:
        shader.inputs["Emission"].default_value = linear(glow) + [1]
        shader.inputs["Emission Strength"].default_value = 1.0
    return material


# How much a glowing label (a lit sign) adds on top of its texture.
LABEL_GLOW = (90, 90, 90)


class Model:
    """Parts are added into one bmesh; every part takes its UVs from one swatch (or a label) of
    the atlas, which is the model's first material. Parts painted with one of the atlas' lit
    swatches, and lit labels, get a glowing material each (one more draw call per glow)."""

    def __init__(self, atlas, texture_folder, name=None, plain=False):
        """plain: every swatch becomes an untextured material of its colour instead of a spot on
        the atlas; more draw calls but no texture fetch, which pays for models that fill much of
        the screen with few colours (the road)."""
        self.atlas = atlas
        self.plain = plain
        self.name = name or atlas.name
        self.bm = bmesh.new()
        self.uv = self.bm.loops.layers.uv.new("UVMap")
        self.atlas_path = atlas.path(texture_folder)
        self.materials = [material(atlas.name, self.atlas_path)]
        self.glows = {}

    def _glow(self, key, **kind):
        if key not in self.glows:
            self.materials.append(material(f"{self.atlas.name}_{key}", **kind))
            self.glows[key] = len(self.materials) - 1
        return self.glows[key]

    # --- colouring -------------------------------------------------------------------------
    def paint(self, faces, swatch):
        u, v = self.atlas.uv(swatch)
        lit = self.atlas.lit.get(swatch)
        if lit or self.plain:
            index = self._glow(swatch, colour=lit or self.atlas.colour(swatch), glow=lit)
        else:
            index = 0
        for face in faces:
            face.material_index = index
            for loop in face.loops:
                loop[self.uv].uv = (u, v)
        return faces

    def _added(self, build):
        """Runs build() and paints the faces it added."""
        before = set(self.bm.faces)
        build()
        return [f for f in self.bm.faces if f not in before]

    # --- parts -----------------------------------------------------------------------------
    def box(self, size, at, swatch, rotate=(0, 0, 0), bevel=0.0):
        """A box of size (x, y, z) centred on at; bevel rounds its edges by that many metres."""
        def build():
            verts = bmesh.ops.create_cube(self.bm, size=1.0, matrix=placement(at, rotate, size))["verts"]
            if bevel > 0:
                edges = list({e for v in verts for e in v.link_edges})
                bmesh.ops.bevel(self.bm, geom=verts + edges, offset=bevel, segments=1, affect="EDGES",
                                profile=0.5, clamp_overlap=True)
        return self.paint(self._added(build), swatch)

    def cylinder(self, radius, height, at, swatch, segments=8, rotate=(0, 0, 0), top_radius=None):
        """Upright about Z, centred on at; top_radius makes a cone or a tapered post."""
        return self.paint(self._added(lambda: bmesh.ops.create_cone(
            self.bm, cap_ends=True, cap_tris=False, segments=segments, radius1=radius,
            radius2=radius if top_radius is None else top_radius, depth=height, matrix=placement(at, rotate))), swatch)

    def blob(self, radius, at, swatch, subdivisions=1, scale=(1, 1, 1), rotate=(0, 0, 0)):
        """A faceted ball (an icosphere): tree crowns, bushes, knobs."""
        return self.paint(self._added(lambda: bmesh.ops.create_icosphere(
            self.bm, subdivisions=subdivisions, radius=radius, matrix=placement(at, rotate, scale))), swatch)

    def extrusion(self, outline, depth, at, swatch, rotate=(0, 0, 0)):
        """A prism: outline is (x, z) points counter-clockwise seen from the front (-Y), pushed
        depth metres along +Y; at is where the outline's origin sits on the front face."""
        m = placement(at, rotate)
        front = [self.bm.verts.new(m @ Vector((x, 0, z))) for x, z in outline]
        back = [self.bm.verts.new(m @ Vector((x, depth, z))) for x, z in outline]
        faces = [self.bm.faces.new(front), self.bm.faces.new(list(reversed(back)))]
        n = len(outline)
        for i in range(n):
            j = (i + 1) % n
            faces.append(self.bm.faces.new((front[j], front[i], back[i], back[j])))
        return self.paint(faces, swatch)

    def ring(self, inner, outer, height, at, swatch, segments=24, walls=True):
        """A flat washer lying on at: its top and, with walls, both walls; no bottom. Ground
        markers go without walls, which are too low to see."""
        m = placement(at)
        def circle(radius, z):
            return [self.bm.verts.new(m @ Vector((radius * math.cos(a), radius * math.sin(a), z)))
                    for a in (2 * math.pi * i / segments for i in range(segments))]
        out_high, in_high = circle(outer, height), circle(inner, height)
        out_low, in_low = (circle(outer, 0), circle(inner, 0)) if walls else (None, None)
        faces = []
        for i in range(segments):
            j = (i + 1) % segments
            faces.append(self.bm.faces.new((out_high[i], out_high[j], in_high[j], in_high[i])))
            if walls:
                faces.append(self.bm.faces.new((out_low[i], out_low[j], out_high[j], out_high[i])))
                faces.append(self.bm.faces.new((in_low[j], in_low[i], in_high[i], in_high[j])))
        return self.paint(faces, swatch)

    def quad(self, size, at, rect, rotate=(0, 0, 0), material=0):
        """A flat rectangle facing -Y, mapped to rect = (u0, v0, u1, v1) of the atlas."""
        m = placement(at, rotate)
        w, h = size[0] / 2, size[1] / 2
        corners = [(-w, -h), (w, -h), (w, h), (-w, h)]
        face = self.bm.faces.new([self.bm.verts.new(m @ Vector((x, 0, z))) for x, z in corners])
        face.material_index = material
        u0, v0, u1, v1 = rect
        for loop, uv in zip(face.loops, ((u0, v0), (u1, v0), (u1, v1), (u0, v1))):
            loop[self.uv].uv = uv
        return [face]

    def flat(self, size, at, swatch, rotate=(0, 0, 0)):
        """A flat rectangle facing -Y painted with a swatch: road markings, far fronts."""
        return self.paint(self.quad(size, at, (0, 0, 0, 0), rotate), swatch)

    def panel(self, size, at, swatch, rotate=(0, 0, 0)):
        """A thin plate seen from both sides (an awning's canvas): two faces back to back, fewer
        triangles than a box and, unlike a double-sided material, still culled face by face."""
        front = self.flat(size, at, swatch, rotate)[0]
        back = self.bm.faces.new([self.bm.verts.new(v.co) for v in reversed(front.verts)])
        return [front] + self.paint([back], swatch)

    def label(self, name, size, at, rotate=(0, 0, 0), width=1.0):
        """A baked text strip or picture of the atlas, facing -Y (width: see Atlas.label_rect)."""
        index = self._glow(name, texture=self.atlas_path, glow=LABEL_GLOW) if self.atlas.label_lit(name) else 0
        return self.quad(size, at, self.atlas.label_rect(name, width), rotate, material=index)

    def lathe(self, rings, at, segments=10, rotate=(0, 0, 0)):
        """A solid turned about Z (bottles, cups, bins): rings are (radius, z, swatch) from the bottom
        up, each swatch painting the band above its ring; a ring of radius 0 closes that end in a point,
        else the end is capped flat."""
        m = placement(at, rotate)
        loops = [[self.bm.verts.new(m @ Vector((r * math.cos(2 * math.pi * i / segments),
                                                r * math.sin(2 * math.pi * i / segments), z)))
                  for i in range(segments)] for r, z, _ in rings]
        faces = []
        for k in range(len(rings) - 1):
            band = [self.bm.faces.new((loops[k][i], loops[k][(i + 1) % segments], loops[k + 1][(i + 1) % segments],
                                       loops[k + 1][i])) for i in range(segments)]
            faces += self.paint(band, rings[k][2])
        for loop, (radius, _, swatch), bottom in ((loops[0], rings[0], True), (loops[-1], rings[-1], False)):
            if radius > 0:
                faces += self.paint([self.bm.faces.new(list(reversed(loop)) if bottom else loop)], swatch)
        bmesh.ops.remove_doubles(self.bm, verts=list({v for f in faces for v in f.verts}), dist=1e-6)
        return [f for f in faces if f.is_valid]

    def dent(self, faces, amount, seed=1):
        """Pushes the corners of some parts about by up to amount metres, so crumpled and crushed
        things stop looking machined; seeded, so a model regenerates the same."""
        import random
        rnd = random.Random(seed)
        for vert in {v for f in faces for v in f.verts}:
            vert.co += Vector([rnd.uniform(-amount, amount) for _ in range(3)])

    @contextmanager
    def placed(self, at, rotate=(0, 0, 0)):
        """Parts added inside the block are then moved and turned as one, e.g. a window built
        facing -Y and set on a side wall."""
        before = set(self.bm.verts)
        yield
        verts = [v for v in self.bm.verts if v not in before]
        bmesh.ops.transform(self.bm, matrix=placement(at, rotate), verts=verts)

    def triangles(self):
        return sum(len(f.verts) - 2 for f in self.bm.faces)

    # --- output ----------------------------------------------------------------------------
    def to_object(self):
        """The finished mesh as an object in the scene, for generators that rig it before export."""
        mesh = bpy.data.meshes.new(self.name)
        self.bm.to_mesh(mesh)
        self.bm.free()
        for polygon in mesh.polygons:
            polygon.use_smooth = False
        for material in self.materials:
            mesh.materials.append(material)
        obj = bpy.data.objects.new(self.name, mesh)
        bpy.context.scene.collection.objects.link(obj)
        return obj

    def export(self, path, baked_light=False):
        """Writes the model alone as a GLB (textures embedded) and clears the scene for the next.
        baked_light: its ambient occlusion goes into its vertex colours (see bake_occlusion), for
        models that never move."""
        obj = self.to_object()
        mesh = obj.data
        if baked_light:
            bake_occlusion(obj)
        export_glb(path, colors=baked_light)
        bpy.data.objects.remove(obj)
        bpy.data.meshes.remove(mesh)


# How far the occlusion looks for what hides the sky: a wall's foot, under an awning, inside a
# window's reveal, not the next building. Metres.
OCCLUSION_DISTANCE = 1.2
# Rays per face corner, spread over its half of the sky as the light from it falls.
OCCLUSION_RAYS = 64
# The darkest a corner gets: sky light still bounces into the deepest nook.
OCCLUSION_FLOOR = 0.35


def _sky_directions(count):
    """Unit vectors over the half sphere about +Z, denser towards the pole as a diffuse face
    receives light (a cosine-weighted spiral: the same every run)."""
    golden = math.pi * (3 - math.sqrt(5))
    out = []
    for i in range(count):
        r = math.sqrt((i + 0.5) / count)
        a = i * golden
        out.append(Vector((r * math.cos(a), r * math.sin(a), math.sqrt(1 - r * r))))
    return out


def bake_occlusion(obj):
    """Bakes how much of the sky each face corner sees, standing on open ground, into the mesh's
    colour attribute "Light" (grey, 1 for open sky). Per corner, so flat faces keep their own.
    It does not depend on where the model stands or which way it faces, so one bake serves every
    copy the scenes place. Rays start a little inside the face and off it, and a ray that meets
    a face from behind is left out: corners buried in another part (a frame set into a wall)
    would otherwise read as black."""
    from mathutils.bvhtree import BVHTree
    mesh = obj.data
    world = bmesh.new()
    world.from_mesh(mesh)
    ground = [world.verts.new(v) for v in ((-100, -100, 0), (100, -100, 0), (100, 100, 0), (-100, 100, 0))]
    world.faces.new(ground)
    tree = BVHTree.FromBMesh(world)
    world.free()
    sky = _sky_directions(OCCLUSION_RAYS)
    light = mesh.color_attributes.new("Light", "FLOAT_COLOR", "CORNER")
    for polygon in mesh.polygons:
        normal = polygon.normal
        across = normal.orthogonal().normalized()
        along = normal.cross(across)
        directions = [across * d.x + along * d.y + normal * d.z for d in sky]
        for loop in polygon.loop_indices:
            corner = mesh.vertices[mesh.loops[loop].vertex_index].co
            inward = polygon.center - corner
            start = corner + inward * min(1.0, 0.05 / max(inward.length, 1e-6)) + normal * 0.01
            seen = 0
            for direction in directions:
                _, hit_normal, _, _ = tree.ray_cast(start, direction, OCCLUSION_DISTANCE)
                seen += hit_normal is None or hit_normal.dot(direction) > 0
            value = OCCLUSION_FLOOR + (1 - OCCLUSION_FLOOR) * seen / len(directions)
            light.data[loop].color = (value, value, value, 1)


def export_glb(path, animations=False, colors=False):
    """Exports the whole scene: +Y up, no cameras or lights, textures inside the file. With
    animations, each action of an armature becomes a clip named after it, with its skin; with
    colors, the baked light in the vertex colours (COLOR_0)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", export_yup=True, export_apply=True,
                              export_texcoords=True, export_normals=True, export_colors=colors,
                              export_cameras=False, export_lights=False, export_extras=False,
                              export_animations=animations, export_skins=animations,
                              export_frame_range=False, export_nla_strips=True,
                              export_image_format="AUTO")
