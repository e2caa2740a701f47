#pragma once
// The bot's way in and out, for `autoplay --from-start`: from the first scene it taps through the
// consent step, the splash, the greetings and the main menu, then the mode and level screens into
// the trash street or the main menu's Shop run into the shop square; the street bot plays there,
// then the bot pauses, goes home and leaves through the exit screen. Like the street bot it only
// taps and reads; each step prints a line.
#include "app/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class PointerHandler;
}

namespace app {

class AutoplayMenus {
public:
    enum class Mode { Trash, Shop };
    AutoplayMenus(engine::Engine& engine, AutoplayBot& street, Mode mode);

    // This frame's input, fed before the frame runs (like AutoplayBot::FeedInput).
    void FeedInput();
    // Every step was taken: the game was left through the exit screen.
    bool Finished() const { return next >= steps.size(); }

private:
    struct Step {
        std::string line;               // printed when the step is done
        std::function<bool()> attempt;  // true once done
        // For what a player only sometimes sees (the greetings, the intro): after this many frames
        // the step is passed over with `missedLine`. 0: waited for as long as it takes.
        int patienceFrames = 0;
        std::string missedLine;
        // For what comes from outside the game (the remote configuration's worker): seconds of the
        // wall clock, since headless frames run faster than it. 0: no such limit.
        double patienceSeconds = 0;
    };
    void WaitForScene(const std::string& scene, std::string line);
    void TapWhenShown(const std::string& path, std::string line);
    void TapIfShown(const std::string& path, std::string line, std::string missedLine);
    bool Tap(const std::string& path);
    bool Tap(engine::PointerHandler& handler);
    // Taps the button a player would read `words` on, wherever the scene keeps it.
    bool TapLabelled(const std::string& words);
    void IntoTheStreet();
    void IntoTheShop();
    void LetTheStreetBotPlay(std::string line);
    void HomeAndOut(const std::string& where);
    std::string NewestOpenLevel() const;

    engine::Engine& engine;
    AutoplayBot& street;
    std::vector<Step> steps;
    std::size_t next = 0;
    int framesOnStep = 0;
    std::chrono::steady_clock::time_point stepStarted = std::chrono::steady_clock::now();
    int waitFrames = 0;
    bool adWasUp = false;
    std::optional<engine::Vector2> pendingTouchUp;
};

}  // namespace app
