/*
 * Checks which ad requests the policy lets through, given the switches in the remote
 * configuration. Each test starts from the sample configuration with some switches changed, brings
 * up kits and scene on it, asks the policy for a placement or a banner, and reads the result from
 * the ad network or the captured log. The table tests build a fresh AdsHarness for each row, so an
 * ad still on screen or a logged line from one row cannot reach the next.
 */
#include "game/ads/AppLovinAndAdmobManager.h"

#include "tests/game/ads/AdsFixture.h"

#include "sdk/ads/BannerView.h"
#include "sdk/ads/FullScreenAd.h"

#include <array>

namespace game::test {
namespace {

// The trailing space belongs to the text: Count compares whole lines for equality, so a trimmed
// copy would count zero.
constexpr const char* kEnableAdsFirst = "Please Enable ads From Remote Config ";

// The sample configuration with every interstitial placement switched off, then the changes.
engine::Json Config(std::initializer_list<std::pair<const char*, engine::Json>> changes) {
    // Switches that are neither in the list below nor in the changes keep the sample's values, so
    // the master gates stay as the sample has them.
    engine::Json config = OpenConfig();
    for (const char* placement : {"Play", "CharacterSelection", "ModeSelection", "LevelSelection", "Pause",
                                  "LevelComplete", "Failed", "Setting", "TrashCount", "InGameInventory",
                                  "SplashInterstitial", "NoThanks", "HomeScreen"})
        config[placement] = false;
    // Applied after the loop, so a change can switch a placement back on: Config({{"TrashCount",
    // true}}) leaves TrashCount as the one listed interstitial placement that is on.
    for (const auto& [key, value] : changes) config[key] = value;
    return config;
}

// ShowingAd gives null when nothing is on screen, so the pointer is tested before the format name
// is read.
bool Showing(const char* format) {
    const sdk::FullScreenAd* ad = sdk::AdNetwork::Current().ShowingAd();
    return ad && ad->formatName() == format;
}

TEST(InterstitialPolicy, MasterSwitchThenAdMobThenThePlacementSwitch) {
    struct Case {
        bool gate, admob, placement;
        bool shown;
        bool asksToEnable;
    };
    // The rows pin the order of the checks. With the gate open and AdMob off, the policy asks once
    // to enable ads; with only the placement off, it shows nothing and does not ask. The last row
    // has everything off and still expects no request to enable, so the master gate must be tested
    // before AdMob.
    for (auto [gate, admob, placement, shown, asksToEnable] :
         {Case{false, true, true, false, false}, {true, false, true, false, true}, {true, true, false, false, false},
          {true, true, true, true, false}, {false, false, false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "gate " << gate << " admob " << admob << " placement " << placement);
        AdsHarness game;
        game.StartWith(Config({{"interstitialCheckAll", gate}, {"EnableAdmob", admob}, {"TrashCount", placement}}));
        // Drops the start-up lines, so the counts and the empty-log check below cover just this
        // one request and the frame after it.
        game.capture.Clear();
        game.policy->ShowInterstitial(Placement::TrashCount);
        game.engine.Frame(engine::Engine::kHeadlessFrameTime);
        EXPECT_EQ(Showing("Interstitial"), shown);
        EXPECT_EQ(game.Count(LogLevel::Info, kEnableAdsFirst), asksToEnable ? 1 : 0);
        if (!gate) {
            EXPECT_TRUE(game.capture.Lines().empty()) << "a closed gate says nothing";
        }
    }
}

TEST(InterstitialPolicy, EachPlacementFollowsItsOwnSwitch) {
    // Complete follows LevelComplete and Home follows HomeScreen; the rest share their names.
    const std::pair<Placement, const char*> placements[] = {
        {Placement::Play, "Play"},
        {Placement::CharacterSelection, "CharacterSelection"},
        {Placement::ModeSelection, "ModeSelection"},
        {Placement::LevelSelection, "LevelSelection"},
        {Placement::Pause, "Pause"},
        {Placement::Complete, "LevelComplete"},
        {Placement::Failed, "Failed"},
        {Placement::Setting, "Setting"},
        {Placement::TrashCount, "TrashCount"},
        {Placement::InGameInventory, "InGameInventory"},
        {Placement::SplashInterstitial, "SplashInterstitial"},
        {Placement::NoThanks, "NoThanks"},
        {Placement::Home, "HomeScreen"},
    };
    // Each round opens one switch and then asks for all thirteen placements in list order. With
    // LevelComplete on, the first five requests must show nothing and the sixth, Complete, must be
    // the first to bring up an ad. A placement wired to the wrong switch makes firstShown differ
    // from open.
    for (const auto& [open, key] : placements) {
        SCOPED_TRACE(key);
        AdsHarness game;
        game.StartWith(Config({{key, true}}));
        std::optional<Placement> firstShown;
        for (const auto& [asked, ignored] : placements) {
            game.policy->ShowInterstitial(asked);
            game.engine.Frame(engine::Engine::kHeadlessFrameTime);
            // Only the first hit is kept, because the ad may still be on screen while the later
            // placements are asked.
            if (!firstShown && Showing("Interstitial")) firstShown = asked;
        }
        // If no placement showed an ad, firstShown is empty, which never equals a placement, so
        // the check fails then too.
        EXPECT_EQ(firstShown, open);
    }
}

TEST_F(AdsFixture, APlacementOutsideTheListIsRefusedWithItsNumber) {
    // One real placement is on, so the missing ad at the end cannot be put down to every switch
    // being off.
    StartWith(Config({{"TrashCount", true}}));
    policy->ShowInterstitial(static_cast<Placement>(99));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "interstitialAdPlacement 99 is not a placement"));
    EXPECT_EQ(sdk::AdNetwork::Current().ShowingAd(), nullptr);
}

TEST(RewardedPolicy, OfferedOnlyWhenGatedOnAndAnAdIsReady) {
    struct Case {
        bool gate, admob, gamePlay, homeScreen;
        std::array<bool, 3> offered;  // GamePlayTimeCashReward, HomeScreenCashReward, GetRewards
        bool asksToEnable;
    };
    // GetRewards is expected to be refused in every row, even with all four switches on. The
    // second and third rows swap the two placement switches to show that each placement follows
    // its own.
    for (auto [gate, admob, gamePlay, homeScreen, offered, asksToEnable] :
         {Case{true, true, true, true, {true, true, false}, false},
          Case{true, true, true, false, {true, false, false}, false},
          Case{true, true, false, true, {false, true, false}, false},
          Case{false, true, true, true, {false, false, false}, false},
          Case{true, false, true, true, {false, false, false}, true}}) {
        SCOPED_TRACE(::testing::Message() << gate << admob << gamePlay << homeScreen);
        AdsHarness game;
        game.StartWith(Config({{"RewardCheckAll", gate}, {"EnableAdmob", admob}, {"GamePlayTimeCashReward", gamePlay},
                               {"HomeScreenCashReward", homeScreen}}));
        // Start-up may log as well, so the log is emptied to count "Enable" from the three calls
        // below alone.
        game.capture.Clear();
        EXPECT_EQ(game.policy->RewardChecks(RewardedPlacement::GamePlayTimeCashReward), offered[0]);
        EXPECT_EQ(game.policy->RewardChecks(RewardedPlacement::HomeScreenCashReward), offered[1]);
        EXPECT_EQ(game.policy->RewardChecks(RewardedPlacement::GetRewards), offered[2]);
        // Each refused call logs its own line, so three calls with AdMob off give three.
        EXPECT_EQ(game.Count(LogLevel::Info, "Enable"), asksToEnable ? 3 : 0);
    }
}

TEST_F(AdsFixture, NoRewardIsOfferedBeforeOneHasLoaded) {
    WriteConfig(Config({}));
    OpenKits();
    BuildScene();
    ASSERT_TRUE(RunUntil(&RemoteConfigManager::Settled));
    // The configuration is applied by now, but a single frame leaves the rewarded ad no time to
    // load. The same call succeeds two seconds later with no switch changed, so readiness alone
    // makes the difference.
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_FALSE(policy->RewardChecks(RewardedPlacement::GamePlayTimeCashReward));
    RunSeconds(2);
    EXPECT_TRUE(policy->RewardChecks(RewardedPlacement::GamePlayTimeCashReward));
}

TEST(BannerPolicy, TheTopBannerIsGatedAndTwoSmallBannersLeaveItAlone) {
    struct Case {
        bool gate, twoSmall, admob;
        int linesLogged;  // of the three gate lines
        bool visible;
    };
    // The number of lines tells how far the request got: 0 when the master gate is closed, 1 when
    // the two small banners stop it, 2 when AdMob is off, and 3 when it passes every gate and the
    // banner shows.
    for (auto [gate, twoSmall, admob, linesLogged, visible] :
         {Case{false, false, true, 0, false}, {true, true, true, 1, false}, {true, false, false, 2, false},
          {true, false, true, 3, true}}) {
        SCOPED_TRACE(::testing::Message() << gate << twoSmall << admob);
        AdsHarness game;
        game.StartWith(Config({{"BannerCheckAllApplovinAndAdmob", gate}, {"TwoSmallBannerAppLovinAndAdmob", twoSmall},
                               {"EnableAdmob", admob}}));
        game.policy->ShowBanner();
        // Contains yields 0 or 1, so a gate line adds at most one however often it was logged.
        int logged = 0;
        for (const char* line : {"BannerCheckAllApplovinAndAdmob ads From Remote Config ",
                                 "TwoSmallBannerAppLovinAndAdmob ads From Remote Config ",
                                 "isAdmobAdsEnable ads From Remote Config "})
            logged += game.capture.Contains(LogLevel::Info, line);
        EXPECT_EQ(logged, linesLogged);
        const auto& banners = sdk::AdNetwork::Current().Banners();
        // On an empty list any_of gives false, so rows in which no banner was ever created need no
        // special case.
        const bool anyVisible =
            std::any_of(banners.begin(), banners.end(), [](const sdk::BannerView* view) { return view->IsVisible(); });
        EXPECT_EQ(anyVisible, visible);
        if (visible) {
            game.policy->HideBanner();
            EXPECT_FALSE(banners.front()->IsVisible());
        }
    }
}

TEST_F(AdsFixture, TheSquareBannerIsRequestedOnFirstShowAndThenShown) {
    StartWith(Config({}));
    policy->ShowSquare();
    EXPECT_EQ(Count(LogLevel::Info, "Rectangle Banner View is null or not initialized properly."), 1);
    EXPECT_EQ(Count(LogLevel::Info, "Rectangle Banner View  initialized properly."), 1);
    RunSeconds(1);
    policy->ShowSquare();
    // Stops the test here when there is no view, since the lines below dereference it.
    ASSERT_NE(lifecycle->RectBannerView(), nullptr);
    EXPECT_TRUE(lifecycle->RectBannerView()->IsVisible());
    policy->HideSquare();
    EXPECT_FALSE(lifecycle->RectBannerView()->IsVisible());
}

}  // namespace
}  // namespace game::test
