/*
 * Picks one animator controller at random whenever the component is enabled and plays its entrance
 * state. OnEnable draws the index, and dialoge_Anim decides whether PlayOn receives this object,
 * the one in ref_Dialoge, or is not called at all. Missing references are logged and end the call
 * without an animation.
 */
#include "game/ui/effects/Dialoge_Animator.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"

namespace game {

namespace {
constexpr const char* kEntranceState = "Forward";

void PlayOn(engine::SceneObject& dialog, engine::AnimatorController* controller) {
    auto* animator = dialog.GetComponent<engine::Animator>();
    if (!animator) {
        engine::Log::Warning("Dialoge_Animator: '{}' has no Animator to play on", dialog.name);
        return;
    }
    // The controller goes in before Play, because the state name has to be found in the newly
    // drawn controller and not in the previous one.
    animator->runtimeAnimatorController = controller;
    animator->SetEnabled(true);
    animator->Play(kEntranceState);
}
}  // namespace

void Dialoge_Animator::OnEnable() {
    if (ref_Animators.empty()) {
        engine::Log::Warning("Dialoge_Animator on '{}' has no ref_Animators to choose from", object().name);
        return;
    }
    // The result is used directly as an index, so the upper bound must be exclusive: three
    // controllers give 0, 1 or 2. The previous draw is not ruled out, so the same entrance can
    // come up twice in a row.
    temp = engine::Random::Range(0, static_cast<int>(ref_Animators.size()));
    engine::AnimatorController* drawn = ref_Animators[static_cast<std::size_t>(temp)].get();
    switch (dialoge_Anim) {
        case Dialoge_Anim::itself:
            PlayOn(object(), drawn);
            break;
        case Dialoge_Anim::other:
            if (!ref_Dialoge) {
                engine::Log::Warning("Dialoge_Animator on '{}' plays on another dialog but has no ref_Dialoge",
                                     object().name);
                return;
            }
            // The other dialog is switched on first, so its animator belongs to an active object
            // when Play is called.
            ref_Dialoge->SetActive(true);
            PlayOn(*ref_Dialoge, drawn);
            break;
        case Dialoge_Anim::none:
            break;
    }
}

void Dialoge_Animator::Reflect() {
    engine::ReflectEnum<Dialoge_Anim>(
        "Dialoge_Animator.Dialoge_Anim",
        {{"none", Dialoge_Anim::none}, {"itself", Dialoge_Anim::itself}, {"other", Dialoge_Anim::other}});
    engine::Reflect<Dialoge_Animator>("Dialoge_Animator")
        .Field("dialoge_Anim", &Dialoge_Animator::dialoge_Anim)
        .Field("ref_Dialoge", &Dialoge_Animator::ref_Dialoge)
        .Field("ref_Animators", &Dialoge_Animator::ref_Animators);
}

}  // namespace game
