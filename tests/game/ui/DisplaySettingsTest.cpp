// The display options of the settings: quality and resolution steppers with their first-start
// defaults, wrap-around, clamping of a stored index and persistence; the smoothed FPS counter.
#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/app/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/TextLabel.h"
#include "game/core/PrefKeys.h"
#include "game/ui/FrameRateAndFPSDisplay.h"
#include "game/ui/GraphicQualityManager.h"
#include "game/ui/ScreenResolutionManager.h"
#include "tests/game/ui/effects/EffectsFixture.h"

#include <string>
#include <vector>

namespace game {
namespace {

class DisplaySettingsTest : public testing::EffectsFixture {
protected:
    engine::TextLabel* label = nullptr;

    ~DisplaySettingsTest() override {
        engine::QualitySettings::SetLevels({});
        engine::QualitySettings::SetQualityLevel(1);
        engine::Application::SetTargetFrameRate(0);
        engine::InputFeed::Reset();
    }
    template <typename T>
    T& Make() {
        T* made = nullptr;
        Build([&](engine::Scene& scene) {
            made = &scene.CreateObject("Panel").AddComponent<T>();
            label = &scene.CreateObject("Label").AddComponent<engine::TextLabel>();
        });
        return *made;
    }
};

TEST_F(DisplaySettingsTest, QualityStartsAtMediumOrTheFirstAndClampsAStoredIndex) {
    struct Case { std::vector<std::string> names; int stored; int expected; };
    for (const Case& c : {Case{{"Low", "Medium", "High"}, -1, 1}, Case{{"Fast", "Fancy"}, -1, 0},
                          Case{{"Low", "Medium", "High"}, 7, 1}, Case{{"Low", "Medium", "High"}, 2, 2}}) {
        engine::QualitySettings::SetLevels(c.names);
        store->DeleteAll();
        if (c.stored != -1) store->SetInt(keys::GraphicQuality, c.stored);
        auto& quality = Make<GraphicQualityManager>();
        quality.qualityLabel = label;
        engine.RunFrames(1);
        EXPECT_EQ(quality.currentIndex, c.expected) << c.names[0] << " " << c.stored;
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.expected);
        EXPECT_EQ(store->GetInt(keys::GraphicQuality, -1), c.expected);
        EXPECT_EQ(label->text, c.names[size_t(c.expected)]);
        engine.DestroyNow(quality.object());
        engine.DestroyNow(label->object());
    }
}

TEST_F(DisplaySettingsTest, QualityWrapsAroundBothWaysAndSticks) {
    auto& quality = Make<GraphicQualityManager>();
    quality.qualityLabel = label;
    engine.RunFrames(1);
    quality.SelectNext();
    quality.SelectNext();  // High → Low
    EXPECT_EQ(label->text, "Low");
    EXPECT_EQ(store->GetInt(keys::GraphicQuality), 0);
    quality.SelectPrevious();  // Low → High
    EXPECT_EQ(label->text, "High");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(store->GetInt(keys::GraphicQuality), 2);
}

// The headless display offers 1280x720, 1600x900 and 1920x1080, all at 60 Hz, and runs 1920x1080.
// A window of a size the display does not offer is an entry of its own, in size order.
TEST_F(DisplaySettingsTest, ResolutionOpensOnTheWindowsSizeAndWrapsAround) {
    store->SetInt(keys::ScreenResolution, 9);  // saved on a display with more modes
    engine::InputFeed::SetScreenSize({1440, 810});
    auto& resolution = Make<ScreenResolutionManager>();
    resolution.resolutionLabel = label;
    engine.RunFrames(1);
    EXPECT_EQ(resolution.currentIndex, 1);
    EXPECT_EQ(label->text, "1440 x 810 @ 60Hz");
    EXPECT_EQ(store->GetInt(keys::ScreenResolution), 9);

    resolution.SelectPrevious();
    EXPECT_EQ(label->text, "1280 x 720 @ 60Hz");
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(store->GetInt(keys::ScreenResolution), 0);
    resolution.SelectPrevious();  // wraps to the last
    EXPECT_EQ(label->text, "1920 x 1080 @ 60Hz");
    resolution.SelectNext();
    resolution.SelectNext();
    EXPECT_EQ(label->text, "1440 x 810 @ 60Hz");
    EXPECT_EQ(engine::Screen::width(), 1440);
    EXPECT_EQ(store->GetInt(keys::ScreenResolution), 1);
}

TEST(ResolutionText, NamesTheRefreshRateOnlyWhenTheDisplayKnowsIt) {
    struct Case { int refreshRate; const char* text; };
    for (auto [refreshRate, text] : {Case{60, "1280 x 720 @ 60Hz"}, {144, "1280 x 720 @ 144Hz"}, {0, "1280 x 720"}})
        EXPECT_EQ(ScreenResolutionManager::ResolutionText({1280, 720, refreshRate}), text) << refreshRate;
}

TEST_F(DisplaySettingsTest, FpsCounterStartsHighAndSettles) {
    auto& fps = Make<FrameRateAndFPSDisplay>();
    fps.fpsText = label;
    engine.RunFrames(1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(label->text, "600 FPS");  // a tenth of one frame's time so far
    engine.RunFrames(200);
    EXPECT_EQ(label->text, "60 FPS");
}

}  // namespace
}  // namespace game
