#pragma once
// A panel that swings upright from a tilt while fading in, whenever it is enabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class PanelRotateFadeIn final : public engine::Component {
public:
    // Set in the scene.
    float duration = 0.6f;
    engine::Vector3 startRotation{0, 0, 30};  // Euler degrees
    engine::Ease easeType = engine::Ease::OutExpo;

    void AnimateIn();

    void OnCreate() override;
    void OnEnable() override { AnimateIn(); }

    static void Reflect();

private:
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace game
