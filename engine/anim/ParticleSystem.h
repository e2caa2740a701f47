#pragma once
// A burst of billboard particles (sparks, dust, confetti): Play() throws burstCount of them out
// of the object's position along its up axis, and each flies under gravity, fading from
// startColor to endColor, until its lifetime ends. Simulated here in world space every frame;
// the renderer draws particles() as camera-facing squares.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

struct Particle {
    Vector3 position{0, 0, 0};  // world space, metres
    Vector3 velocity{0, 0, 0};  // m/s
    Color color;
    float size = 0.1f;          // metres across
    float age = 0;              // seconds since the burst
    float lifetime = 1;         // seconds it lives
};

class ParticleSystem final : public Component {
public:
    // Set in the scene.
    int burstCount = 20;
    float lifetime = 1.0f;        // seconds
    float minStartSpeed = 2.0f;   // m/s, each particle picks one in between
    float maxStartSpeed = 4.0f;
    float spreadAngle = 30.0f;    // degrees off the up axis; 180 throws all around
    Vector3 gravity{0, -9.81f, 0};  // m/s²
    float startSize = 0.1f;       // metres
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    bool playOnAwake = true;      // burst each time the object is enabled
    bool destroyWhenDone = false; // remove the object once the last particle is gone

    // A fresh burst; particles still flying are dropped.
    void Play();
    void Stop() { live.clear(); }
    bool isPlaying() const { return !live.empty(); }
    const std::vector<Particle>& particles() const { return live; }

    void OnEnable() override;
    void Update() override;

private:
    std::vector<Particle> live;
    bool playPending = false;
};

}  // namespace engine
