/*
 * Simulates one burst at a time in world space. Play() fills the live list from the object's
 * current pose, and Update() ages, moves and recolours the particles and drops expired ones.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// A direction inside the cone of the given half angle around +Y, uniform over its cap.
Vector3 DirectionInCone(float halfAngleDegrees) {
    // Equal steps in cosine cover equal areas of a sphere, so picking the cosine evenly avoids
    // crowding at the axis. A half angle of 30 gives a range of about 0.866 to 1, and 180 gives -1
    // to 1.
    const float minCos = std::cos(std::clamp(halfAngleDegrees, 0.0f, 180.0f) * kDegToRad);
    const float cosTheta = Random::Range(minCos, 1.0f);
    // Rounding could push the difference just below 0, and the root would then be NaN.
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    const float phi = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    return {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
}

}  // namespace

void ParticleSystem::Play() {
    live.clear();
    const Transform& pose = transform();
    const Vector3 origin = pose.position();
    const Quaternion rotation = pose.rotation();
    const int count = std::max(burstCount, 0);
    live.reserve(count);
    for (int i = 0; i < count; ++i) {
        Particle& particle = live.emplace_back();
        particle.position = origin;
        particle.velocity = rotation * DirectionInCone(spreadAngle) * Random::Range(minStartSpeed, maxStartSpeed);
        particle.color = startColor;
        particle.size = startSize;
        particle.lifetime = std::max(lifetime, 0.0f);
    }
}

// Deferred to the first frame, so a copy placed right after it was made bursts where it was put.
void ParticleSystem::OnEnable() { playPending = playOnAwake; }

void ParticleSystem::Update() {
    if (playPending) {
        playPending = false;
        Play();
        // The new burst is left unaged, so its first frame shows it at the origin.
        return;
    }
    if (live.empty()) return;
    const float deltaTime = Time::deltaTime();
    for (Particle& particle : live) {
        particle.age += deltaTime;
        particle.velocity += gravity * deltaTime;
        particle.position += particle.velocity * deltaTime;
        particle.color = LerpColor(startColor, endColor, particle.lifetime > 0 ? particle.age / particle.lifetime : 1.0f);
    }
    // Expired particles go only after the loop, so the list does not change while it is being
    // walked.
    std::erase_if(live, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (live.empty() && destroyWhenDone) Destroy(object());
}

}  // namespace engine
