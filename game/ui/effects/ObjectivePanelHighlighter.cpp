/*
 * Runs two animations on the objective panel: an endless pulse and a one-off focus that enlarges
 * the panel over a darkened backdrop. Start records the resting pose and begins the pulse;
 * PlayFocusAnimation pauses it, flies the panel out and back to that pose, and on completion
 * starts a fresh pulse. Both drive the panel's scale, so they must not run together.
 * ChangeObjective touches only the text, so a caller wanting the flight as well has to ask for it
 * separately.
 */
#include "game/ui/effects/ObjectivePanelHighlighter.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/PrefStore.h"
#include "engine/data/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITweens.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/ui/effects/ObjectiveData.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {
constexpr float kBackdropAlpha = 195.0f / 255.0f;
constexpr float kFocusScale = 2.0f;
// Shared by all highlighters and only ever counted up, giving focus_0, focus_1 and so on.
int nextInstanceNumber = 0;
}  // namespace

using engine::Ease;
using engine::Tweens::Fade;
using engine::Tweens::MoveLocal;
using engine::Tweens::Scale;

void ObjectivePanelHighlighter::OnCreate() {
    Game_Controller::Instance().objectivePanelHighlighter = this;
    focusId = fmt::format("focus_{0}", nextInstanceNumber++);
}

void ObjectivePanelHighlighter::Start() {
    if (!panelTransform || !parentImage) {
        engine::Log::Warning("ObjectivePanelHighlighter on '{}' needs panelTransform and parentImage", object().name);
        return;
    }
    // The pose must be read before the pulse starts, since the pulse changes the scale and the
    // focus later returns to these values.
    originalLocalPosition = panelTransform->transform().localPosition();
    originalScale = panelTransform->transform().localScale();
    originalImageAlpha = parentImage->color.a;
    // At rest the backdrop lets touches through; the focus sequence turns this on and off again.
    parentImage->raycastTarget = false;

    // The backdrop is introduced on the first run; from the second run on it is simply there.
    auto& prefs = engine::PrefStore::Current();
    // Only the key's presence is tested, so storing 0 is enough to make the next run count as a
    // later one.
    if (prefs.HasKey(keys::Objective))
        parentImage->object().SetActive(true);
    else
        prefs.SetInt(keys::Objective, 0);

    PlayHighlightLoop();
}

void ObjectivePanelHighlighter::OnDestroy() {
    highlightSequence.Kill();
    engine::Tweens::Kill(focusId);
}

void ObjectivePanelHighlighter::PlayHighlightLoop() {
    if (!panelTransform) return;
    // A loop paused by a focus is dropped, so only one ever pulses.
    highlightSequence.Kill();
    engine::UIRect& panel = *panelTransform;
    // A pulse or focus that was cut off can leave any scale or alpha behind, so each loop begins
    // from known values.
    panel.transform().SetLocalScale({1, 1, 1});
    if (canvasGroup) canvasGroup->alpha = 1;

    highlightSequence = engine::Tweens::Sequence();
    // Each Join runs its fade alongside the scale appended just before it. One cycle lasts 0.4 +
    // 0.4 + 1.5 = 2.3 s, and -1 repeats it without end.
    highlightSequence.Append(Scale(panel, 1.05f, 0.4f).SetEase(Ease::InOutSine));
    if (canvasGroup) highlightSequence.Join(Fade(*canvasGroup, 0.9f, 0.4f));
    highlightSequence.Append(Scale(panel, 1.0f, 0.4f).SetEase(Ease::InOutSine));
    if (canvasGroup) highlightSequence.Join(Fade(*canvasGroup, 1.0f, 0.4f));
    highlightSequence.AppendInterval(1.5f).SetLoops(-1);
}

