#pragma once
// Squashes its button on every click and lets it spring back, with the button cue and a pulse.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace game {

class ButtonClickAnimator final : public engine::Component {
public:
    // Set in the scene.
    float pressedScale = 0.9f;         // uniform
    float animationDuration = 0.1f;    // each way, seconds
    engine::Ease easeType = engine::Ease::OutQuad;
    bool enableSound = true;
    bool enableHaptics = true;

    // A second press cuts the first squash short and starts again from the current scale.
    void PlayClickAnimation();

    void OnCreate() override;

    static void Reflect();

private:
    engine::Vector3 originalScale{1, 1, 1};
};

}  // namespace game
