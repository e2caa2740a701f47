#pragma once
// The bot's hands: everything the bot does goes through the inputs a person has (a finger on a
// button, the movement keys, the mouse with the right button held), fed through InputFeed, so a
// recording of its run replays without it. Every part of the bot (the street, the doors, the shop,
// the menus) shares one pair, and so one finger. What it finds in the scene it keeps until that is
// destroyed, so a button or a manager is looked up once, not every frame.
#include "app/BotDetour.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {
class PointerHandler;
class Transform;
}
namespace sdk {
class FirstPersonController;
}

namespace app {

// The bot's milestones are its own output, not the game's log: a replay of its run, without it,
// writes the same log.
void BotSays(const std::string& line);

class BotHands {
public:
    explicit BotHands(engine::Engine& loop) : engine(loop) {}

    // First things in a frame, each true when it took the frame: lifting the finger put down the
    // frame before, and waiting on after a tap.
    bool LiftsTheFinger();
    bool WaitsOn();
    void Wait(int frames) { waitFrames = frames; }
    // A finger went down this frame.
    bool Tapped() const { return pendingTouchUp.has_value(); }

    // False when the element is not there, hidden or covered.
    bool Tap(std::string_view path);
    bool Tap(engine::PointerHandler& handler);
    // The first of `paths` that can be tapped.
    bool TapFirst(std::span<const std::string_view> paths);
    // The part at `part` of the object at `path`, or of its `index`th child (its row, when the
    // rows are made at run time). The part is looked up afresh: it may come and go.
    bool TapPart(std::string_view path, std::string_view part);
    bool TapChild(std::string_view list, int index, std::string_view part = {});

    engine::SceneObject* Find(std::string_view path);
    bool Shown(std::string_view path);
    // The live component of the type, kept while it lives.
    template <typename T>
    T* FindOfType();

    // Walking and looking are the player controller's: they do nothing until the scene has one.
    sdk::FirstPersonController* Player();
    // Walks the navigation route to within `within` metres of `goal`, going round what blocks it;
    // true once there (standing still).
    bool WalkTo(const engine::Vector3& goal, float within);
    // Turns toward the target a step a frame; true once it is aimed at.
    bool Face(const engine::Vector3& target);
    // Walks (y forward, x right) through the keyboard, as a player does; {0, 0} stands still.
    void Move(engine::Vector2 input);
    void Stop() { Move({0, 0}); }
    // A new level: the way round whatever blocked the last one is forgotten.
    void NewLevel() { detour.Reset(); }

private:
    bool TapPart(engine::Transform& whole, std::string_view part);
    // Faces the next corner of the route to `point`, eyes up on the way, and walks on once it faces it.
    void StepTowards(const engine::Vector3& point);
    // A step of turning toward a heading and a pitch (degrees, positive looks down); returns the
    // turn and tilt left to make after this step.
    engine::Vector2 Look(float yaw, float pitch);

    engine::Engine& engine;
    std::optional<engine::Vector2> pendingTouchUp;
    int waitFrames = 0;
    std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> foundAt;
    std::unordered_map<std::type_index, engine::Ref<engine::Component>> foundOfType;
    BotDetour detour;
};

template <typename T>
T* BotHands::FindOfType() {
    engine::Ref<engine::Component>& kept = foundOfType[typeid(T)];
    if (!kept) kept = engine.scenes().FindObjectOfType<T>();
    return static_cast<T*>(kept.get());
}

}  // namespace app
