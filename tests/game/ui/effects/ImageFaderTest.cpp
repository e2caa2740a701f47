/*
 * Follows a full-screen fader through a scene's life: it uncovers the scene on start, covers it on
 * request, then loads the same scene again. A counting scene builder shows when the reload
 * happens, and the fader is fetched through Game_Controller before and after it.
 */
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Game_Controller.h"
#include "game/ui/effects/ImageFader.h"
#include "tests/game/ui/effects/EffectsFixture.h"

namespace game {
namespace {

using ImageFaderTest = testing::EffectsFixture;

TEST_F(ImageFaderTest, UncoversOnStartThenCoversAndReloadsTheSameScene) {
    int builds = 0;
    engine.scenes().SetBuildList({"MainMenu", "Trash"});
    // The reload runs this builder again, so each load gets a new fader and raises the count.
    engine.scenes().SetSceneBuilder([&builds](engine::Scene& scene) {
        ++builds;
        scene.CreateObject("Fader").AddComponent<engine::CanvasGroup>();
        scene.Find("Fader")->AddComponent<ImageFader>();
        return true;
    });
    engine.scenes().LoadScene("Trash");
    engine.RunFrames(2);
    ASSERT_EQ(builds, 1);
    ImageFader* fader = Game_Controller::Instance().imageFader.get();
    ASSERT_NE(fader, nullptr);
    auto* group = fader->GetComponent<engine::CanvasGroup>();
    EXPECT_GT(group->alpha, 0.9f);
    EXPECT_FALSE(group->blocksRaycasts);

    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(fader->object().activeSelf());

    // This reference reads as empty once the fader is destroyed, which proves below that the
    // reload replaced the old one.
    const engine::Ref<ImageFader> covering(fader);
    fader->FadeIn();
    EXPECT_TRUE(fader->object().activeSelf());
    // Partway through the cover the scene must still be the first build; the reload waits until
    // the fade is done.
    RunSeconds(0.25f);
    EXPECT_GT(group->alpha, 0.1f);
    EXPECT_LT(group->alpha, 0.9f);
    EXPECT_FALSE(group->interactable);
    EXPECT_EQ(builds, 1);

    RunSeconds(0.35f);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "Trash");
    ImageFader* reloaded = Game_Controller::Instance().imageFader.get();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_FALSE(covering);
    EXPECT_GT(reloaded->GetComponent<engine::CanvasGroup>()->alpha, 0.5f);
}

}  // namespace
}  // namespace game
