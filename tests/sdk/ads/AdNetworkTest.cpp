/*
 * Runs simulated ads through loading, showing, paying and closing by stepping a headless engine
 * frame by frame. The load and show calls take no network argument, so a test first has the
 * fixture build one, after making its changes to the settings. Load answers arrive in callbacks
 * once enough frames have run, and a shown ad then reports through its event listeners. The tests
 * record those events as strings, because their order matters as much as their presence.
 */
#include "sdk/ads/AdNetwork.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "sdk/ads/AppOpenAd.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/ads/RewardedInterstitialAd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {
namespace {

// These units fill even at a fill rate of zero and answer after testLatencySeconds, while other
// ids wait for latencySeconds. Tests that need an ad for certain use them.
constexpr const char* kTestInterstitial = "ca-app-pub-3940256099942544/1033173712";
constexpr const char* kTestRewarded = "ca-app-pub-3940256099942544/5224354917";
constexpr const char* kTestBanner = "ca-app-pub-3940256099942544/6300978111";

class AdNetworkFixture : public ::testing::Test {
protected:
    AdNetworkFixture() {
        settings.appId = "app-under-test";
        settings.fillRate = 0.0f;  // only the test units fill unless a test says otherwise
    }

    // Built on first use so that a test can change the settings beforehand. After network.reset()
    // the next call builds a fresh one from the settings as they then stand.
    AdNetwork& Network() {
        if (!network) network = std::make_unique<AdNetwork>(engine, settings);
        return *network;
    }

    // Frames of 1/60 s until `seconds` of engine time have passed.
    void RunFor(float seconds) { engine.RunFrames(static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f))); }

    // Loads an ad and runs the engine until the answer is in, so the callback's reference to the
    // local result is used before the method returns. The wait is the test latency plus 0.05 s, or
    // three frames, so it suits test units only: a slower unit would still be unanswered and give
    // null.
    template <typename Ad>
    std::shared_ptr<Ad> LoadNow(const char* unitId) {
        // Ad::Load is static and is handed no network, so one has to exist before the call.
        Network();
        std::shared_ptr<Ad> loaded;
        Ad::Load(unitId, AdRequest{}, [&](std::shared_ptr<Ad> ad, const AdError*) { loaded = std::move(ad); });
        RunFor(settings.testLatencySeconds + 0.05f);
        return loaded;
    }

    // Members are destroyed in reverse order, so the network goes before the engine it was given.
    engine::Engine engine;
    AdNetworkSettings settings;
    std::unique_ptr<AdNetwork> network;
};

// Records the six events of a full-screen ad in order.
struct EventLog {
    std::vector<std::string> events;
    // The listeners hold a pointer to this log, so it must stay where it is while the ad can still
    // raise events.
    void Attach(FullScreenAd& ad) {
        ad.OnAdFullScreenContentOpened.AddListener([this] { events.push_back("opened"); });
        ad.OnAdImpressionRecorded.AddListener([this] { events.push_back("impression"); });
        ad.OnAdPaid.AddListener([this](const AdValue& value) {
            events.push_back("paid " + std::to_string(value.valueMicros) + " " + value.currencyCode);
        });
        ad.OnAdClicked.AddListener([this] { events.push_back("clicked"); });
        ad.OnAdFullScreenContentClosed.AddListener([this] { events.push_back("closed"); });
        ad.OnAdFullScreenContentFailed.AddListener([this](const AdError& error) { events.push_back("failed: " + error.message); });
    }
};

