/*
 * Checks a panel's entrance and exit: it grows from nothing to its own scale, accepts touches late
 * in the entrance, and shrinks away on request with a callback at the end.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/effects/PanelAnimator.h"
#include "tests/game/ui/effects/EffectsFixture.h"

namespace game {
namespace {

using PanelAnimatorTest = testing::EffectsFixture;

TEST_F(PanelAnimatorTest, ReenablingRestartsTheEntranceAndTouchesWaitForTheSecondFade) {
    engine::SceneObject* panel = nullptr;
    Build([&](engine::Scene& scene) {
        panel = &scene.CreateObject("Panel");
        panel->transform().SetLocalScale({2, 2, 2});
        panel->AddComponent<engine::CanvasGroup>();
        panel->AddComponent<PanelAnimator>();
    });
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    RunSeconds(0.3f);
    // Interrupts the entrance halfway. Enabling again must reset the scale to 0 at once and
    // restart the wait for touches, which is why the panel is still not interactable 0.3 seconds
    // later.
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(panel->transform().localScale().x, 0);
    RunSeconds(0.3f);
    EXPECT_FALSE(group->interactable);
    RunSeconds(0.3f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    // The target is the authored scale of 2, not the partial scale at the interruption.
    EXPECT_NEAR(panel->transform().localScale().x, 2, 0.01f);

    int closed = 0;
    panel->GetComponent<PanelAnimator>()->onCloseComplete.AddListener([&closed] { ++closed; });
    panel->GetComponent<PanelAnimator>()->AnimateOut();
    // Touches are refused as soon as closing starts, before any frame runs.
    EXPECT_FALSE(group->interactable);
    RunSeconds(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_NEAR(panel->transform().localScale().x, 0, 0.01f);
    // Closing shrinks the panel but leaves it active.
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
}  // namespace game
