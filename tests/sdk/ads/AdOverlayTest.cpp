/*
 * Drives the ad overlay the way a player meets it: an ad is loaded and shown, engine frames pass,
 * and objects are tapped by their scene path while the ad's own callbacks are recorded. The
 * fixture gives its tests a network and an installed overlay, and they follow the order load,
 * show, run frames, tap. The overlay is reached only through the persistent scene, so the object
 * paths and label texts used here are part of what is tested. The look test builds its own engine
 * twice, because it compares overlays made with and without the game's assets.
 */
#include "sdk/ads/AdOverlay.h"

#include "engine/app/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/SdkTypes.h"
#include "sdk/consent/ConsentFormOverlay.h"
#include "sdk/consent/ConsentInformation.h"
#include "tests/sdk/OverlayTapping.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {
namespace {

class AdOverlayFixture : public ::testing::Test {
protected:
    // The settings are filled in before the network is built from them. Install takes neither
    // engine nor network, so it comes last, when both exist.
    AdOverlayFixture() {
        settings.appId = "app-under-test";
        network = std::make_unique<AdNetwork>(engine, settings);
        AdOverlay::Install();
    }

    template <typename Ad>
    std::shared_ptr<Ad> Load(const char* unitId) {
        std::shared_ptr<Ad> loaded;
        Ad::Load(unitId, AdRequest{}, [&](std::shared_ptr<Ad> ad, const AdError*) { loaded = std::move(ad); });
        // The callback writes to a local by reference, so it has to arrive within these 40 frames.
        // A failed or late load leaves the result null, which is why callers assert on it.
        engine.RunFrames(40);
        return loaded;
    }
    // Reads the label afresh on each call. Nothing is checked for null on the way, so the card
    // must already exist.
    std::string Title() {
        return engine.scenes().PersistentScene().Find("AdOverlay/AdCard/Card/Creative/Title")->GetComponent<engine::TextLabel>()->text;
    }

    // Declared first and so destroyed last: the tapping helper and the network are both built on
    // this engine.
    engine::Engine engine;
    test::OverlayTapping tapping{engine};
    AdNetworkSettings settings;
    std::unique_ptr<AdNetwork> network;
};

TEST_F(AdOverlayFixture, CardStaysUntilClosedAndTheCardTapIsAClick) {
    std::shared_ptr<InterstitialAd> ad = Load<InterstitialAd>("ca-app-pub-3940256099942544/1033173712");
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    ad->OnAdClicked.AddListener([&] { events.push_back("clicked"); });
    ad->OnAdFullScreenContentClosed.AddListener([&] { events.push_back("closed"); });
    EXPECT_EQ(tapping.Visible("AdOverlay/AdCard"), nullptr);

    ad->Show();
    engine.RunFrames(2);
    EXPECT_EQ(tapping.Visible("AdOverlay/AdCard/Card/Close"), nullptr) << "not closable at once";
    engine.RunFrames(3 * 60);  // well past the time a headless ad closes itself
    ASSERT_NE(network->ShowingAd(), nullptr);
    EXPECT_EQ(Title(), "Test Interstitial ad");

    // The creative is tapped before the close button, as closing ends the ad. The exact list below
    // also shows that the click did not close the card and that each event came once.
    ASSERT_TRUE(tapping.Tap("AdOverlay/AdCard/Card/Creative"));
    ASSERT_TRUE(tapping.Tap("AdOverlay/AdCard/Card/Close"));
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "closed"}));
    // Both events were already recorded without a frame in between; the card's disappearance is
    // only looked for after one more frame.
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_EQ(tapping.Visible("AdOverlay/AdCard/Card/Close"), nullptr);
}

