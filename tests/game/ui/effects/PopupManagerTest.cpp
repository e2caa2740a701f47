/*
 * Wires a PopupManager to a panel and its child label, then drives it through Game_Controller's
 * popupManager. The panel must be inactive after the first frame, become active with the given
 * text on ShowPopup, and go inactive again on HidePopup.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Game_Controller.h"
#include "game/ui/effects/PopupManager.h"
#include "tests/game/ui/effects/EffectsFixture.h"

namespace game {
namespace {

using PopupManagerTest = testing::EffectsFixture;

TEST_F(PopupManagerTest, HiddenFromTheFirstFrameShownWithTheLatestTextAndHiddenAgain) {
    engine::SceneObject* panel = nullptr;
    engine::TextLabel* text = nullptr;
    Build([&](engine::Scene& scene) {
        panel = &scene.CreateObject("Popup");
        text = &scene.CreateObject("PopupText", &panel->transform()).AddComponent<engine::TextLabel>();
        auto& popups = scene.CreateObject("PopupManager").AddComponent<PopupManager>();
        popups.popupPanel = *panel;
        popups.popupText = text;
    });
    // ShowPopup has not been called yet, so the inactive panel comes from start-up alone.
    engine.RunFrames(1);
    EXPECT_FALSE(panel->activeSelf());

    PopupManager& popups = *Game_Controller::Instance().popupManager;
    popups.ShowPopup("You do not have enough cash to buy any items.");
    EXPECT_TRUE(panel->activeSelf());
    // Called without hiding first: the new text replaces the old one at once.
    popups.ShowPopup("You don't have any empty inventory slots.");
    EXPECT_EQ(text->text, "You don't have any empty inventory slots.");
    EXPECT_TRUE(panel->activeSelf());
    popups.HidePopup();
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace game
