#include "engine/render/RenderFrame.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/EnabledSet.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace engine {
namespace {

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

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
        frame.fogEnd = std::max(settings->fogEndDistance, settings->fogStartDistance + 0.01f);
        frame.sky = settings->sky;
        frame.skyTop = settings->skyTopColor;
        frame.skyHorizon = settings->skyHorizonColor;
        frame.cloudCover = Clamp01(settings->cloudCover);
    } else {
        frame.ambient = Rgb(RenderSettings::kDefaultAmbient);
        frame.fog = false;
        frame.sky = false;
    }
}

void GatherItems(RenderFrame& frame) {
    frame.items.clear();
    for (const MeshRenderer* renderer : EnabledSet<MeshRenderer>::All()) {
        DrawItem item;
        item.mesh = renderer->mesh;
        item.meshToWorld = renderer->MeshToWorld();
        item.material = renderer->material ? renderer->material.get() : &DefaultMaterial();
        const Color& a = item.material->color;
        const Color& b = renderer->color;
        item.color = {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
        item.emission = item.material->Emission();
        item.castShadows = renderer->castShadows;
        item.boundsCentre = Vector3(item.meshToWorld[3]);
        const float scale = std::max({glm::length(Vector3(item.meshToWorld[0])), glm::length(Vector3(item.meshToWorld[1])),
                                      glm::length(Vector3(item.meshToWorld[2]))});
        item.boundsRadius = BoundingRadius(item.mesh) * scale;
        item.cameraDistance = Distance(item.boundsCentre, frame.cameraPosition);
        frame.items.push_back(item);
    }
    auto seeThrough = std::stable_partition(frame.items.begin(), frame.items.end(),
                                            [](const DrawItem& item) { return item.color.a >= 1; });
    frame.opaqueCount = static_cast<int>(seeThrough - frame.items.begin());
    // Opaque ones front to back: what they hide then fails the depth test before it is shaded,
    // which is most of the cost of a software-drawn frame. By the far side of their bounds, so the
    // ground and the road come after the kerbs, props and walls standing on them.
    std::stable_sort(frame.items.begin(), seeThrough, [](const DrawItem& a, const DrawItem& b) {
        return a.cameraDistance + a.boundsRadius < b.cameraDistance + b.boundsRadius;
    });
    std::stable_sort(seeThrough, frame.items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.cameraDistance > b.cameraDistance; });
}

void GatherOutlines(RenderFrame& frame) {
    frame.outlines.clear();
    int index = 0;
    for (const Outline* outline : EnabledSet<Outline>::All()) {
        if (outline->outlineWidth <= 0 || outline->outlineColor.a <= 0) continue;
        for (const MeshRenderer* part : outline->object().GetComponentsInChildren<MeshRenderer>()) {
            if (!part->enabled()) continue;
            frame.outlines.push_back({part->mesh, part->MeshToWorld(), outline->outlineColor, outline->outlineWidth, index});
        }
        ++index;
    }
}

// Bursts are few and short-lived; looking them up each frame costs less than keeping a list.
void GatherParticles(RenderFrame& frame) {
    frame.particles.clear();
    if (!Engine::HasCurrent()) return;
    for (const ParticleSystem* system : Engine::Current().scenes().FindObjectsOfType<ParticleSystem>()) {
        if (!system->enabled()) continue;
        for (const Particle& particle : system->particles())
            if (particle.color.a > 0 && particle.size > 0) frame.particles.push_back({particle.position, particle.size, particle.color});
    }
}

}  // namespace

const Material& DefaultMaterial() {
    static const auto material = [] {
        auto made = Material::Create();
        made->color = {0.7f, 0.7f, 0.7f, 1};
        return made;
    }();
    return *material;
}

void GatherRenderFrame(RenderFrame& frame) {
    GatherView(frame);
    GatherItems(frame);
    GatherOutlines(frame);
    GatherParticles(frame);
}

}  // namespace engine
