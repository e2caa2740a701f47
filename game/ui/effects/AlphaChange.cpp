/*
 * Fades a black image out in a routine that advances once per frame, then gives it its resting
 * alpha and deactivates it.
 */
#include "game/ui/effects/AlphaChange.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace game {

void AlphaChange::StartAlphaChange(float dur) {
    if (!imageToChange) {
        engine::Log::Warning("AlphaChange on '{}' has no imageToChange", object().name);
        return;
    }
    imageToChange->object().SetActive(true);
    StartRoutine(FadeFromBlack(dur));
}

engine::Routine AlphaChange::FadeFromBlack(float dur) {
    float elapsed = 0;
    while (elapsed < dur) {
        elapsed += engine::Time::deltaTime();
        // With dur 1 and frames of 0.3 s, alpha runs 0.7, 0.4, 0.1 and then -0.2, which is clamped
        // to 0. The image is tested on each pass because it may go away between frames.
        if (imageToChange) imageToChange->color = {0, 0, 0, std::clamp(1 - elapsed / dur, 0.0f, 1.0f)};
        co_await engine::NextFrame();
    }
    if (!imageToChange) co_return;
    imageToChange->color = {0, 0, 0, targetAlpha};
    imageToChange->object().SetActive(false);
}

void AlphaChange::Reflect() {
    engine::Reflect<AlphaChange>("AlphaChange")
        .Field("imageToChange", &AlphaChange::imageToChange)
        .Field("targetAlpha", &AlphaChange::targetAlpha)
        .Method("StartAlphaChange", &AlphaChange::StartAlphaChange);
}

}  // namespace game
