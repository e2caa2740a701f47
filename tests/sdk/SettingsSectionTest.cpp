/*
 * Reads typed records out of named sections of the settings and checks both the values and the
 * errors logged on the way. One test loads the bundled settings file, the other parses a small
 * text with a wrong type in it. A log capture is installed before the settings are read, so errors
 * from loading and from each section count together.
 */
#include "sdk/SettingsSection.h"

#include "engine/core/Log.h"
#include "engine/data/Settings.h"
#include "sdk/ads/AdNetworkSettings.h"
#include "sdk/consent/ConsentSettings.h"
#include "sdk/loading/LoadingScreenSettings.h"
#include "sdk/remoteconfig/RemoteConfigSettings.h"

#include <gtest/gtest.h>

namespace sdk {
namespace {

TEST(SettingsSection, BundledSettingsGiveEachKitItsRecord) {
    engine::LogCapture capture;
    std::optional<engine::Settings> settings =
        engine::Settings::Load(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets" / "config" / "settings.json");
    ASSERT_TRUE(settings);
    EXPECT_FALSE(ReadSettingsSection<AdNetworkSettings>("ads", *settings).appId.empty())
        << "without an app id the network cannot start";
    const auto remote = ReadSettingsSection<RemoteConfigSettings>("remoteConfig", *settings);
    EXPECT_FALSE(remote.url.empty());
    EXPECT_GT(remote.timeoutSeconds, 0);
    // The records are dropped: these reads matter only for the errors they might log, which the
    // count below would show.
    ReadSettingsSection<ConsentSettings>("consent", *settings);
    ReadSettingsSection<LoadingScreenSettings>("loading", *settings);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
}

TEST(SettingsSection, WrongShapeIsOneErrorAndAllDefaults) {
    engine::LogCapture capture;
    std::optional<engine::Settings> settings =
        engine::Settings::Parse(R"({"ads": {"fillRate": 0.2, "latencySeconds": "soon"}})", "test");
    ASSERT_TRUE(settings);
    const auto ads = ReadSettingsSection<AdNetworkSettings>("ads", *settings);
    // The 0.2 in the text is valid by itself, but the bad latencySeconds beside it discards the
    // section as a whole, so fillRate is back at its default too.
    EXPECT_EQ(ads.fillRate, AdNetworkSettings{}.fillRate);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(capture.ContainsFragment(engine::LogLevel::Error, "Settings: ads: "));
    EXPECT_EQ(ReadSettingsSection<AdNetworkSettings>("missing", *settings).latencySeconds, AdNetworkSettings{}.latencySeconds);
}

}  // namespace
}  // namespace sdk
