#pragma once
// The scene's surroundings: ambient light and distance fog. One per scene; without one there is
// a soft ambient and no fog.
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

    ~RenderSettings() override;

    // The settings the frame uses, or nullptr for the defaults.
    static RenderSettings* active();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
