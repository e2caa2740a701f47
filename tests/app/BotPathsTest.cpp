// The bot finds what it taps and walks to by path: a renamed or moved object in a shipped scene
// would leave it standing, so every path it uses must be in the scene it plays.
#include "app/BotPaths.h"

#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdOverlay.h"
#include "sdk/consent/ConsentFormOverlay.h"
#include "sdk/consent/ConsentInformation.h"
#include "tests/game/StreetFixture.h"

#include <algorithm>
#include <span>
#include <string>

namespace app::test {
namespace {

class BotPaths : public game::test::StreetFixture {
protected:
    // A failed ASSERT_EQ returns from this helper alone and the calling test goes on, so path
    // failures after it may only mean that the scene did not load.
    void Load(std::string_view scene) {
        engine.scenes().LoadScene(std::string(scene));
        Frames(2);
        ASSERT_EQ(engine.scenes().ActiveSceneName(), scene);
    }
    // EXPECT and not ASSERT, so one run lists each missing path with its scene.
    void ExpectEvery(std::span<const std::string_view> paths, std::string_view scene) {
        for (std::string_view path : paths) EXPECT_TRUE(Find(path)) << scene << ": " << path;
    }
};

// Find looks in whatever is loaded at that moment, so each list of paths has to follow the Load of
// its own scene.
TEST_F(BotPaths, EveryPathIsInTheSceneTheBotPlaysIt) {
    for (std::string_view scene : paths::kPlayingScenes) {
        Load(scene);
        ExpectEvery(paths::kInBoth, scene);
    }
    Load(paths::kStreetScene);
    ExpectEvery(paths::kInStreet, paths::kStreetScene);
    for (std::string_view slots : paths::kStreetSlots)
        for (int slot = 0; slot < paths::kSlots; ++slot) {
            // The pattern is a variable of the loop, so fmt::runtime replaces the compile-time
            // format check; slots run from 0 to kSlots - 1.
            const std::string path = fmt::format(fmt::runtime(slots), slot);
            EXPECT_TRUE(Find(path)) << path;
        }
    Load(paths::kSquareScene);
    ExpectEvery(paths::kInSquare, paths::kSquareScene);
    Load(paths::kMainMenuScene);
    ExpectEvery(paths::kInMainMenu, paths::kMainMenuScene);
    EXPECT_TRUE(Find(fmt::format(paths::kLevelEntry, 0)));
    // Beyond the paths, these four names must stand in the scene list of the settings in use.
    for (std::string_view scene : {paths::kSplashScene, paths::kMainMenuScene, paths::kStreetScene, paths::kSquareScene})
        EXPECT_NE(std::find(settingsInUse.get().scenes().begin(), settingsInUse.get().scenes().end(), scene),
                  settingsInUse.get().scenes().end())
            << scene;
}

// No ad or form is requested here: both overlays are installed, one frame runs, and the answers
// must already be found by path. The network and the consent object outlive the look-up.
TEST_F(BotPaths, TheOverlaysAnswersAreWhereTheBotTapsThem) {
    sdk::AdNetworkSettings settings;
    sdk::AdNetwork network(engine, settings);
    sdk::AdOverlay::Install();
    sdk::ConsentInformation consent(engine, {}, std::filesystem::temp_directory_path());
    sdk::ConsentFormOverlay::Install();
    Frames(1);
    ExpectEvery(paths::kOverlayAnswers, "overlays");
}

}  // namespace
}  // namespace app::test
