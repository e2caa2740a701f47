#pragma once
// A panel that overshoots its size and settles whenever it is enabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class PanelBounceAnimator final : public engine::Component {
public:
    // Set in the scene.
    float duration = 0.5f;
    float overshoot = 1.2f;  // peak size as a multiple of the resting scale
    engine::Ease easeType = engine::Ease::OutElastic;

    void AnimateIn();

    void OnCreate() override;
    void OnEnable() override { AnimateIn(); }

    static void Reflect();

private:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Vector3 originalScale{1, 1, 1};
};

}  // namespace game
