#pragma once
// The autoplay bot: plays the trash mode as a person would, through the same inputs. It walks the
// first-person controller along navigation paths with the movement keys, turns to face what it
// wants with the mouse, and taps buttons through the UI's touch path, all through InputFeed (so a
// recording of its run replays without it). It reads game state to decide and never calls game
// operations.
#include "app/AutoplayDoors.h"
#include "app/AutoplayShop.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class PointerHandler;
}
namespace game {
class GameManager;
}
namespace sdk {
class FirstPersonController;
}

namespace app {

class AutoplayBot {
public:
    AutoplayBot(engine::Engine& engine, int levels, DoorsMode doorsMode = DoorsMode::Deal);

    // This frame's input, fed before the frame runs, after the frame's input began (headless:
    // InputFeed::BeginFrame; in a window the window's events begin it).
    void FeedInput();
    // What a person taps first when something covers the screen: agree to the consent form,
    // close an ad once it can be closed.
    static constexpr const char* kOverlayAnswers[] = {"ConsentFormOverlay/ConsentForm/Card/Consent",
                                                      "AdOverlay/AdCard/Card/Close"};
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

private:
    friend class AutoplayDoors;  // walks, turns and taps through the bot's own hands
    friend class AutoplayShop;

    void Decide();
    // True when a form or an ad covered the screen and was answered this frame.
    bool ClearTheScreen();
    void SetUpBags();
    void CollectTrash();
    void DumpBags();
    void TakeCash();
    bool WalkTo(const engine::Vector3& goal, float within);
    // Faces the next corner of the route to `point`, eyes up on the way, and walks on once it faces it.
    void StepTowards(const engine::Vector3& point);
    // True while the bot backs off and goes round what blocks its way; starts that when the route to
    // the goal (`routeLeft` metres, through `next`) has stopped getting shorter.
    bool GoRoundWhatBlocks(const engine::Vector3& goal, const engine::Vector3& next, float routeLeft);
    // Turns toward the target a step a frame; true once it is aimed at.
    bool Face(const engine::Vector3& target);
    // A step of turning toward a heading and a pitch (degrees, positive looks down); returns the
    // turn and tilt left to make after this step.
    engine::Vector2 Look(float yaw, float pitch);
    // Walks (y forward, x right) through the keyboard, as a player does; {0, 0} stands still.
    void Move(engine::Vector2 input);
    void Stop();
    bool Tap(const std::string& path);
    bool Tap(engine::PointerHandler& handler);
    void Wait(int frames) { waitFrames = frames; }
    void Say(const std::string& line);

    engine::Engine& engine;
    int levelsAsked;
    int levelsDone = 0;
    int framesFed = 0;
    engine::Ref<game::GameManager> session;
    engine::Ref<sdk::FirstPersonController> player;
    std::optional<engine::Vector2> pendingTouchUp;
    int waitFrames = 0;
    bool bagsReady = false;
    int aimFrames = 0;
    // Headway towards the goal walked to: something the navigation mesh does not know of (a stopped
    // car, a person) shows as a route that stops getting shorter. Counted in frames the bot walks.
    struct Headway {
        engine::Vector3 goal{0, 0, 0};
        float shortest = 0;    // the shortest route left so far, metres
        int framesWithout = 0;
        int detours = 0;       // taken for this goal; the side alternates and the detour widens
        int backOffFrames = 0;
        int detourFrames = 0;
        std::vector<engine::Vector3> detour;  // beside the way, then past what blocked it
        engine::Vector3 lastSpot{0, 0, 0};
        int heldFrames = 0;                   // walking on the detour without moving
    };
    std::optional<Headway> headway;
    AutoplayDoors doors;
    AutoplayShop shop{*this};
    bool shopMode = false;
};

}  // namespace app