TEST_F(AdNetworkFixture, LoadsAnswerAfterTheirLatencyTestUnitsAlwaysFilling) {
    // A code and message unlike the default no-fill error show that the failure below takes both
    // from the settings.
    settings.errorCode = 9;
    settings.errorMessage = "Forced failure.";
    Network();
    struct Result { bool answered = false; bool filled = false; AdError error; };
    Result test, other, empty;
    auto record = [](Result& into) {
        return [&into](std::shared_ptr<InterstitialAd> ad, const AdError* error) {
            into.answered = true;
            into.filled = ad != nullptr;
            if (error) into.error = *error;
        };
    };
    InterstitialAd::Load(kTestInterstitial, AdRequest{}, record(test));
    InterstitialAd::Load("my-own-unit", AdRequest{}, record(other));
    InterstitialAd::Load("", AdRequest{}, record(empty));

    // The two steps straddle the test latency: 0.05 s before it nothing has arrived, and 0.1 s
    // later, at 0.05 s past it, the ad has.
    RunFor(settings.testLatencySeconds - 0.05f);
    EXPECT_FALSE(test.answered) << "not before the latency";
    RunFor(0.1f);
    EXPECT_TRUE(test.answered);
    EXPECT_TRUE(test.filled);
    EXPECT_FALSE(other.answered);

    // With test latency t and normal latency n, the time run so far is t + 0.05, and adding n - t
    // brings it to n + 0.05, just past the slower answer.
    RunFor(settings.latencySeconds - settings.testLatencySeconds);
    ASSERT_TRUE(other.answered);
    EXPECT_FALSE(other.filled);
    EXPECT_EQ(other.error.code, 9);
    EXPECT_EQ(other.error.message, "Forced failure.");
    ASSERT_TRUE(empty.answered);
    // An empty unit id is refused as an invalid request, not with the configured code 9 that an
    // unfilled unit gets.
    EXPECT_EQ(empty.error.code, AdErrorCode::InvalidRequest);
}

TEST_F(AdNetworkFixture, FillRateDrawsFromTheSeededRandomSource) {
    settings.fillRate = 0.5f;
    Network();
    // Each run reseeds, makes the same 24 requests and waits for the answers, so equal strings
    // mean the fills depend on the seed alone. The checks for both letters rule out a source that
    // fills everything or nothing, which would also repeat itself.
    auto pattern = [&] {
        engine::Random::Seed(7);
        std::string fills;
        for (int i = 0; i < 24; ++i)
            RewardedAd::Load("my-own-unit", AdRequest{},
                             [&](std::shared_ptr<RewardedAd> ad, const AdError*) { fills += ad ? 'F' : '-'; });
        RunFor(settings.latencySeconds + 0.05f);
        return fills;
    };
    const std::string first = pattern();
    EXPECT_EQ(first, pattern());
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_NE(first.find('-'), std::string::npos);
}

TEST_F(AdNetworkFixture, ShownAdRunsItsEventsClosesItselfAndCannotBeShownAgain) {
    std::shared_ptr<InterstitialAd> ad = LoadNow<InterstitialAd>(kTestInterstitial);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    EXPECT_FALSE(ad->GetResponseInfo().responseId.empty());
    EventLog log;
    log.Attach(*ad);

    ad->Show();
    // The ad is used up by Show itself, before a frame has run and long before it closes.
    EXPECT_FALSE(ad->CanShowAd());
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    // The value is in millionths of the currency unit, so 1000 is 0.001 USD.
    EXPECT_EQ(log.events, (std::vector<std::string>{"opened", "impression", "paid 1000 USD"}));
    EXPECT_EQ(Network().ShowingAd(), ad.get());

    RunFor(settings.showSeconds);
    EXPECT_EQ(log.events.back(), "closed");
    EXPECT_EQ(Network().ShowingAd(), nullptr);

    // Showing a spent ad does not throw; the refusal arrives as a failed event on the same
    // listeners.
    ad->Show();
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_EQ(log.events.back(), "failed: The ad has already been shown.");
}

