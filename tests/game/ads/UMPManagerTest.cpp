/*
 * Runs the consent step in a first scene and checks that the game moves on to "Splash" whatever
 * the answer was. The log line tells which path was taken, since the scene change looks the same
 * for all of them.
 */
#include "game/ads/UMPManager.h"

#include "tests/game/ads/AdsFixture.h"

#include "game/ads/RequestATTDirect.h"

namespace game::test {
namespace {

// The first scene holds the consent step; true once "Splash" has followed.
bool RunConsentStep(AdsHarness& game, const std::string& geography, sdk::ConsentSettings settings) {
    game.SetSettings(geography);
    game.OpenKits("http://127.0.0.1:9/config", {}, settings);
    engine::SceneManager& scenes = game.engine.scenes();
    scenes.SetBuildList({"Consent", "Splash"});
    // The builder accepts any scene name and adds nothing, so "Splash" can load as an empty scene.
    scenes.SetSceneBuilder([](engine::Scene&) { return true; });
    scenes.CreateEmptyScene("Consent").CreateObject("UMPManager").AddComponent<UMPManager>();
    return game.RunUntil([&scenes] { return scenes.ActiveSceneName() == "Splash"; }, 10);
}

TEST(ConsentStep, EveryPathEndsInTheSplash) {
    struct Case {
        const char* geography;
        bool offline;
        const char* answer;
        LogLevel level;
        const char* says;
    };
    // Neither a failed update nor a dismissed form may hold the player back: the first is logged
    // as an error and the second as a warning, and both still reach the next scene.
    for (auto [geography, offline, answer, level, says] :
         {Case{"EEA", true, "consent", LogLevel::Error,
               "Consent info update error: Consent information update failed: the device is offline."},
          Case{"NotEEA", false, "consent", LogLevel::Info, "Consent form not required. Proceeding..."},
          Case{"EEA", false, "consent", LogLevel::Info, "User consented to personalized or non-personalized ads."},
          Case{"EEA", false, "dismiss", LogLevel::Warning, "Cannot request ads due to missing consent."}}) {
        SCOPED_TRACE(says);
        // A new harness for each case keeps an answer given in one from settling the next.
        AdsHarness game;
        sdk::ConsentSettings settings;
        settings.offline = offline;
        settings.answer = answer;
        ASSERT_TRUE(RunConsentStep(game, geography, settings));
        EXPECT_TRUE(game.capture.Contains(level, says));
    }
}

TEST_F(AdsFixture, TheTrackingPromptSaysItIsSkippedHere) {
    engine.scenes().CreateEmptyScene("Consent").CreateObject("ATT").AddComponent<RequestATTDirect>();
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "\U0001F539 Not running on iOS. Skipping ATT."));
}

}  // namespace
}  // namespace game::test
