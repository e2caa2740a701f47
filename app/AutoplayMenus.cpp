#include "app/AutoplayMenus.h"

#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIRaycast.h"
#include "game/core/PrefKeys.h"
#include "game/progression/LevelManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace app {
namespace {

constexpr int kFramesAfterTap = 20;  // a panel's switch, a button's click sound
constexpr int kPatienceFrames = 150;  // the greetings come after half a second, the intro lasts 2.5 s
constexpr int kFramesAfterAd = 60;

}  // namespace

AutoplayMenus::AutoplayMenus(engine::Engine& owner, AutoplayBot& streetBot) : engine(owner), street(streetBot) {
    WaitForScene("Splash", "consent: on to the splash");
    WaitForScene("MainMenu", "splash: the main menu is up");
    TapIfShown("Menu/Greetings/Box/Ok", "greetings: closed the welcome", "greetings: not shown (seen before)");
    TapIfShown("Menu/Skip", "main menu: skipped the intro", "main menu: the intro was over");
    TapWhenShown("Menu/MainMenu/Play", "main menu: tapped Play");
    TapWhenShown("Menu/ModeSelection/Trash", "mode selection: chose the trash mode");
    TapWhenShown("Menu/ModeSelection/Continue", "mode selection: continued");
    steps.push_back({"level selection: chose the newest open level", [this] { return Tap(NewestOpenLevel()); }});
    TapWhenShown("Menu/LevelSelection/Continue", "level selection: started");
    WaitForScene("Trash", "the street is up");
    steps.push_back({"street: played the asked levels", [this] {
                         this->street.FeedInput();
                         return this->street.Finished();
                     }});
    TapWhenShown("Screens/PauseButton", "street: paused");
    TapWhenShown("Screens/Pause/Box/Home", "pause: went home");
    WaitForScene("MainMenu", "back in the main menu");
    TapIfShown("Menu/Skip", "main menu: skipped the intro", "main menu: the intro was over");
    TapWhenShown("Menu/MainMenu/Exit", "main menu: tapped Exit");
    TapWhenShown("Menu/Exit/Box/Yes", "exit screen: left the game");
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
    ++framesOnStep;
    const bool done = step.attempt();
    const bool missed = !done && step.patienceFrames > 0 && framesOnStep >= step.patienceFrames;
    if (!done && !missed) return;
    fmt::print("[bot] {}\n", done ? step.line : step.missedLine);
    ++next;
    framesOnStep = 0;
    if (done && pendingTouchUp) waitFrames = kFramesAfterTap;
}

bool AutoplayMenus::Tap(const std::string& path) {
    engine::SceneObject* target = engine.scenes().Find(path);
    auto* handler = target ? target->GetComponent<engine::PointerHandler>() : nullptr;
    engine::Vector2 at;
    if (!handler || !engine::IsTapReachable(*handler) || !engine::TapPoint(*handler, at)) return false;
    engine::InputFeed::TouchDown(0, at);
    pendingTouchUp = at;
    return true;
}

// The level list opens entries in order; the newest open one is where the street goes on.
std::string AutoplayMenus::NewestOpenLevel() const {
    auto* levels = engine.scenes().FindObjectOfType<game::LevelManager>();
    const int entries = levels ? static_cast<int>(levels->ref_Total_Levels.size()) : 1;
    const int open = std::clamp(engine::PrefStore::Current().GetInt(game::keys::LevelsUnlocked, 0), 0, entries - 1);
    return fmt::format("Menu/LevelSelection/Levels/Level{}", open);
}

}  // namespace app
