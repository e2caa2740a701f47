/*
 * Plays a short squash and spring-back on a button, then fires its click sound and haptic pulse.
 * OnCreate records the resting scale and subscribes to the button, and each click runs
 * PlayClickAnimation, which reflection also exposes by name. Game_Controller is used both ways:
 * the component registers itself there and fetches the sound manager from it.
 */
#include "game/ui/effects/ButtonClickAnimator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/core/Game_Controller.h"

namespace game {

void ButtonClickAnimator::OnCreate() {
    Game_Controller::Instance().buttonClickAnimator = this;
    // Read before any click can shrink the transform, so each release aims at the authored size
    // and not at a half-pressed one.
    originalScale = transform().localScale();
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning("ButtonClickAnimator on '{}' has no Button to listen to", object().name);
        return;
    }
    const engine::Ref<ButtonClickAnimator> self(this);
    button->onClick.AddListener([self] {
        if (self) self->PlayClickAnimation();
    });
}

void ButtonClickAnimator::PlayClickAnimation() {
    using engine::Tweens::Scale;
    engine::Tweens::Kill(transform());
    // With the defaults, a button resting at 1 goes to 0.9 in 0.1 s and back in another 0.1 s.
    // pressedScale is the target scale itself, not a multiple of originalScale.
    engine::Tweens::Sequence()
        .Append(Scale(transform(), pressedScale, animationDuration).SetEase(easeType))
        .Append(Scale(transform(), originalScale, animationDuration).SetEase(engine::Ease::OutBack));
    const auto& sound = Game_Controller::Instance().soundManager;
    if (!sound) return;
    if (enableSound) sound->_BtnSound();
    if (enableHaptics) sound->Play_Haptics();
}

void ButtonClickAnimator::Reflect() {
    engine::Reflect<ButtonClickAnimator>("ButtonClickAnimator")
        .Field("pressedScale", &ButtonClickAnimator::pressedScale)
        .Field("animationDuration", &ButtonClickAnimator::animationDuration)
        .Field("easeType", &ButtonClickAnimator::easeType)
        .Field("enableSound", &ButtonClickAnimator::enableSound)
        .Field("enableHaptics", &ButtonClickAnimator::enableHaptics)
        .Method("PlayClickAnimation", &ButtonClickAnimator::PlayClickAnimation);
}

}  // namespace game
