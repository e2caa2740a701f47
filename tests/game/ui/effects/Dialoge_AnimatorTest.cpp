/*
 * Checks that a dialog effect assigns an animator controller and starts it, either on its own
 * object or on another dialog. The mode selects the target, and both targets begin with their
 * animators disabled so that switching them on is visible.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "game/ui/effects/Dialoge_Animator.h"
#include "tests/game/ui/effects/EffectsFixture.h"

namespace game {
namespace {

using Dialoge_AnimatorTest = testing::EffectsFixture;

TEST_F(Dialoge_AnimatorTest, PlaysTheDrawnControllerOnItselfOrOnTheOtherDialog) {
    engine::AnimatorController pop;
    pop.states = {{"Idle"}, {"Forward"}};
    using Anim = Dialoge_Animator::Dialoge_Anim;
    // The other dialog also starts inactive, so in that mode the effect has to activate the object
    // as well as its animator.
    for (Anim mode : {Anim::itself, Anim::other}) {
        engine::SceneObject* self = nullptr;
        engine::SceneObject* other = nullptr;
        Build([&](engine::Scene& scene) {
            other = &scene.CreateObject("OtherDialog");
            other->AddComponent<engine::Animator>().SetEnabled(false);
            other->SetActive(false);
            self = &scene.CreateObject("Dialog");
            self->AddComponent<engine::Animator>().SetEnabled(false);
            auto& picker = self->AddComponent<Dialoge_Animator>();
            picker.dialoge_Anim = mode;
            picker.ref_Dialoge = *other;
            // With a single candidate the draw has one possible result, which makes the controller
            // check exact.
            picker.ref_Animators = {&pop};
        });
        // No frame has run since Build, so the target must already be active and in "Forward", not
        // in the first listed state "Idle".
        engine::SceneObject& played = mode == Anim::itself ? *self : *other;
        auto* animator = played.GetComponent<engine::Animator>();
        EXPECT_TRUE(played.activeSelf());
        EXPECT_TRUE(animator->enabled());
        EXPECT_EQ(animator->runtimeAnimatorController.get(), &pop);
        EXPECT_EQ(animator->currentState(), "Forward");
        engine::Destroy(*self);
        engine::Destroy(*other);
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace game
