/*
 * Takes the reward offer through its life: it appears when an ad is available, then the player
 * watches, closes early or declines, and the wallet shows what was paid. A tap on the watch button
 * sets the reward state in Game_Controller, and the reward handler pays according to that state.
 * The wallet is compared with its value before the ad, so the tests do not depend on the starting
 * balance.
 */
#include "game/ads/RewardAdPanel.h"

#include "tests/game/ads/AdsFixture.h"

#include "game/core/Game_Controller.h"
#include "sdk/ads/FullScreenAd.h"

namespace game::test {
namespace {

class RewardOffer : public AdsFixture {
protected:
    // The street's offer panel, added once the ad layer is up.
    void AddPanel() {
        engine::Scene& scene = engine.scenes().ActiveScene();
        engine::SceneObject& host = scene.CreateObject("AdsCanvas");
        engine::SceneObject& panel = scene.CreateObject("RewardOffer", &host.transform());
        panel.SetActive(false);
        // The component sits on the host and not on the panel it shows and hides. An inactive
        // panel would otherwise stop the very updates that have to bring it back.
        offer = host.AddComponent<RewardAdPanel>();
        offer->rewardAdPanel = panel;
        offer->rewardButton = scene.CreateObject("Watch", &panel.transform()).AddComponent<engine::Button>();
        offer->noThanksButton = scene.CreateObject("NoThanks", &panel.transform()).AddComponent<engine::Button>();
    }
    bool PanelShown() const { return offer->rewardAdPanel->activeSelf(); }
    static engine::Json EveryFrame() {
        engine::Json config = OpenConfig();
        // Zero removes the pause between offers, so the panel follows the availability of an ad
        // from frame to frame and the tests need not play through the real interval.
        config["RewardAdAfterSeconds"] = 0;
        return config;
    }
    engine::Ref<RewardAdPanel> offer;
};

TEST_F(RewardOffer, WithNoPauseTheOfferFollowsAvailabilityEveryFrame) {
    StartWith(EveryFrame());
    AddPanel();
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "showing reward ad panel"));
    EXPECT_EQ(offer->rewardButton->onClick.ListenerCount(), 1) << "one listener however often it is checked";

    offer->rewardButton->onClick.Invoke();  // the ad in use, the next one still loading
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_FALSE(PanelShown());
}

TEST_F(RewardOffer, EachWatchedAdPaysFiftyCoinsOnce) {
    StartWith(EveryFrame());
    AddPanel();
    const int before = wallet->currentCoins();
    // The second pass expects 100 coins more than at the start. A listener left over from the
    // first offer or a reward paid twice would make the sum too high.
    for (int watched = 1; watched <= 2; ++watched) {
        SCOPED_TRACE(watched);
        ASSERT_TRUE(RunUntil([this] { return PanelShown(); }));
        offer->rewardButton->onClick.Invoke();
        EXPECT_EQ(Game_Controller::Instance().rewardedState, "SecondsReward");
        RunSeconds(3);  // watched to the end, closed by itself, the next one loaded
        EXPECT_EQ(wallet->currentCoins(), before + 50 * watched);
    }
}

TEST_F(RewardOffer, ClosingBeforeTheEndPaysNothing) {
    StartWith(EveryFrame());
    AddPanel();
    // An ad that closes by itself has been watched to the end and pays. Here the close comes after
    // one second, and the three seconds that follow leave time for a wrongly granted reward to
    // arrive.
    ads->SetInteractive(true);  // as in a window: the player closes the card
    ASSERT_TRUE(RunUntil([this] { return PanelShown(); }));
    const int before = wallet->currentCoins();
    offer->rewardButton->onClick.Invoke();
    RunSeconds(1);
    ASSERT_NE(ads->ShowingAd(), nullptr);
    ads->CloseShowingAd();
    RunSeconds(3);
    EXPECT_EQ(wallet->currentCoins(), before);
}

TEST_F(RewardOffer, NoThanksHidesTheOfferAndAsksForItsInterstitial) {
    engine::Json config = EveryFrame();
    config["NoThanks"] = true;  // the shipped configuration leaves declining alone
    StartWith(config);
    AddPanel();
    ASSERT_TRUE(RunUntil([this] { return PanelShown(); }));
    offer->NoThanksButton();
    EXPECT_FALSE(PanelShown());
    // The ad comes up on a game frame, so one has to pass between declining and looking for it.
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    ASSERT_NE(ads->ShowingAd(), nullptr);
    EXPECT_EQ(ads->ShowingAd()->formatName(), "Interstitial");
}

TEST_F(AdsFixture, ARewardForNoKnownStatePaysNothing) {
    StartWith(OpenConfig());
    const int before = wallet->currentCoins();
    Game_Controller::Instance().rewardedState = "Elsewhere";
    Game_Controller::Instance().rewardHandler->GiveReward();
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "No valid reward state selected."));
    Game_Controller::Instance().rewardedState = "HomeScreenReward";
    Game_Controller::Instance().rewardHandler->GiveReward();
    // The sum covers both calls: 50 more means that the unknown state paid nothing, while 100 more
    // would mean that it paid as well.
    EXPECT_EQ(wallet->currentCoins(), before + 50);
}

}  // namespace
}  // namespace game::test