ObjectivePanelHighlighter::FocusPose ObjectivePanelHighlighter::FocusedPose(engine::UIRect& panel) const {
    // Without a focus area the default pose applies: the parent's local origin at scale 2.
    if (!focusArea) return {};
    const engine::UIRect::Area area = focusArea->rect();
    const engine::UIRect::Area own = panel.rect();
    FocusPose pose;
    // The smallest ratio wins, so the panel fits both ways. A 400 x 200 panel in a 900 x 300 area
    // gives min(2, 2.25, 1.5) = 1.5. A panel with no width or height would divide by zero, so it
    // keeps the default 2.
    if (own.width > 0 && own.height > 0)
        pose.scale = std::min({kFocusScale, area.width / own.width, area.height / own.height});
    // The area's centre in the panel's parent space, less the way from the panel's pivot to its
    // middle, so the enlarged panel sits in the middle of the area whatever its pivot.
    const engine::Vector3 centre = focusArea->transform().TransformPoint({area.center(), 0});
    const engine::Transform* parent = panel.transform().parent();
    // For a 400-wide panel with its pivot on the left edge, own.center() is 200 to the right; at
    // scale 1.5 the pivot is therefore placed 300 left of the area's centre.
    pose.localPosition = (parent ? parent->InverseTransformPoint(centre) : centre) -
                         engine::Vector3(own.center() * pose.scale, 0);
    return pose;
}

void ObjectivePanelHighlighter::PlayFocusAnimation() {
    // Ends only this highlighter's earlier focus, so two sequences never pull the panel to
    // different places.
    engine::Tweens::Kill(focusId);
    if (!panelTransform || !parentImage) return;
    if (highlightSequence.IsPlaying()) highlightSequence.Pause();

    engine::UIRect& panel = *panelTransform;
    engine::Image& backdrop = *parentImage;
    const FocusPose focus = FocusedPose(panel);
    const Ref<engine::Image> backdropRef = parentImage;
    const Ref<ObjectivePanelHighlighter> self(this);
    // The timeline is 0.5 s out, 2 s hold and 0.5 s back. The backdrop blocks touches from the
    // first callback to the last, and the return uses the pose recorded in Start, so a focus begun
    // in mid-flight still ends at rest.
    engine::Tweens::Sequence()
        .SetId(focusId)
        .AppendCallback([backdropRef] { if (backdropRef) backdropRef->raycastTarget = true; })
        .Append(Fade(backdrop, kBackdropAlpha, 0.5f))
        .Join(MoveLocal(panel.transform(), focus.localPosition, 0.5f).SetEase(Ease::InOutSine))
        .Join(Scale(panel, focus.scale, 0.5f).SetEase(Ease::OutBack))
        .AppendInterval(2.0f)
        .Append(Fade(backdrop, originalImageAlpha, 0.5f))
        .Join(MoveLocal(panel.transform(), originalLocalPosition, 0.5f).SetEase(Ease::InOutSine))
        .Join(Scale(panel, originalScale, 0.5f).SetEase(Ease::InOutSine))
        .AppendCallback([backdropRef] { if (backdropRef) backdropRef->raycastTarget = false; })
        .SetLink(*this)
        .OnComplete([self] {
            if (self) self->PlayHighlightLoop();
        });
}

void ObjectivePanelHighlighter::ActivateObjective(bool active) {
    if (parentImage) parentImage->object().SetActive(active);
    PlayFocusAnimation();
}

void ObjectivePanelHighlighter::ChangeObjective(int objectiveNo) {
    if (!objectiveData || !objectiveText) {
        engine::Log::Warning("ObjectivePanelHighlighter on '{}' needs objectiveData and objectiveText", object().name);
        return;
    }
    const auto& texts = objectiveData->objectiveTexts;
    // With five texts the valid numbers are 0 to 4; any other is logged and the label keeps its
    // current sentence.
    if (objectiveNo < 0 || objectiveNo >= static_cast<int>(texts.size())) {
        engine::Log::Error("ObjectivePanelHighlighter: objective {} is outside the {} objective texts", objectiveNo,
                           texts.size());
        return;
    }
    objectiveText->text = engine::Text(texts[static_cast<std::size_t>(objectiveNo)]);
}

}  // namespace game