// Asked to, the network holds game time under a full-screen ad and gives back the scale it found;
// a scale set while the ad was up (a scene that loaded under it) is left as it was set.
TEST_F(AdNetworkFixture, AFullScreenAdHoldsGameTimeWhenAskedAndGivesBackTheScaleItFound) {
    struct Case {
        bool pauseAsked;
        float before;
        std::optional<float> setUnderTheAd;
        float underTheAd;
        float after;
    };
    // In the third row the scale is 0 before the ad and something sets it to 1 while the ad is up.
    // It must stay 1 afterwards: putting back the 0 found at the start would freeze the scene that
    // had just set it.
    for (const Case& c : {Case{true, 1, {}, 0, 1}, Case{true, 0.5f, {}, 0, 0.5f}, Case{true, 0, 1.0f, 1, 1},
                          Case{false, 1, {}, 1, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.pauseAsked << " " << c.before);
        Network().SetAppPauseOnBackground(c.pauseAsked);
        std::shared_ptr<InterstitialAd> ad = LoadNow<InterstitialAd>(kTestInterstitial);
        ASSERT_TRUE(ad);
        // Set after the load, so the row's scale is the one the ad finds when it is shown.
        engine.clock().timeScale = c.before;
        ad->Show();
        if (c.setUnderTheAd) engine.clock().timeScale = *c.setUnderTheAd;
        engine.Frame(engine::Engine::kHeadlessFrameTime);
        EXPECT_EQ(engine.clock().timeScale, c.underTheAd);
        // In the first two rows the scale is 0 here, yet the ad must still close, so its showing
        // time cannot depend on scaled game time. Truncating and adding one frame makes up for a
        // fractional product.
        engine.RunFrames(static_cast<int>(settings.showSeconds * 60) + 1);
        ASSERT_EQ(Network().ShowingAd(), nullptr);
        EXPECT_EQ(engine.clock().timeScale, c.after);
    }
}

TEST_F(AdNetworkFixture, RewardedAdPaysOnlyWhenWatchedToTheEnd) {
    struct Case { bool interactive; float closeAfter; bool paid; };
    // Left alone, the ad runs to its end and pays. With interaction on, closing after 0.5 s
    // forfeits the reward and closing after 2.5 s earns it.
    for (auto [interactive, closeAfter, paid] : {Case{false, 0, true}, {true, 0.5f, false}, {true, 2.5f, true}}) {
        network.reset();
        Network().SetInteractive(interactive);
        std::shared_ptr<RewardedAd> ad = LoadNow<RewardedAd>(kTestRewarded);
        ASSERT_TRUE(ad);
        EventLog log;
        log.Attach(*ad);
        std::vector<Reward> rewards;
        // The reward goes into the event log as well, so its place relative to the close can be
        // checked.
        ad->Show([&](const Reward& reward) {
            rewards.push_back(reward);
            log.events.push_back("rewarded");
        });
        if (interactive) {
            RunFor(closeAfter);
            EXPECT_NE(Network().ShowingAd(), nullptr) << "waits for the close button";
            // No frame runs between this call and the checks, so the closed event has to be raised
            // inside it.
            Network().CloseShowingAd();
        } else {
            RunFor(settings.showSeconds);
        }
        ASSERT_EQ(rewards.size(), paid ? 1u : 0u) << closeAfter;
        EXPECT_EQ(log.events.back(), "closed");
        if (paid) {
            EXPECT_EQ(rewards[0].type, "coins");
            EXPECT_EQ(rewards[0].amount, 10);
            EXPECT_EQ(log.events[log.events.size() - 2], "rewarded") << "the reward comes before the close";
        }
    }
}

TEST_F(AdNetworkFixture, OnlyOneFullScreenAdShowsAndADestroyedOneNever) {
    std::shared_ptr<InterstitialAd> first = LoadNow<InterstitialAd>(kTestInterstitial);
    std::shared_ptr<RewardedInterstitialAd> second =
        LoadNow<RewardedInterstitialAd>("ca-app-pub-3940256099942544/5354046379");
    std::shared_ptr<AppOpenAd> third = LoadNow<AppOpenAd>("ca-app-pub-3940256099942544/9257395921");
    ASSERT_TRUE(first && second && third);
    EventLog secondLog, thirdLog;
    secondLog.Attach(*second);
    thirdLog.Attach(*third);

    // The first ad takes the screen and keeps it, so the second is refused for that reason. The
    // third is destroyed before its Show and must report that instead, although the screen is
    // taken as well.
    first->Show();
    second->Show([](const Reward&) {});
    third->Destroy();
    EXPECT_FALSE(third->CanShowAd());
    third->Show();
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_EQ(secondLog.events, (std::vector<std::string>{"failed: Another ad is already showing."}));
    EXPECT_EQ(thirdLog.events, (std::vector<std::string>{"failed: The ad has been destroyed."}));

    first->Destroy();
    // Checked without running a frame: Destroy must free the screen at once.
    EXPECT_EQ(Network().ShowingAd(), nullptr) << "a destroyed ad leaves the screen";
}

TEST_F(AdNetworkFixture, AppStateFollowsPauseNoticesAndBackgroundBlocksShowing) {
    std::vector<AppState> states;
    Network().appStateNotifier.AppStateChanged.AddListener([&](AppState state) { states.push_back(state); });
    engine.NotifyPause(true);
    // A repeated pause notice is no change of state, so the listener must hear Background once.
    engine.NotifyPause(true);
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_EQ(states, std::vector<AppState>{AppState::Background});
    EXPECT_EQ(AppStateName(states.back()), "Background");

    // Loading still works in the background; only showing is refused.
    std::shared_ptr<InterstitialAd> ad = LoadNow<InterstitialAd>(kTestInterstitial);
    EventLog log;
    log.Attach(*ad);
    ad->Show();
    // The app returns to the foreground before the next frame, yet the Show made while it was
    // paused still fails.
    engine.NotifyPause(false);
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_EQ(log.events, (std::vector<std::string>{"failed: The app is not in the foreground."}));
    EXPECT_EQ(states.back(), AppState::Foreground);
}

TEST_F(AdNetworkFixture, InitialisationReportsAdapterStatesOrNothingWithoutAppId) {
    settings.adapters = {"SimulatedNetwork", "SecondAdapter"};
    std::optional<std::vector<std::string>> ready;
    Network().Initialize([&](const InitializationStatus* status) {
        // Makes the optional non-empty even if no adapter is ready, so the assertion below tells a
        // missing answer from an empty list.
        ready.emplace();
        for (const auto& [name, adapter] : status->adapters)
            if (adapter.state == AdapterState::Ready) ready->push_back(name);
    });
    RunFor(settings.initializationSeconds);
    ASSERT_TRUE(ready);
    // The names come back in alphabetical order, not in the order they were configured.
    EXPECT_EQ(*ready, (std::vector<std::string>{"SecondAdapter", "SimulatedNetwork"}));

    // The network is rebuilt so that it starts with the cleared app id. Initialize must still
    // answer, with a null status, so callers waiting for it are not left hanging.
    network.reset();
    settings.appId.clear();
    engine::LogCapture capture;
    bool answered = false;
    Network().Initialize([&](const InitializationStatus* status) {
        answered = true;
        EXPECT_EQ(status, nullptr);
    });
    RunFor(settings.initializationSeconds);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(capture.ContainsFragment(engine::LogLevel::Warning, "no app id"));
}

TEST_F(AdNetworkFixture, BannerRecordsOneImpressionPerLoadWhileVisible) {
    Network();
    BannerView banner(kTestBanner, AdSize::Banner(), AdPosition::Top);
    std::vector<std::string> events;
    banner.OnBannerAdLoaded.AddListener([&] { events.push_back("loaded"); });
    banner.OnAdImpressionRecorded.AddListener([&] { events.push_back("impression"); });
    banner.OnAdPaid.AddListener([&](const AdValue&) { events.push_back("paid"); });
    // Hidden before the load, so the answer arrives while nobody can see the banner and the
    // impression has to wait for Show.
    banner.Hide();
    banner.LoadAd(AdRequest{});
    RunFor(settings.testLatencySeconds + 0.05f);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"}) << "hidden: no impression yet";
    EXPECT_FALSE(banner.IsVisible());

    // The first Show raises the impression and payment. Hiding and showing the same loaded ad
    // again must not count it twice.
    banner.Show();
    banner.Hide();
    banner.Show();
    EXPECT_TRUE(banner.IsVisible());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "impression", "paid"}));
    EXPECT_EQ(Network().Banners(), std::vector<BannerView*>{&banner});

    // Destroyed with a load still pending: the wait runs past the time of the answer to prove that
    // it no longer reaches the listeners.
    banner.LoadAd(AdRequest{});
    banner.Destroy();
    RunFor(settings.testLatencySeconds + 0.05f);
    EXPECT_EQ(events.size(), 3u) << "a destroyed banner hears nothing more";
    EXPECT_TRUE(Network().Banners().empty());
}

TEST_F(AdNetworkFixture, BannerLoadFailureIsReported) {
    Network();
    auto banner = std::make_unique<BannerView>("my-own-unit", AdSize::MediumRectangle(), AdPosition::BottomLeft);
    std::optional<AdError> failure;
    banner->OnBannerAdLoadFailed.AddListener([&](const AdError& error) { failure = error; });
    banner->LoadAd(AdRequest{});
    RunFor(settings.latencySeconds + 0.05f);
    ASSERT_TRUE(failure);
    // An ordinary unit at a fill rate of zero fails with the default error, since this test sets
    // no code or message.
    EXPECT_EQ(failure->ToString(), "Code: 3, Message: No fill.");
    EXPECT_FALSE(banner->IsLoaded());
}

}  // namespace
}  // namespace sdk
