// Every ad placement of the shipped game, asked for the way a player asks: the control pressed in
// the shipped scene, the shipped remote configuration deciding, the simulated network showing.
#include "tests/game/ads/ShippedAdsFixture.h"

#include "engine/ui/Button.h"
#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/ads/ScriptsCalling.h"
#include "game/ads/ShowAds.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/trash/TrashPickup.h"
#include "sdk/ads/BannerView.h"

#include <algorithm>
#include <functional>
#include <string>

using namespace engine;

namespace game::test {
namespace {

using Placement = AppLovinAndAdmobManager::InterstitialAdPlacement;

// Compared with whole log lines for equality, so these must match the logged text to the last full
// stop.
constexpr const char* kInterstitialOpened = "Interstitial ad full screen content opened.";
constexpr const char* kRewardedOpened = "Rewarded ad full screen content opened.";

// Declared ahead because the two types need each other: a row's function takes the fixture, and
// the fixture's base takes the row type.
class AdPlacements;

struct PlacementRow {
    const char* name;  // the placement, and how a player reaches it
    const char* scene;
    std::function<void(AdPlacements&)> press;
    const char* expectedLine;     // the network's line for the full-screen ad shown, or nullptr for none
    const char* bannerLine = nullptr;  // a banner's line, for a placement that shows one
};

// GoogleTest finds this by argument-dependent lookup and prints the placement's name for a row
// instead of its raw bytes.
void PrintTo(const PlacementRow& row, std::ostream* out) { *out << row.name; }

// The helpers are public, and Frames is made so, because the rows' lambdas are not members of the
// fixture and could not call protected ones.
class AdPlacements : public ShippedAdsFixture, public ::testing::WithParamInterface<PlacementRow> {
public:
    using ShippedAdsFixture::Frames;
    // A failed ASSERT returns from this helper only. The test is marked as failed, but the row's
    // later taps still run.
    void TapOrFail(std::string_view path) { ASSERT_TRUE(Tap(path)) << path; }

