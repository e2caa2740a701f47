#pragma once
// A panel that slides in from an offset whenever it is enabled, and back out on request; each
// way it tells listeners a moment after it has settled.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
class UIRect;
}  // namespace engine

namespace game {

class PanelSlideInAnimator final : public engine::Component {
public:
    // Set in the scene.
    float duration = 0.6f;
    engine::Vector2 slideFrom{-500, 0};  // canvas units from the resting place
    engine::Ease easeType = engine::Ease::OutCubic;
    float openCompleteDelay = 0.2f;   // unscaled seconds after the entrance fade
    float closeCompleteDelay = 0.2f;  // unscaled seconds after the exit fade
    engine::EventSlot<> onOpenComplete;
    engine::EventSlot<> onCloseComplete;

    void AnimateIn();
    void AnimateOut();

    void OnCreate() override;
    void OnEnable() override { AnimateIn(); }

    static void Reflect();

private:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::UIRect> rectTransform;
    engine::Vector2 originalPosition{0, 0};  // anchored position
};

}  // namespace game