TEST_F(AdOverlayFixture, RewardedCardSaysWhenTheRewardIsEarned) {
    std::shared_ptr<RewardedAd> ad = Load<RewardedAd>("ca-app-pub-3940256099942544/5224354917");
    ASSERT_TRUE(ad);
    int rewards = 0;
    ad->Show([&](const Reward&) { ++rewards; });
    engine.RunFrames(2);
    auto detail = [&] {
        return engine.scenes().PersistentScene().Find("AdOverlay/AdCard/Card/Creative/Detail")->GetComponent<engine::TextLabel>()->text;
    };
    EXPECT_EQ(detail(), "Watch to the end to earn the reward, or close it and go without.");
    EXPECT_NE(tapping.Visible("AdOverlay/AdCard/Card/Close"), nullptr) << "leaving early is the player's choice";
    // Runs the whole show time at 60 frames a second, plus two frames of slack for rounding: 2
    // seconds would give 122 frames. The ad is still open afterwards, so the reward comes from
    // watching and not from closing.
    engine.RunFrames(static_cast<int>(settings.showSeconds * 60) + 2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(detail(), "Reward earned. Close the ad to go on.");
}

TEST_F(AdOverlayFixture, VisibleBannersShowAsTappableStripsUnderTheCard) {
    BannerView banner("ca-app-pub-3940256099942544/6300978111", AdSize::Banner(), AdPosition::Top);
    int clicks = 0;
    banner.OnAdClicked.AddListener([&] { ++clicks; });
    banner.LoadAd(AdRequest{});
    engine.RunFrames(40);
    // No call to show the banner is needed: loading it and running 40 frames is enough to make it
    // tappable.
    ASSERT_TRUE(tapping.Tap("AdOverlay/Banner"));
    EXPECT_EQ(clicks, 1);

    banner.Hide();
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_EQ(tapping.Visible("AdOverlay/Banner"), nullptr);
}

// The cards take the game's look when it ships one: its rounded skins and its heading face; a
// kit used without the game's assets draws plain rectangles.
TEST(AdOverlayLook, TheCardsWearTheGamesSkinsWhenItShipsThem) {
    engine::RegisterEngineTypes();
    RegisterSdkTypes();
    for (bool withGameAssets : {true, false}) {
        SCOPED_TRACE(withGameAssets);
        engine::Engine engine;
        // Optional so that the second pass runs with no Resources at all. It is never handed to
        // the overlays, only kept alive while they are installed and inspected.
        std::optional<engine::Resources> resources;
        if (withGameAssets) resources.emplace(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets");
        // Starts after the assets are opened, so the count at the end covers building the network
        // and the overlays, not opening Resources.
        engine::LogCapture capture;
        AdNetworkSettings settings;
        AdNetwork network(engine, settings);
        AdOverlay::Install();
        ConsentInformation consent(engine, {}, std::filesystem::temp_directory_path());
        ConsentFormOverlay::Install();
        engine::Scene& overlays = engine.scenes().PersistentScene();
        for (const char* path : {"AdOverlay/AdCard/Card", "ConsentFormOverlay/ConsentForm/Card"}) {
            const engine::Image& card = *overlays.Find(path)->GetComponent<engine::Image>();
            EXPECT_EQ(card.sprite ? card.sprite->file.filename().string() : "", withGameAssets ? "Panel.png" : "") << path;
            // Compares two booleans, so it checks both ways: sliced with the assets, and anything
            // but sliced without them.
            EXPECT_EQ(card.imageType == engine::Image::Type::Sliced, withGameAssets) << path;
        }
        const engine::SceneObject& consentButton = *overlays.Find("ConsentFormOverlay/ConsentForm/Card/Consent");
        EXPECT_EQ(static_cast<bool>(consentButton.GetComponent<engine::Image>()->sprite), withGameAssets);
        EXPECT_EQ(consentButton.transform().Find("Caption")->object().GetComponent<engine::TextLabel>()->font,
                  withGameAssets ? engine::TextFont::Display : engine::TextFont::Body);
        // Holds in both passes: falling back to plain rectangles must not log a warning either.
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0);
    }
}

}  // namespace
}  // namespace sdk