    // The bags go to the main panel first, then pieces are picked until the spawner counts none
    // active; each PickOnePiece has to bring that count down for the loop to end.
    void PickEveryPiece() {
        BagsToTheMainPanel();
        while (Spawner().ActiveTrashCount() > 0) PickOnePiece();
    }
    // Plays a level through in order: pick up everything, stand at the dump zone, empty the bags,
    // then take the cash and wait for the reload.
    void FinishTheLevel() {
        PickEveryPiece();
        Transform& body = Find("FirstPersonController")->transform();
        body.SetPosition(Find("DumpSite/DumpZone")->transform().position() - Vector3(0, 1, 0));
        Frames(60);
        // Stops early once nothing is left in hand. The result of the tap is ignored, so a slot
        // without a bag is passed over.
        for (int slot = 0; slot < 3 && Spawner().binInHandPos->childCount() > 0; ++slot) {
            Tap(fmt::format("HUD/MainPanel/MainSlot{}/BagView(Clone)", slot));
            // Waits for one bag to finish before the next is tapped; the limit of 1200 frames
            // keeps a dump that never ends from hanging the test.
            for (int frame = 0; frame < 1200 && Game_Controller::Instance().trashPickup->IsDumping(); ++frame) Frames(1);
            Frames(10);
        }
        Frames(240);
        // AimAt stands the player 1.6 units south of the bundle and turns the camera to it before
        // the pick button is tapped.
        AimAt(Find("DumpSite/CashMachine/CashBundle")->transform().position());
        TapOrFail("HUD/PickButton");
        Frames(240);  // 2 s, then the fade and the reload
    }
    // The menu's Play button wired to an ad adapter instead, as a screen of adapter buttons is.
    template <typename Adapter>
    void PressAdapterButton(void (Adapter::*call)()) {
        // The adapter type is deduced from the method pointer: &ShowAds::ShowIntertital adds a
        // ShowAds. It sits on the Menu object, and the listener holds a reference to it.
        Adapter& adapter = Find("Menu")->AddComponent<Adapter>();
        Button& button = *Find("Menu/MainMenu/Play")->GetComponent<Button>();
        // Drops the calls bound in the scene data, so that the tap does not also start the menu's
        // usual Play step.
        button.onClick.BoundCalls().clear();
        button.onClick.AddListener([&adapter, call] { (adapter.*call)(); });
        TapOrFail("Menu/MainMenu/Play");
    }
    // The main menu again, as after a round of play: the ad layer is up by now.
    void ReturnToTheMenu() {
        engine.scenes().LoadScene("MainMenu");
        Frames(30);
    }
    void ReloadOnLevel(int level) {
        // Levels count from 0, so 1 is the second. The choice is stored before the load so that
        // the new scene finds it.
        store->SetInt(keys::SelectedLevel, level);
        engine.scenes().LoadScene("Trash");
        Frames(60);
    }
    // Skips the controls and asks the manager itself, which must already exist, as the pointer is
    // not checked.
    void AskDirectly(Placement placement) { AppLovinAndAdmobManager::instance()->ShowInterstitial(placement); }
};

TEST_P(AdPlacements, ThePlacementsControlShowsWhatTheShippedConfigurationSays) {
    const PlacementRow& row = GetParam();
    // Set before the scene opens, so that the menu already finds it when it starts.
    store->SetInt(keys::FirstTime, 1);  // the welcome was seen
    OpenWithAds(row.scene);
    // Wrapped in string_view to compare the text; == on two const char* would compare addresses.
    if (std::string_view(row.scene) == "MainMenu") Frames(160);  // the intro title card
    // Marks where the log stands before the press, so ads shown while the scene opened are not
    // counted.
    const std::size_t before = capture.Lines().size();
    row.press(*this);
    Frames(30);
    int interstitials = 0, rewarded = 0;
    for (std::size_t i = before; i < capture.Lines().size(); ++i) {
        // A comparison adds 0 or 1, so this counts matching lines.
        interstitials += capture.Lines()[i].text == kInterstitialOpened;
        rewarded += capture.Lines()[i].text == kRewardedOpened;
    }
    // std::string cannot be built from nullptr. The empty string equals neither line, so a row
    // without a full-screen ad expects 0 of both.
    const std::string expected = row.expectedLine ? row.expectedLine : "";
    // The counts are exact: a second ad, or one of the other kind, fails the row as surely as a
    // missing one.
    EXPECT_EQ(interstitials, expected == kInterstitialOpened ? 1 : 0);
    EXPECT_EQ(rewarded, expected == kRewardedOpened ? 1 : 0);
    // The log line alone is not enough: some banner must also still be visible at the end.
    if (row.bannerLine) {
        bool logged = false;
        for (std::size_t i = before; i < capture.Lines().size(); ++i) logged |= capture.Lines()[i].text == row.bannerLine;
        EXPECT_TRUE(logged) << row.bannerLine;
        EXPECT_TRUE(std::any_of(ads->Banners().begin(), ads->Banners().end(),
                                [](const sdk::BannerView* banner) { return banner->IsVisible(); }));
    }
}

const PlacementRow kRows[] = {
    {"Setting_SettingsButton", "MainMenu", [](AdPlacements& t) { t.TapOrFail("Menu/MainMenu/Settings"); },
     kInterstitialOpened},
    {"Setting_ExitScreen", "MainMenu", [](AdPlacements& t) { t.TapOrFail("Menu/MainMenu/Exit"); }, kInterstitialOpened},
    {"Setting_ContinuingIntoPlay", "MainMenu",
     [](AdPlacements& t) {
         // Four taps lead into play, and together they may open just one interstitial, since the
         // count covers the whole press.
         t.TapOrFail("Menu/MainMenu/Play");
         t.TapOrFail("Menu/ModeSelection/Trash");
         t.TapOrFail("Menu/ModeSelection/Continue");
         t.TapOrFail("Menu/LevelSelection/Continue");
     },
     kInterstitialOpened},
    {"Setting_ShopRun", "MainMenu", [](AdPlacements& t) { t.TapOrFail("Menu/MainMenu/ShopRun"); }, kInterstitialOpened},
    {"HomeScreenCashReward_MenuRewardButton", "MainMenu",
     [](AdPlacements& t) {
         t.TapOrFail("Menu/MainMenu/Shop");  // and back: the menu looks for a loaded rewarded ad
         t.TapOrFail("Menu/Shop/Box/Back");
         t.TapOrFail("Menu/MainMenu/RewardButton");
     },
     kRewardedOpened},
    {"CarUnlock_WatchAd", "MainMenu",
     [](AdPlacements& t) {
         t.TapOrFail("Menu/MainMenu/Shop");
         t.TapOrFail("Menu/Shop/Box/Items/Item1");
         t.TapOrFail("Menu/Shop/Box/Ad");
     },
     kRewardedOpened},
    {"HandUnlock_WatchAd", "MainMenu",
     [](AdPlacements& t) {
         t.TapOrFail("Menu/MainMenu/Shop");
         t.TapOrFail("Menu/Shop/Box/Hands");
         t.TapOrFail("Menu/Hands/Box/Items/Item1");
         t.TapOrFail("Menu/Hands/Box/Ad");
     },
     kRewardedOpened},
    {"Banner_BackOnTheHomeScreen", "MainMenu", [](AdPlacements& t) { t.ReturnToTheMenu(); }, nullptr,
     "Showinggggggg Banner View "},
    {"Play_ShowAdsButton", "MainMenu", [](AdPlacements& t) { t.PressAdapterButton(&ShowAds::ShowIntertital); },
     kInterstitialOpened},
    {"Play_ScriptsCallingButton", "MainMenu",
     [](AdPlacements& t) { t.PressAdapterButton(&ScriptsCalling::InterstitialAd); }, kInterstitialOpened},
    {"Home_PauseScreen", "Trash",
     [](AdPlacements& t) {
         t.TapOrFail("Screens/PauseButton");
         t.TapOrFail("Screens/Pause/Box/Home");
     },
     kInterstitialOpened},
    {"TrashCount_SeventhPickup", "Trash",
     [](AdPlacements& t) {
         // Level 0 has five pieces, fewer than the shipped seven per interstitial: the second level has seven.
         t.ReloadOnLevel(1);
         // The seventh and last pickup brings the ad, so the expected count of one holds for the
         // whole round.
         t.PickEveryPiece();
     },
     kInterstitialOpened},
    {"Complete_LevelAdvance", "Trash", [](AdPlacements& t) { t.FinishTheLevel(); }, kInterstitialOpened},
    {"NoThanks_DecliningTheOffer", "Trash",
     [](AdPlacements& t) {
         // 181 * 60 = 10,860 frames, which is 181 s at 60 frames a second. The tap fails the test
         // if the offer is not up by then.
         t.Frames(181 * 60);
         t.TapOrFail("AdsCanvas/RewardOffer/NoThanksButton");
     },
     nullptr},
    {"GamePlayTimeCashReward_TheOffersWatch", "Trash",
     [](AdPlacements& t) {
         // The same wait as for declining, but the other answer: watching must open one rewarded
         // ad, where declining opens none.
         t.Frames(181 * 60);
         t.TapOrFail("AdsCanvas/RewardOffer/WatchButton");
     },
     kRewardedOpened},
    // No control asks for these; the shipped configuration keeps them shut all the same.
    {"CharacterSelection", "MainMenu", [](AdPlacements& t) { t.AskDirectly(Placement::CharacterSelection); }, nullptr},
    {"ModeSelection", "MainMenu", [](AdPlacements& t) { t.AskDirectly(Placement::ModeSelection); }, nullptr},
    {"LevelSelection", "MainMenu", [](AdPlacements& t) { t.AskDirectly(Placement::LevelSelection); }, nullptr},
    {"Pause", "Trash", [](AdPlacements& t) { t.AskDirectly(Placement::Pause); }, nullptr},
    {"Failed", "Trash", [](AdPlacements& t) { t.AskDirectly(Placement::Failed); }, nullptr},
    {"InGameInventory", "Trash", [](AdPlacements& t) { t.AskDirectly(Placement::InGameInventory); }, nullptr},
    {"SplashInterstitial", "MainMenu", [](AdPlacements& t) { t.AskDirectly(Placement::SplashInterstitial); }, nullptr},
};

// Row names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(ShippedGame, AdPlacements, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<PlacementRow>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace game::test
