#pragma once
// The bot's way in and out, for `autoplay --from-start`: from the first scene it taps through the
// consent step, the splash, the greetings and the main menu, then the mode and level screens into
// the trash street or the main menu's Shop run into the shop square; the street bot plays there,
// then the bot pauses, goes home and leaves through the exit screen. Like the street bot it only
// taps and reads; each step prints a line.
#include "app/AutoplayBot.h"
#include "engine/core/Engine.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    void WaitForScene(std::string_view scene, std::string line);
    void TapWhenShown(std::string_view path, std::string line);
    void TapIfShown(std::string_view path, std::string line, std::string missedLine);
    void IntoTheStreet();
    void IntoTheShop();
    void LetTheStreetBotPlay(std::string line);
    void HomeAndOut(const std::string& where);
    std::string NewestOpenLevel();

    engine::Engine& engine;
    AutoplayBot& street;
    BotHands& hands;
    std::vector<Step> steps;
    std::size_t next = 0;
    int framesOnStep = 0;
    std::chrono::steady_clock::time_point stepStarted = std::chrono::steady_clock::now();
    bool adWasUp = false;
};

}  // namespace app
