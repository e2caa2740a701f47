// The ads a player meets in the street with the shipped configuration: the world stands still
// under a full-screen ad, the reward offer keeps clear of the other screens, and over half an
// hour of play the ads come no closer together than the configuration promises.
#include "tests/game/ads/ShippedAdsFixture.h"

#include "engine/audio/Audio.h"
#include "game/core/PrefKeys.h"
#include "game/progression/DayTimerManager.h"
#include "sdk/ads/BannerView.h"

#include <algorithm>

#include <vector>

using namespace engine;

namespace game::test {
namespace {

constexpr int kOfferSeconds = 180;  // the shipped "RewardAdAfterSeconds"

// Writes down the moment the offer comes up, whatever the test is busy with then.
class OfferWatch final : public Component {
public:
    Ref<SceneObject> offer;
    std::vector<double> shownAt;
    void Update() override {
        const bool shown = offer && offer->activeSelf();
        if (shown && !wasShown) shownAt.push_back(Time::unscaledTimeAsDouble());
        wasShown = shown;
    }

private:
    bool wasShown = false;
};

class StreetAdsTest : public ShippedAdsFixture {
protected:
    bool OfferShown() { return Find("AdsCanvas/RewardOffer")->activeSelf(); }
    // Plays on until the offer comes up; false when it has not within `seconds` of game time.
    bool PlayUntilTheOffer(int seconds = kOfferSeconds + 1) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (OfferShown()) return true;
            Frames(1);
        }
        return OfferShown();
    }
    bool BannerUp() const {
        return std::any_of(ads->Banners().begin(), ads->Banners().end(),
                           [](const sdk::BannerView* banner) { return banner->IsVisible(); });
    }
    int Opened(const char* format) {
        const std::string line = fmt::format("{} ad full screen content opened.", format);
        int count = 0;
        for (const LogLine& logged : capture.Lines()) count += logged.text == line;
        return count;
    }
};

// The menu's top banner would stand over the objective panel in play; the menu brings it back.
TEST_F(StreetAdsTest, TheMenusBannerStaysOffThePlayScreens) {
    OpenWithAds("MainMenu");
    for (const char* play : {"Trash", "Weed"}) {
        engine.scenes().LoadScene("MainMenu");
        Frames(30);
        ASSERT_TRUE(BannerUp()) << play;
        engine.scenes().LoadScene(play);
        Frames(30);
        EXPECT_FALSE(BannerUp()) << play;
    }
}

TEST_F(StreetAdsTest, TheDayClockAndTheSoundStandStillWhileAFullScreenAdIsUp) {
    OpenWithAds("Trash");
    ASSERT_TRUE(Tap("HUD/StartBanner/Start"));  // the day clock runs from here
    DayTimerManager& clock = *engine.scenes().FindObjectOfType<DayTimerManager>();
    ASSERT_TRUE(PlayUntilTheOffer());
    const int coins = store->GetInt(keys::CurrentCoins);
    ASSERT_TRUE(Tap("AdsCanvas/RewardOffer/WatchButton"));
    ASSERT_EQ(Showing(), "Rewarded");

    const float underTheAd = clock.ElapsedTime();
    Frames(60);  // a second into the ad
    EXPECT_EQ(clock.ElapsedTime(), underTheAd);
    EXPECT_EQ(engine.clock().timeScale, 0);
    EXPECT_TRUE(Audio::listenerPaused());

    Frames(90);  // watched to the end and closed
    ASSERT_EQ(Showing(), "");
    Frames(60);
    EXPECT_GT(clock.ElapsedTime(), underTheAd + 0.9f);
    EXPECT_EQ(engine.clock().timeScale, 1);
    EXPECT_FALSE(Audio::listenerPaused());
    EXPECT_TRUE(Find("Screens/Play")->activeSelf()) << "back in play, not on the pause screen";
    EXPECT_EQ(store->GetInt(keys::CurrentCoins), coins + 50);
}

TEST_F(StreetAdsTest, TheOfferNeverStandsOverThePauseScreenOrTheTrunk) {
    struct Case {
        const char* screen;
        const char* open;
    };
    for (const Case& c : {Case{"Screens/Pause", "Screens/PauseButton"}, Case{"HUD/TrunkPanelParent", "HUD/TrunkButton"}}) {
        SCOPED_TRACE(c.screen);
        OpenWithAds("Trash");
        ASSERT_TRUE(PlayUntilTheOffer());
        ASSERT_TRUE(Tap(c.open));
        ASSERT_TRUE(Find(c.screen)->activeSelf());
        EXPECT_FALSE(OfferShown());
        // The next check comes while the screen is still up: the offer stays away.
        EXPECT_FALSE(PlayUntilTheOffer());
    }
}

// Half an hour in the fullest street (twelve pieces, one picked every two minutes), declining
// every offer as a player who does not want one would.
TEST_F(StreetAdsTest, HalfAnHourOfPlayKeepsTheAdsApart) {
    OpenWithAds("Trash");
    store->SetInt(keys::SelectedLevel, 4);  // past the first start's defaults
    engine.scenes().LoadScene("Trash");
    Frames(60);
    OfferWatch& watch = Find("AdsCanvas")->AddComponent<OfferWatch>();
    watch.offer = Find("AdsCanvas/RewardOffer");
    BagsToTheMainPanel();
    const double start = engine.clock().unscaledTime;
    double nextPickup = start + 120;
    while (engine.clock().unscaledTime - start < 30 * 60) {
        if (OfferShown()) {
            ASSERT_TRUE(Tap("AdsCanvas/RewardOffer/NoThanksButton"));
        }
        if (engine.clock().unscaledTime >= nextPickup && Spawner().ActiveTrashCount() > 0) {
            PickOnePiece();
            nextPickup += 120;
        }
        Frames(1);
    }
    EXPECT_EQ(Spawner().ActiveTrashCount(), 0);
    const std::vector<double>& offers = watch.shownAt;
    ASSERT_GE(offers.size(), 8u);  // it does come back
    for (std::size_t i = 1; i < offers.size(); ++i)
        EXPECT_GE(offers[i] - offers[i - 1], kOfferSeconds - 0.1) << "offer " << i;
    EXPECT_EQ(Opened("Interstitial"), 1) << "one pickup interstitial for the level, none for declining";
    EXPECT_EQ(Opened("Rewarded"), 0);
}

}  // namespace
}  // namespace game::test
