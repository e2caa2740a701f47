#pragma once
// The scene's surroundings: ambient light, distance fog and the sky. One per scene; without one
// there is a soft ambient, no fog, and the camera's clear colour behind everything.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RenderSettings final : public Component {
public:
    static constexpr Color kDefaultAmbient{0.42f, 0.45f, 0.52f, 1};

    // Set in the scene.
    Color ambientColor = kDefaultAmbient;
    bool fog = false;
    Color fogColor{0.62f, 0.70f, 0.78f, 1};
    // Linear fog, in metres from the camera: clear before the start, fully fogged past the end.
    float fogStartDistance = 20;
    float fogEndDistance = 120;
    // A sky behind everything: a gradient from the horizon up, the sun's disc where the light
    // comes from, and clouds over `cloudCover` (0 to 1) of it. A horizon in the fog colour hides
    // where the fogged ground ends.
    bool sky = false;
    Color skyTopColor{0.33f, 0.52f, 0.80f, 1};
    Color skyHorizonColor{0.80f, 0.85f, 0.90f, 1};
    float cloudCover = 0.4f;
    // Scales all light before the brightest parts roll off towards white: a scene under a strong
    // sun is exposed down so its pale surfaces keep their detail.
    float exposure = 1;

    ~RenderSettings() override;

    // The settings the frame uses, or nullptr for the defaults.
    static RenderSettings* active();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
