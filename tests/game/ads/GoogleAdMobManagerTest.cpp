/*
 * Follows the ad lifecycle from consent through network start to requesting, showing, reloading
 * and retrying ads, mostly by the presence, number and order of captured log lines. The geography,
 * stored consent, configuration and network settings are put in place first, then the kits are
 * opened and the scene is built on them. After that RunUntil waits for work done on real threads,
 * while RunSeconds steps a fixed number of frames for loads and retry delays.
 */
#include "game/ads/GoogleAdMobManager.h"

#include "tests/game/ads/AdsFixture.h"

#include "game/core/Game_Controller.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"

#include <algorithm>

namespace game::test {
namespace {

// Index of the first log line with the text, or the number of lines when there is none.
std::size_t LineOf(const engine::LogCapture& capture, std::string_view text) {
    // A missing text yields the number of lines and so sorts after every line that is present. A
    // less-than check therefore proves that its left text was logged.
    const auto& lines = capture.Lines();
    return std::find_if(lines.begin(), lines.end(), [text](const engine::LogLine& line) { return line.text == text; }) -
           lines.begin();
}

class AdNetworkLifecycle : public AdsFixture {
protected:
    // The settings' own units (not the test ones), which fill by the network's settings.
    static engine::Json OwnUnits() {
        engine::Json config = OpenConfig();
        // With the test units left on, a fill rate of zero would not make the loads fail.
        config["EnableTestAds"] = false;
        return config;
    }
    void GrantedEarlier() {
        // An output stream does not create directories, and this one must exist before the file is
        // written. OpenKits hands the same directory to the consent component, so call this before
        // StartWith.
        std::filesystem::create_directories(dir.Path() / "data");
        std::ofstream(dir.Path() / "data" / "consent.json") << R"({"status": "obtained", "personalized": true})";
    }
};

TEST_F(AdNetworkLifecycle, ConsentFromAnEarlierRunStartsTheNetworkAtOnceAndOnlyOnce) {
    SetSettings("EEA");
    GrantedEarlier();
    StartWith(OpenConfig());
    EXPECT_LT(LineOf(capture, "Google Mobile Ads Initializing."), LineOf(capture, "Google Mobile Ads gathering consent."));
    // The consent update arrives after the network was started from the stored answer, and must
    // not start it a second time.
    EXPECT_EQ(Count(LogLevel::Info, "Google Mobile Ads Initializing."), 1);
    EXPECT_EQ(Count(LogLevel::Info, "Google Mobile Ads initialization complete."), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Google Mobile Ads consent updated: Obtained"));
    EXPECT_EQ(lifecycle->InitializationState(), true);
}

TEST_F(AdNetworkLifecycle, NoAdIsRequestedBeforeConsentIsGathered) {
    SetSettings("EEA");  // a form to answer
    WriteConfig(OpenConfig());
    OpenKits();
    BuildScene();
    ASSERT_TRUE(RunUntil(&RemoteConfigManager::Settled));
    // Waits until consent gathering has begun, so the two show calls below fall before the answer.
    ASSERT_TRUE(RunUntil([this] { return capture.Contains(LogLevel::Info, "Google Mobile Ads gathering consent."); }));
    // A placement asks while the form is still up.
    lifecycle->ShowInterstitialAd();
    lifecycle->ShowRewardedAd();
    RunSeconds(3);
    const std::size_t consented = LineOf(capture, "Google Mobile Ads consent updated: Obtained");
    // Without this check a missing consent line would give the log's size, and the loop would scan
    // the whole log without proving any order.
    ASSERT_LT(consented, capture.Lines().size());
    // The fragment matches interstitial, rewarded and banner requests alike.
    for (std::size_t i = 0; i < consented; ++i)
        EXPECT_EQ(capture.Lines()[i].text.find("Requesting"), std::string::npos) << capture.Lines()[i].text;
    EXPECT_LT(consented, LineOf(capture, "Requesting Interstitial ad."));
}

TEST_F(AdNetworkLifecycle, APlayerWhoClosesTheFormWithoutAnAnswerGetsNoAdRequests) {
    SetSettings("EEA");
    WriteConfig(OpenConfig());
    sdk::ConsentSettings dismissing;
    dismissing.answer = "dismiss";
    OpenKits({}, {}, dismissing);
    BuildScene();
    ASSERT_TRUE(RunUntil(&RemoteConfigManager::Settled));
    RunSeconds(3);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Google Mobile Ads consent updated: Required"));
    EXPECT_EQ(Count(LogLevel::Info, "Google Mobile Ads Initializing."), 0);
    // Asking directly must not get around the missing consent either.
    lifecycle->ShowInterstitialAd();
    EXPECT_EQ(Count(LogLevel::Info, "Requesting Interstitial ad."), 0);
}

TEST_F(AdNetworkLifecycle, AClosedInterstitialLoadsTheNextOne) {
    StartWith(OpenConfig());
    // Holding the first ad keeps its address in use, so the inequality below can only mean a
    // different ad object.
    const std::shared_ptr<sdk::InterstitialAd> first = lifecycle->InterstitialAd();
    ASSERT_TRUE(first && first->CanShowAd());
    lifecycle->ShowInterstitialAd();
    RunSeconds(3);  // watched, closed by itself headless, reloaded
    EXPECT_EQ(Count(LogLevel::Info, "Interstitial ad full screen content closed."), 1);
    ASSERT_TRUE(lifecycle->InterstitialAd());
    EXPECT_NE(lifecycle->InterstitialAd(), first);
    EXPECT_TRUE(lifecycle->InterstitialAd()->CanShowAd());
}

TEST_F(AdNetworkLifecycle, NothingLoadedTurnsAShowIntoALoad) {
    engine::Json config = OpenConfig();
    config["interstitialCheckAll"] = false;  // nothing loaded at start
    config["RewardCheckAll"] = false;
    StartWith(config);
    // No frame runs between these calls and the counts, so each request must be made inside the
    // show call itself.
    lifecycle->ShowInterstitialAd();
    EXPECT_EQ(Count(LogLevel::Info, "Requesting Interstitial ad."), 1);
    lifecycle->ShowRewardedAd();
    EXPECT_EQ(Count(LogLevel::Info, "Rewarded ad is not ready yet."), 1);
    EXPECT_EQ(Count(LogLevel::Info, "Requesting Rewarded ad."), 1);
    EXPECT_EQ(sdk::AdNetwork::Current().ShowingAd(), nullptr);
}

TEST_F(AdNetworkLifecycle, AFailedTopBannerIsRetriedTwiceTwoSecondsApart) {
    WriteConfig(OwnUnits());
    sdk::AdNetworkSettings noFill = Network();
    // Every load now fails, about 0.1 seconds after its request.
    noFill.fillRate = 0;
    noFill.latencySeconds = 0.1f;
    OpenKits({}, {}, {}, noFill);
    BuildScene();
    ASSERT_TRUE(RunUntil([this] { return Count(LogLevel::Info, "Requesting banner ad.") == 1; }));
    // The first failure comes near 0.1 seconds and its retry near 2.1. At 1.9 seconds there is
    // still one request, and at 2.2 there are two.
    RunSeconds(1.9f);
    EXPECT_EQ(Count(LogLevel::Info, "Requesting banner ad."), 1) << "not before two seconds";
    RunSeconds(0.3f);
    EXPECT_EQ(Count(LogLevel::Info, "Requesting banner ad."), 2);
    // The second retry is due near 4.2 seconds. The remaining time would let a fourth request show
    // up, so a count of three means the first try plus two retries and no more.
    RunSeconds(8);
    EXPECT_EQ(Count(LogLevel::Info, "Requesting banner ad."), 3);
    EXPECT_EQ(Count(LogLevel::Error, "Banner view failed to load an ad with error : Code: 3, Message: No fill."), 3);
}

TEST_F(AdNetworkLifecycle, WithoutThreeIdsSquareBannersAndFailedShowsAreNotRetried) {
    engine::Json config = OwnUnits();
    config["Admob3Ids"] = false;
    config["Square_Banner_AD_ID"] = "unit-square";
    WriteConfig(config);
    sdk::AdNetworkSettings noFill = Network();
    noFill.fillRate = 0;
    noFill.latencySeconds = 0.1f;
    OpenKits({}, {}, {}, noFill);
    BuildScene();
    ASSERT_TRUE(RunUntil(&RemoteConfigManager::Settled));
    RunSeconds(1);
    lifecycle->ShowRectangleBannerAdmob();
    // Longer than the 0.1 second failure plus the two-second delay the top banner uses, so a retry
    // on that schedule would show in the count.
    RunSeconds(3);
    EXPECT_EQ(Count(LogLevel::Info, "Requesting Square Banner ad."), 1);
}

TEST_F(AdNetworkLifecycle, AFailedInitialisationIsLoggedAndLeavesTheNetworkToTryAgain) {
    WriteConfig(OpenConfig());
    OpenKits({}, {}, {}, sdk::AdNetworkSettings{});  // no app id: the network cannot start
    BuildScene();
    ASSERT_TRUE(RunUntil(&RemoteConfigManager::Settled));
    RunSeconds(1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Google Mobile Ads initialization failed."));
    // The state goes back to empty, not to false, which is what leaves a later attempt possible.
    EXPECT_EQ(lifecycle->InitializationState(), std::nullopt);
    EXPECT_EQ(Count(LogLevel::Info, "Requesting Interstitial ad."), 0);
}

}  // namespace
}  // namespace game::test
