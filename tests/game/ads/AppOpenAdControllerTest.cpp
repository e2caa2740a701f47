/*
 * Sends the app to the background and back through the engine's pause notification and checks when
 * the app open ad appears, using the captured log and the ad the network is showing. It also calls
 * the controller's load directly, to check what is held after a reload and after a failed load.
 */
#include "game/ads/AppOpenAdController.h"

#include "tests/game/ads/AdsFixture.h"

#include "sdk/ads/AppOpenAd.h"

namespace game::test {
namespace {

class AppOpenTest : public AdsFixture {
protected:
    void Background() { Notify(true); }
    void Foreground() { Notify(false); }
    // Two frames run after each notification, so the checks that follow see what the engine and
    // the network made of it.
    void Notify(bool paused) {
        engine.NotifyPause(paused);
        engine.Frame(engine::Engine::kHeadlessFrameTime);
        engine.Frame(engine::Engine::kHeadlessFrameTime);
    }
    static bool AppOpenShowing() {
        const sdk::FullScreenAd* ad = sdk::AdNetwork::Current().ShowingAd();
        return ad && ad->formatName() == "App open";
    }
};

TEST_F(AppOpenTest, ReturningBeforeAnyAdHasLoadedShowsNothing) {
    engine::Json config = OpenConfig();
    config["EnableAppOpenAD"] = false;  // never loaded
    StartWith(config);
    Background();
    Foreground();
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "App State changed to : Background"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "App State changed to : Foreground"));
    EXPECT_FALSE(appOpen->IsAdAvailable());
    EXPECT_FALSE(AppOpenShowing());
}

TEST_F(AppOpenTest, TheHeldAdShowsOnReturnOnceAndThenIsNotReady) {
    StartWith(OpenConfig());
    ASSERT_TRUE(appOpen->IsAdAvailable()) << "loaded once the network started";
    Background();
    Foreground();
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Showing app open ad."));
    EXPECT_TRUE(AppOpenShowing());
    RunSeconds(3);  // watched and closed
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "App open ad full screen content closed."));
    // Nothing asks for a reload between the two returns, so the second one finds no ad to show.
    Background();
    Foreground();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "App open ad is not ready yet."));
    EXPECT_FALSE(AppOpenShowing());
}

TEST_F(AppOpenTest, ALoadErrorLeavesNothingHeldAndAReloadReplacesTheHeldAd) {
    StartWith(OpenConfig());
    // This copy keeps the old ad object alive after the controller lets go of it, so it can still
    // be queried and compared with its replacement.
    const std::shared_ptr<sdk::AppOpenAd> first = appOpen->appOpenAd;
    ASSERT_TRUE(first);
    appOpen->LoadAppOpenAd();
    // No frame has run since the call, so the old ad must go within LoadAppOpenAd itself.
    EXPECT_FALSE(first->CanShowAd()) << "the old ad is destroyed before the new request";
    RunSeconds(1);
    ASSERT_TRUE(appOpen->IsAdAvailable());
    EXPECT_NE(appOpen->appOpenAd, first);

    facade->AppOpenId = "";
    // An ad is held when this load starts, so the final check proves that a failed reload does not
    // leave the earlier one available.
    appOpen->LoadAppOpenAd();
    RunSeconds(2);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "app open ad failed to load an ad with error : "));
    EXPECT_FALSE(appOpen->IsAdAvailable());
}

}  // namespace
}  // namespace game::test
