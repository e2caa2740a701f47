#pragma once
// A panel that pops in from nothing whenever it is enabled, and shrinks away on request.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class PanelAnimator final : public engine::Component {
public:
    // Set in the scene.
    float duration = 0.5f;
    engine::Ease easeType = engine::Ease::OutBack;
    engine::EventSlot<> onCloseComplete;

    void AnimateIn();
    // Leaves the object active: whoever listens to onCloseComplete decides what happens next.
    void AnimateOut();

    void OnCreate() override;
    void OnEnable() override { AnimateIn(); }

    static void Reflect();

private:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Vector3 originalScale{1, 1, 1};
};

}  // namespace game
