/*
 * Checks the built-in quality levels, how a list of names from settings is matched to them, and
 * how a chosen level is kept within the list. The levels and the current choice are reached
 * through static calls, which work on the QualitySettings object the fixture installs. Each test
 * gets a fresh fixture, so a list or level set in one test does not carry over to the next.
 */
#include "engine/app/QualitySettings.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class QualitySettingsTest : public ::testing::Test {
protected:
    QualitySettings quality;
    // Built from quality, so it must be declared after it: members are destroyed in reverse order,
    // and the scope ends while quality still exists.
    QualitySettings::Scope qualityInstalled{quality};
};

}  // namespace

TEST_F(QualitySettingsTest, BuiltInLevelsStartAtMedium) {
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    const RenderOptions& low = QualitySettings::levels()[0].render;
    // Nothing has been chosen yet, so current() is level 1, Medium.
    const RenderOptions& medium = QualitySettings::current();
    const RenderOptions& high = QualitySettings::levels()[2].render;
    EXPECT_FALSE(low.shadows);
    EXPECT_FALSE(low.fxaa || low.msaaSamples > 1 || low.bloom || low.clouds);
    // Smooth edges and soft shadows from the default level up.
    EXPECT_TRUE(medium.fxaa || medium.msaaSamples > 1);
    EXPECT_TRUE(medium.shadows);
    EXPECT_GT(medium.shadowTaps, 1);
    EXPECT_FALSE(medium.bloom);
    // Higher levels draw the view larger, and keep smaller parts and their shadows.
    EXPECT_LT(low.renderScale, medium.renderScale);
    EXPECT_GT(low.minDrawSize, medium.minDrawSize);
    EXPECT_GT(medium.minDrawSize, high.minDrawSize);
    EXPECT_GT(medium.minShadowSize, high.minShadowSize);
    EXPECT_GT(high.msaaSamples, 1);
    EXPECT_TRUE(high.shadows);
    EXPECT_GT(high.shadowMapSize, medium.shadowMapSize);
    EXPECT_TRUE(high.bloom);
}

TEST_F(QualitySettingsTest, NamesFromSettingsTakeTheOptionsOfTheirNameOrPlace) {
    QualitySettings::SetLevels({"Very Low", "Low", "Medium", "High", "Very High", "Ultra"});
    const auto& levels = QualitySettings::levels();
    ASSERT_EQ(levels.size(), 6u);
    // SetLevels also picks the current level anew: "Medium" now stands at index 2, not 1.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);  // "Medium"
    EXPECT_EQ(levels[0].render.clouds, levels[1].render.clouds);  // first: like Low
    EXPECT_EQ(levels[5].render.msaaSamples, levels[3].render.msaaSamples);  // last: like High

    QualitySettings::SetLevels({"Fast", "Pretty"});
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);  // no "Medium": the first
    // "Fast" matches no built-in name, so its place decides: as the first it takes Low's options,
    // which have no shadows.
    EXPECT_FALSE(QualitySettings::current().shadows);
}

TEST_F(QualitySettingsTest, ChoosingALevelStaysWithinTheList) {
    QualitySettings::SetQualityLevel(2);
    EXPECT_TRUE(QualitySettings::current().shadows);
    EXPECT_EQ(QualitySettings::current().msaaSamples, QualitySettings::levels()[2].render.msaaSamples);
    // Three levels have the indexes 0 to 2, so 7 is brought down to 2 and -1 below is brought up
    // to 0.
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}
