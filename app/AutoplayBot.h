#pragma once
// The autoplay bot: plays the trash mode as a person would, through the same inputs. It walks the
// first-person controller along navigation paths with the movement keys, turns to face what it
// wants with the mouse, and taps buttons through the UI's touch path, all with its BotHands (so a
// recording of its run replays without it). It reads game state to decide and never calls game
// operations.
#include "app/AutoplayDoors.h"
#include "app/AutoplayShop.h"
#include "app/BotHands.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace game {
class GameManager;
}

namespace app {

class AutoplayBot {
public:
    AutoplayBot(engine::Engine& engine, int levels, DoorsMode doorsMode = DoorsMode::Deal);

    // This frame's input, fed before the frame runs, after the frame's input began (headless:
    // InputFeed::BeginFrame; in a window the window's events begin it).
    void FeedInput();
    // A full-screen ad is up: a person waits it out (headless, nothing else stops a tap reaching the
    // game beneath it).
    static bool AdCoversTheScreen();
    bool Finished() const { return shopMode ? shop.Done() : levelsDone >= levelsAsked; }
    // The shop mode's square instead of the trash street.
    void PlayTheShop() { shopMode = true; }
    const AutoplayShop& Shop() const { return shop; }
    int LevelsDone() const { return levelsDone; }
    // Game time the bot has played, at 1/60 s a frame.
    double SecondsPlayed() const { return framesFed * engine::Engine::kHeadlessFrameTime; }
    // The menus around the street use the same hands: one finger on the screen.
    BotHands& Hands() { return hands; }

private:
    void Decide();
    // True when a form or an ad covered the screen and was answered this frame.
    bool ClearTheScreen();
    void SetUpBags();
    void CollectTrash();
    void DumpBags();
    void TakeCash();

    BotHands hands;
    int levelsAsked;
    int levelsDone = 0;
    int framesFed = 0;
    engine::Ref<game::GameManager> session;
    bool bagsReady = false;
    int aimFrames = 0;
    AutoplayDoors doors;
    AutoplayShop shop{hands};
    bool shopMode = false;
};

}  // namespace app
