#pragma once
// Sets the frame rate the game aims for and shows a smoothed frames-per-second counter. The
// smoothed frame time starts at 0, so the counter starts high and settles over the first frames.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class TextLabel;
}

namespace game {

class FrameRateAndFPSDisplay final : public engine::Component {
public:
    // Set in the scene.
    int targetFPS = 60;
    engine::Ref<engine::TextLabel> fpsText;  // optional

    // "58 FPS".
    static std::string FpsText(float smoothedFrameTime);

    void Start() override;
    void Update() override;

    static void Reflect();

private:
    // Runtime: seconds per frame, smoothed.
    float deltaTime = 0;
};

}  // namespace game
