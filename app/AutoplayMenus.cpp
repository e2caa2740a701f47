#include "app/AutoplayMenus.h"

#include "app/BotPaths.h"
#include "engine/data/PrefStore.h"
#include "game/ads/AdManager.h"
#include "game/ads/GoogleAdMobManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/core/PrefKeys.h"
#include "game/progression/LevelManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace app {
namespace {

constexpr int kFramesAfterTap = 20;  // a panel's switch, a button's click sound
constexpr int kPatienceFrames = 150;  // the greetings come after half a second, the intro lasts 2.5 s
constexpr int kFramesAfterAd = 60;
constexpr double kAdsPatienceSeconds = 10;  // the configuration's deadline is 5 s

// The switches have settled, and when they let interstitials show, one is loaded.
bool AdsAreUp() {
    if (!game::RemoteConfigManager::Settled()) return false;
    const game::RemoteSwitches& switches = game::RemoteConfigManager::Switches();
    if (!switches.isAdsEnable || !switches.isAdmobEnable || !switches.interstitialCheck) return true;
    const game::AdManager* ads = game::AdManager::instance();
    return ads && ads->Google_Ads_Manager && ads->Google_Ads_Manager->InterstitialAd() != nullptr;
}

}  // namespace

AutoplayMenus::AutoplayMenus(engine::Engine& owner, AutoplayBot& streetBot, Mode mode)
    : engine(owner), street(streetBot), hands(streetBot.Hands()) {
    WaitForScene(paths::kSplashScene, "consent: on to the splash");
    WaitForScene(paths::kMainMenuScene, "splash: the main menu is up");
    TapIfShown(paths::kGreetingsOk, "greetings: closed the welcome", "greetings: not shown (seen before)");
    TapIfShown(paths::kSkipIntro, "main menu: skipped the intro", "main menu: the intro was over");
    // A person reads the menu for a few seconds, by which time the remote switches have come and
    // the first interstitial has loaded; headless the bot would be through the menus before.
    steps.push_back({"main menu: the ads are up", [] { return AdsAreUp(); }, 0, "main menu: the ads did not come up",
                     kAdsPatienceSeconds});
    if (mode == Mode::Shop) IntoTheShop();
    else IntoTheStreet();
    WaitForScene(paths::kMainMenuScene, "back in the main menu");
    TapIfShown(paths::kSkipIntro, "main menu: skipped the intro", "main menu: the intro was over");
    TapWhenShown(paths::kExit, "main menu: tapped Exit");
    TapWhenShown(paths::kExitYes, "exit screen: left the game");
}

void AutoplayMenus::IntoTheStreet() {
    TapWhenShown(paths::kPlay, "main menu: tapped Play");
    TapWhenShown(paths::kTrashMode, "mode selection: chose the trash mode");
    TapWhenShown(paths::kModeContinue, "mode selection: continued");
    steps.push_back({"level selection: chose the newest open level", [this] { return hands.Tap(NewestOpenLevel()); }});
    TapWhenShown(paths::kLevelContinue, "level selection: started");
    WaitForScene(paths::kStreetScene, "the street is up");
    LetTheStreetBotPlay("street: played the asked levels");
    HomeAndOut("street");
}

// The mode screen keeps the shop's continue disabled and points at the main menu's Shop run.
void AutoplayMenus::IntoTheShop() {
    TapWhenShown(paths::kShopRun, "main menu: tapped Shop run");
    WaitForScene(paths::kSquareScene, "the shop square is up");
    LetTheStreetBotPlay("shop: played the session");
    HomeAndOut("shop");
}

void AutoplayMenus::LetTheStreetBotPlay(std::string line) {
    steps.push_back({std::move(line), [this] {
                         street.FeedInput();
                         return street.Finished();
                     }});
}

// Home is on the pause screen, in the street and in the square alike.
void AutoplayMenus::HomeAndOut(const std::string& where) {
    TapIfShown(paths::kPauseButton, where + ": paused", where + ": no pause button, Home is on the screen");
    TapWhenShown(paths::kPauseHome, where + ": went home");
}

void AutoplayMenus::WaitForScene(std::string_view scene, std::string line) {
    steps.push_back({std::move(line), [this, scene] { return engine.scenes().ActiveSceneName() == scene; }});
}

void AutoplayMenus::TapWhenShown(std::string_view path, std::string line) {
    steps.push_back({std::move(line), [this, path] { return hands.Tap(path); }});
}

void AutoplayMenus::TapIfShown(std::string_view path, std::string line, std::string missedLine) {
    steps.push_back({std::move(line), [this, path] { return hands.Tap(path); }, kPatienceFrames, std::move(missedLine)});
}

void AutoplayMenus::FeedInput() {
    if (hands.LiftsTheFinger() || hands.WaitsOn() || Finished()) return;
    // No pause after these: the consent form's answer loads the splash, which stays a frame only.
    if (hands.TapFirst(paths::kOverlayAnswers)) return;
    // A person waits an ad out, then takes a moment to see where they are again.
    if (AutoplayBot::AdCoversTheScreen()) {
        adWasUp = true;
        return;
    }
    if (adWasUp) {
        adWasUp = false;
        hands.Wait(kFramesAfterAd);
        return;
    }
    Step& step = steps[next];
    if (framesOnStep++ == 0) stepStarted = std::chrono::steady_clock::now();
    const bool done = step.attempt();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStarted).count();
    const bool missed = !done && ((step.patienceFrames > 0 && framesOnStep >= step.patienceFrames) ||
                                  (step.patienceSeconds > 0 && seconds >= step.patienceSeconds));
    if (!done && !missed) return;
    BotSays(done ? step.line : step.missedLine);
    ++next;
    framesOnStep = 0;
    if (done && hands.Tapped()) hands.Wait(kFramesAfterTap);
}

// The level list opens entries in order; the newest open one is where the street goes on.
std::string AutoplayMenus::NewestOpenLevel() {
    auto* levels = hands.FindOfType<game::LevelManager>();
    const int entries = levels ? static_cast<int>(levels->ref_Total_Levels.size()) : 1;
    const int open = std::clamp(engine::PrefStore::Current().GetInt(game::keys::LevelsUnlocked, 0), 0, entries - 1);
    return fmt::format(paths::kLevelEntry, open);
}

}  // namespace app
