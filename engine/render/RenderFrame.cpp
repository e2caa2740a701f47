/*
 * Builds a frame from the live components, with a helper for each kind of draw that clears and
 * refills its list in the shared RenderFrame. GatherView goes first, because the helpers for
 * shapes and models measure distances from the camera position it stores. These two give each draw
 * its final colour, a bounding sphere and a camera distance, which SortForDrawing then orders by.
 * A renderer without a model adds a box to the shapes, so that list is sorted only after
 * GatherModels. Draws point at materials, models and joint matrices without owning them.
 */
#include "engine/render/RenderFrame.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/EnabledSet.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace engine {
namespace {

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// Without a camera only hasCamera changes: the matrix, position and lens keep what an earlier
// gather left, so readers must test the flag first.
void GatherView(RenderFrame& frame) {
    Camera* camera = Camera::main();
    frame.hasCamera = camera != nullptr;
    if (camera) {
        frame.cameraFromWorld = CameraFromWorld(camera->transform());
        frame.cameraPosition = camera->transform().position();
        frame.cameraForward = camera->transform().forward();
        frame.lens = camera->lens();
        frame.clearColor = camera->clearColor;
    }

    // Without a light the direction still gets a valid unit vector, straight down, and the colour
    // is black, so shading that ignores hasLight adds nothing.
    Light* light = Light::main();
    frame.hasLight = light != nullptr;
    frame.lightDirection = light ? glm::normalize(light->direction()) : Vector3(0, -1, 0);
    frame.lightColor = light ? Rgb(light->color) * light->intensity : Vector3(0);
    frame.lightShadows = light && light->shadows;

    if (const RenderSettings* settings = RenderSettings::active()) {
        frame.ambient = Rgb(settings->ambientColor);
        frame.fog = settings->fog;
        frame.fogColor = settings->fogColor;
        frame.fogStart = settings->fogStartDistance;
        // Keeps the end past the start, so the fog range is never zero or negative: a start of 20
        // with an end of 10 gives 20.01.
        frame.fogEnd = std::max(settings->fogEndDistance, settings->fogStartDistance + 0.01f);
        frame.sky = settings->sky;
        frame.skyTop = settings->skyTopColor;
        frame.skyHorizon = settings->skyHorizonColor;
        frame.cloudCover = Clamp01(settings->cloudCover);
        frame.exposure = std::max(settings->exposure, 0.0f);
    } else {
        // Fog colours, distances, sky colours and cloud cover are not reset here; the false flags
        // are what keep stale values from an earlier scene out of use.
        frame.ambient = Rgb(RenderSettings::kDefaultAmbient);
        frame.fog = false;
        frame.sky = false;
        frame.exposure = 1;
    }
}

// How far a skinned model's parts may reach beyond its resting sphere.
constexpr float kSkinnedBoundsSlack = 1.5f;

// The first three columns are where the unit axes land, so their lengths are the scale along each
// axis. The largest is taken because a sphere has one radius and must still cover the most
// stretched direction: scales of 1, 3 and 2 give 3.
float MaxScale(const glm::mat4& m) {
    return std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
}

// Opaque draws first, front to back: what they hide then fails the depth test before it is
// shaded, which is most of the cost of a software-drawn frame. By the far side of their bounds, so
// the ground and the road come after the kerbs, props and walls standing on them. See-through
// ones after, back to front. Returns how many are opaque.
template <typename Draw>
int SortForDrawing(std::vector<Draw>& draws) {
    // A draw is opaque when its combined alpha is at least 1, so a tint below 1 on the renderer is
    // enough to move it behind the split. The split point doubles as the opaque count that is
    // returned.
    auto seeThrough = std::stable_partition(draws.begin(), draws.end(), [](const Draw& draw) { return draw.color.a >= 1; });
    // A crate 10 away with radius 1 has its far side at 11, ground 5 away with radius 50 at 55, so
    // the crate is drawn first although the ground's centre is nearer. The sort is stable, so
    // draws at equal depth keep the order they were gathered in.
    std::stable_sort(draws.begin(), seeThrough, [](const Draw& a, const Draw& b) {
        return a.cameraDistance + a.boundsRadius < b.cameraDistance + b.boundsRadius;
    });
    // Blending needs what lies behind to be in the picture already, so these go by the distance of
    // the centre alone, farthest first.
    std::stable_sort(seeThrough, draws.end(), [](const Draw& a, const Draw& b) { return a.cameraDistance > b.cameraDistance; });
    return static_cast<int>(seeThrough - draws.begin());
}

// Leaves the list unsorted, since GatherModels may still add placeholders to it. Needs the camera
// position from GatherView for the distances.
void GatherItems(RenderFrame& frame) {
    frame.items.clear();
    for (const MeshRenderer* renderer : EnabledSet<MeshRenderer>::All()) {
        DrawItem item;
        item.mesh = renderer->mesh;
        item.meshToWorld = renderer->MeshToWorld();
        // Points at the renderer's own material without sharing ownership, so the item must not
        // outlive the gather it came from.
        item.material = renderer->material ? renderer->material.get() : &DefaultMaterial();
        const Color& a = item.material->color;
        const Color& b = renderer->color;
        // Colours multiply per channel, alpha included: a material alpha of 0.5 under a renderer
        // alpha of 0.5 gives 0.25.
        item.color = {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
        item.emission = item.material->Emission();
        item.castShadows = renderer->castShadows;
        // The fourth column is where the mesh's origin lands, so the sphere is centred on the
        // origin, and BoundingRadius has to be measured from there.
        item.boundsCentre = Vector3(item.meshToWorld[3]);
        item.boundsRadius = BoundingRadius(item.mesh) * MaxScale(item.meshToWorld);
        item.cameraDistance = Distance(item.boundsCentre, frame.cameraPosition);
        frame.items.push_back(item);
    }
}

// A primitive's box (in its mesh space) as a world-space sphere.
void PlaceBounds(ModelDraw& draw, const Vector3& low, const Vector3& high) {
    // The middle of the box goes through the whole matrix, while half its diagonal only needs the
    // scale. A box from (0, 0, 0) to (2, 4, 4) has its centre at (1, 2, 2) and a diagonal of 6, so
    // a radius of 3, or 6 at scale 2.
    draw.boundsCentre = Vector3(draw.meshToWorld * Vector4((low + high) * 0.5f, 1));
    draw.boundsRadius = glm::length(high - low) * 0.5f * MaxScale(draw.meshToWorld);
}

// What a renderer without a usable model draws: a magenta box the size of a small prop.
void GatherPlaceholder(RenderFrame& frame, const ModelRenderer& renderer) {
    // Made on first use and held by the static, so the raw pointer stored in the item stays valid
    // from frame to frame.
    static const auto magenta = [] {
        auto made = Material::Create();
        made->color = {1, 0, 1, 1};
        return made;
    }();
    DrawItem item;
    item.mesh = MeshKind::Box;
    item.meshToWorld = renderer.transform().localToWorldMatrix();
    item.material = magenta.get();
    item.color = magenta->color;
    item.castShadows = renderer.castShadows;
    item.boundsCentre = Vector3(item.meshToWorld[3]);
    item.boundsRadius = BoundingRadius(MeshKind::Box) * MaxScale(item.meshToWorld);
    item.cameraDistance = Distance(item.boundsCentre, frame.cameraPosition);
    frame.items.push_back(item);
}

// Makes one draw for each primitive of each node that has a mesh, so a mesh used by two nodes is
// drawn twice, each time with its own matrix. Negative mesh, material and skin indices mean the
// node or primitive has none.
void GatherModels(RenderFrame& frame) {
    frame.models.clear();
    for (ModelRenderer* renderer : EnabledSet<ModelRenderer>::All()) {
        const Model* model = renderer->model.get();
        if (!model) {
            GatherPlaceholder(frame, *renderer);
            continue;
        }
        const ModelPose& pose = renderer->Pose();
        const glm::mat4 objectToWorld = renderer->transform().localToWorldMatrix();
        for (size_t n = 0; n < model->nodes.size(); ++n) {
            const ModelNode& node = model->nodes[n];
            if (node.mesh < 0) continue;
            const ModelMesh& mesh = model->meshes[size_t(node.mesh)];
            for (size_t p = 0; p < mesh.primitives.size(); ++p) {
                const ModelPrimitive& primitive = mesh.primitives[p];
                if (primitive.indices.empty()) continue;
                ModelDraw draw;
                draw.model = model;
                draw.owner = renderer;
                draw.node = int(n);
                draw.mesh = node.mesh;
                draw.primitive = int(p);
                // Without a material the base is a default Color and nothing is emitted; the
                // renderer's tint still applies.
                const ModelMaterial* material = primitive.material >= 0 ? &model->materials[size_t(primitive.material)] : nullptr;
                const Color base = material ? material->baseColor : Color{};
                const Color& tint = renderer->color;
                draw.color = {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
                draw.emissive = material ? material->emissive : Vector3(0);
                draw.castShadows = renderer->castShadows;
                // A skinned draw takes the object's matrix alone, because its joint matrices
                // already lead into model space; adding the node's matrix would place it twice.
                // The joints pointer refers to the renderer's pose and is not a copy.
                if (node.skin >= 0) {
                    // Joints move the vertices; the model's resting sphere, with room for limbs
                    // swinging out, bounds them.
                    draw.meshToWorld = objectToWorld;
                    draw.joints = pose.SkinMatrices(node.skin);
                    draw.jointCount = int(model->skins[size_t(node.skin)].joints.size());
                    draw.boundsCentre = Vector3(objectToWorld * Vector4(model->boundsCentre, 1));
                    // A resting radius of 1 on an object scaled by 2 gives 3 with the slack.
                    draw.boundsRadius = model->boundsRadius * MaxScale(objectToWorld) * kSkinnedBoundsSlack;
                } else {
                    // Unskinned parts follow the current pose through their node's matrix, which
                    // shares its index with model->nodes.
                    draw.meshToWorld = objectToWorld * pose.nodeToModel()[n];
                    PlaceBounds(draw, primitive.boundsMin, primitive.boundsMax);
                }
                draw.cameraDistance = Distance(draw.boundsCentre, frame.cameraPosition);
                frame.models.push_back(draw);
            }
        }
    }
    frame.opaqueModelCount = SortForDrawing(frame.models);
}

// Gives every visible outline one index, shared by all its shape and model parts, and raises it
// only after both loops. Skipped outlines use up no index. Where an outlined object lies below
// another, its parts are found by both walks and get a shell for each.
void GatherOutlines(RenderFrame& frame) {
    frame.outlines.clear();
    int index = 0;
    for (const Outline* outline : EnabledSet<Outline>::All()) {
        if (outline->outlineWidth <= 0 || outline->outlineColor.a <= 0) continue;
        for (const MeshRenderer* part : outline->object().GetComponentsInChildren<MeshRenderer>()) {
            // The walk follows the object tree, not the enabled set, so disabled parts have to be
            // dropped here.
            if (!part->enabled()) continue;
            OutlineDraw draw{part->mesh};
            draw.meshToWorld = part->MeshToWorld();
            draw.color = outline->outlineColor;
            draw.width = outline->outlineWidth;
            draw.outlineIndex = index;
            frame.outlines.push_back(draw);
        }
        // Model parts at rest: a skinned part's shell would need its joints too, so it has none.
        for (const ModelRenderer* part : outline->object().GetComponentsInChildren<ModelRenderer>()) {
            const Model* model = part->model.get();
            if (!part->enabled() || !model) continue;
            const glm::mat4 objectToWorld = part->transform().localToWorldMatrix();
            for (size_t n = 0; n < model->nodes.size(); ++n) {
                const ModelNode& node = model->nodes[n];
                if (node.mesh < 0 || node.skin >= 0) continue;
                for (size_t p = 0; p < model->meshes[size_t(node.mesh)].primitives.size(); ++p) {
                    OutlineDraw draw;
                    draw.model = model;
                    draw.modelMesh = node.mesh;
                    draw.primitive = int(p);
                    // Uses the model's resting matrices where GatherModels uses the pose, so a
                    // shell does not follow nodes moved by an animation.
                    draw.meshToWorld = objectToWorld * model->restNodeToModel[n];
                    draw.color = outline->outlineColor;
                    draw.width = outline->outlineWidth;
                    draw.outlineIndex = index;
                    frame.outlines.push_back(draw);
                }
            }
        }
        ++index;
    }
}

// Bursts are few and short-lived; looking them up each frame costs less than keeping a list.
void GatherParticles(RenderFrame& frame) {
    frame.particles.clear();
    // With no current engine there are no scenes to search, and the list simply stays empty.
    if (!Engine::HasCurrent()) return;
    for (const ParticleSystem* system : Engine::Current().scenes().FindObjectsOfType<ParticleSystem>()) {
        if (!system->enabled()) continue;
        for (const Particle& particle : system->particles())
            if (particle.color.a > 0 && particle.size > 0) frame.particles.push_back({particle.position, particle.size, particle.color});
    }
}

}  // namespace

// The static keeps the material alive, so draws may hold its address across frames. Being shared
// by every renderer without a material, it is handed out as const.
const Material& DefaultMaterial() {
    static const auto material = [] {
        auto made = Material::Create();
        made->color = {0.7f, 0.7f, 0.7f, 1};
        return made;
    }();
    return *material;
}

void GatherRenderFrame(RenderFrame& frame) {
    // The order matters: distances need the view, and both GatherItems and GatherModels must have
    // added their shapes before the items are sorted and counted. Sorting earlier would leave
    // placeholders at the end, outside opaqueCount. The frame's brightness is not set here and
    // keeps its value.
    GatherView(frame);
    GatherItems(frame);
    GatherModels(frame);  // placeholders for missing models join the shapes
    frame.opaqueCount = SortForDrawing(frame.items);
    GatherOutlines(frame);
    GatherParticles(frame);
}

}  // namespace engine
