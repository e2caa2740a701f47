#pragma once
// Draws the eye to the objective panel: a gentle pulse all the time, and, when the objective
// changes, a flight to the middle of the screen, enlarged over a darkened backdrop, and back.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenSequence.h"

#include <string>

namespace engine {
class CanvasGroup;
class Image;
class TextLabel;
class UIRect;
}  // namespace engine

namespace game {

class ObjectiveData;

class ObjectivePanelHighlighter final : public engine::Component {
public:
    template <typename T>
    using Ref = engine::Ref<T>;

    // Set in the scene.
    Ref<engine::Image> parentImage;        // required: the backdrop; swallows touches while focused
    Ref<engine::UIRect> panelTransform;    // the part that moves and scales
    Ref<engine::TextLabel> objectiveText;  // receives ChangeObjective's sentence
    Ref<ObjectiveData> objectiveData;
    Ref<engine::CanvasGroup> canvasGroup;  // optional: faded during the pulse
    // Optional: the part of the screen the focused panel may cover (clear of the controls and the
    // wallet). The panel is centred in it and enlarged up to twice, no more than fits.
    Ref<engine::UIRect> focusArea;

    // 3 s: to the centre and twice the size (or into the focus area), hold, back. A new call cuts
    // the running one short and starts from wherever the panel is.
    void PlayFocusAnimation();
    // Shows or hides the backdrop, then focuses either way.
    void ActivateObjective(bool active);
    // Only the text; no animation.
    void ChangeObjective(int objectiveNo);

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect();

private:
    struct FocusPose {
        engine::Vector3 localPosition{0, 0, 0};
        float scale = 2;
    };
    void PlayHighlightLoop();
    FocusPose FocusedPose(engine::UIRect& panel) const;

    engine::TweenSequence highlightSequence;  // the pulse loop
    // The resting pose, recorded on the first frame.
    engine::Vector3 originalLocalPosition{0, 0, 0};
    float originalImageAlpha = 1;
    engine::Vector3 originalScale{1, 1, 1};

    std::string focusId;  // unique per highlighter, so only its own focus is cut short
};

}  // namespace game
