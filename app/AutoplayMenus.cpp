#include "app/AutoplayMenus.h"

#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRaycast.h"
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

AutoplayMenus::AutoplayMenus(engine::Engine& owner, AutoplayBot& streetBot, Mode mode) : engine(owner), street(streetBot) {
    WaitForScene("Splash", "consent: on to the splash");
    WaitForScene("MainMenu", "splash: the main menu is up");
    TapIfShown("Menu/Greetings/Box/Ok", "greetings: closed the welcome", "greetings: not shown (seen before)");
    TapIfShown("Menu/Skip", "main menu: skipped the intro", "main menu: the intro was over");
    // A person reads the menu for a few seconds, by which time the remote switches have come and
    // the first interstitial has loaded; headless the bot would be through the menus before.
    steps.push_back({"main menu: the ads are up", [] { return AdsAreUp(); }, 0, "main menu: the ads did not come up",
                     kAdsPatienceSeconds});
    if (mode == Mode::Shop) IntoTheShop();
    else IntoTheStreet();
    WaitForScene("MainMenu", "back in the main menu");
    TapIfShown("Menu/Skip", "main menu: skipped the intro", "main menu: the intro was over");
    TapWhenShown("Menu/MainMenu/Exit", "main menu: tapped Exit");
    TapWhenShown("Menu/Exit/Box/Yes", "exit screen: left the game");
}

void AutoplayMenus::IntoTheStreet() {
    TapWhenShown("Menu/MainMenu/Play", "main menu: tapped Play");
    TapWhenShown("Menu/ModeSelection/Trash", "mode selection: chose the trash mode");
    TapWhenShown("Menu/ModeSelection/Continue", "mode selection: continued");
    steps.push_back({"level selection: chose the newest open level", [this] { return Tap(NewestOpenLevel()); }});
    TapWhenShown("Menu/LevelSelection/Continue", "level selection: started");
    WaitForScene("Trash", "the street is up");
    LetTheStreetBotPlay("street: played the asked levels");
    HomeAndOut("street");
}

// The mode screen keeps the shop's continue disabled and points at the main menu's Shop run.
void AutoplayMenus::IntoTheShop() {
    TapWhenShown("Menu/MainMenu/ShopRun", "main menu: tapped Shop run");
    WaitForScene("Weed", "the shop square is up");
    LetTheStreetBotPlay("shop: played the session");
    HomeAndOut("shop");
}

void AutoplayMenus::LetTheStreetBotPlay(std::string line) {
    steps.push_back({std::move(line), [this] {
                         street.FeedInput();
                         return street.Finished();
                     }});
}

// Home may sit on the pause screen, as in the street, or on the HUD itself.
void AutoplayMenus::HomeAndOut(const std::string& where) {
    steps.push_back({where + ": paused", [this] { return TapLabelled("Pause"); }, kPatienceFrames,
                     where + ": no pause button, Home is on the screen"});
    steps.push_back({where + ": went home", [this] { return TapLabelled("Home"); }});
}

void AutoplayMenus::WaitForScene(const std::string& scene, std::string line) {
    steps.push_back({std::move(line), [this, scene] { return engine.scenes().ActiveSceneName() == scene; }});
}

void AutoplayMenus::TapWhenShown(const std::string& path, std::string line) {
    steps.push_back({std::move(line), [this, path] { return Tap(path); }});
}

void AutoplayMenus::TapIfShown(const std::string& path, std::string line, std::string missedLine) {
    steps.push_back({std::move(line), [this, path] { return Tap(path); }, kPatienceFrames, std::move(missedLine)});
}

void AutoplayMenus::FeedInput() {
    if (pendingTouchUp) {
        engine::InputFeed::TouchUp(0, *pendingTouchUp);
        pendingTouchUp.reset();
        return;
    }
    if (waitFrames > 0) {
        --waitFrames;
        return;
    }
    if (Finished()) return;
    // No pause after these: the consent form's answer loads the splash, which stays a frame only.
    for (const char* answer : AutoplayBot::kOverlayAnswers)
        if (Tap(answer)) return;
    // A person waits an ad out, then takes a moment to see where they are again.
    if (AutoplayBot::AdCoversTheScreen()) {
        adWasUp = true;
        return;
    }
    if (adWasUp) {
        adWasUp = false;
        waitFrames = kFramesAfterAd;
        return;
    }
    Step& step = steps[next];
    if (framesOnStep++ == 0) stepStarted = std::chrono::steady_clock::now();
    const bool done = step.attempt();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStarted).count();
    const bool missed = !done && ((step.patienceFrames > 0 && framesOnStep >= step.patienceFrames) ||
                                  (step.patienceSeconds > 0 && seconds >= step.patienceSeconds));
    if (!done && !missed) return;
    fmt::print("[bot] {}\n", done ? step.line : step.missedLine);
    ++next;
    framesOnStep = 0;
    if (done && pendingTouchUp) waitFrames = kFramesAfterTap;
}

bool AutoplayMenus::Tap(const std::string& path) {
    engine::SceneObject* target = engine.scenes().Find(path);
    auto* handler = target ? target->GetComponent<engine::PointerHandler>() : nullptr;
    return handler && Tap(*handler);
}

bool AutoplayMenus::Tap(engine::PointerHandler& handler) {
    engine::Vector2 at;
    if (!engine::IsTapReachable(handler) || !engine::TapPoint(handler, at)) return false;
    engine::InputFeed::TouchDown(0, at);
    pendingTouchUp = at;
    return true;
}

bool AutoplayMenus::TapLabelled(const std::string& words) {
    for (engine::Button* button : engine.scenes().FindObjectsOfType<engine::Button>()) {
        const auto* label = button->object().GetComponentInChildren<engine::TextLabel>();
        if (label && label->text == words && Tap(*button)) return true;
    }
    return false;
}

// The level list opens entries in order; the newest open one is where the street goes on.
std::string AutoplayMenus::NewestOpenLevel() const {
    auto* levels = engine.scenes().FindObjectOfType<game::LevelManager>();
    const int entries = levels ? static_cast<int>(levels->ref_Total_Levels.size()) : 1;
    const int open = std::clamp(engine::PrefStore::Current().GetInt(game::keys::LevelsUnlocked, 0), 0, entries - 1);
    return fmt::format("Menu/LevelSelection/Levels/Level{}", open);
}

}  // namespace app
