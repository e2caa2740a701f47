/*
 * Turns walking to a spot, aiming at a point and tapping a button into touch, mouse and key events
 * for engine::InputFeed. Nothing here blocks: a caller repeats WalkTo, Face or Tap frame by frame
 * until it returns true. A tap takes two calls, Tap for the finger down and LiftsTheFinger for the
 * finger up. WalkTo gets its next point from the route or the detour, and StepTowards turns that
 * into Look and Move.
 */
#include "app/BotHands.h"

#include "engine/core/Transform.h"
#include "engine/input/ControlBindings.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIRaycast.h"
#include "sdk/fpc/FirstPersonController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr float kTurnDegreesPerPixel = sdk::FirstPersonController::kDegreesPerPixel;
// A person turns their head, they do not snap it: 240 degrees a second at 60 frames.
constexpr float kMaxTurnPerFrame = 4.0f;
constexpr float kAimedWithin = 0.5f;   // degrees: close enough to tap
constexpr float kWalkingPitch = 8.0f;  // degrees down: eyes on the way ahead, not the pavement

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }
float Capped(float degrees) { return std::clamp(degrees, -kMaxTurnPerFrame, kMaxTurnPerFrame); }

}  // namespace

void BotSays(const std::string& line) { fmt::print("[bot] {}\n", line); }

// True when this call lifted the finger, at the very point where it went down. Clearing
// pendingTouchUp makes the next call return false.
bool BotHands::LiftsTheFinger() {
    if (!pendingTouchUp) return false;
    engine::InputFeed::TouchUp(0, *pendingTouchUp);
    pendingTouchUp.reset();
    return true;
}

bool BotHands::WaitsOn() {
    if (waitFrames <= 0) return false;
    --waitFrames;
    return true;
}

// Remembers hits by path but not misses, so an object that appears later is still found. An entry
// whose Ref no longer tests true is looked up again and overwritten.
engine::SceneObject* BotHands::Find(std::string_view path) {
    auto kept = foundAt.find(path);
    if (kept != foundAt.end() && kept->second) return kept->second.get();
    engine::SceneObject* found = engine.scenes().Find(path);
    if (found) foundAt.insert_or_assign(std::string(path), engine::Ref<engine::SceneObject>(found));
    return found;
}

bool BotHands::Shown(std::string_view path) {
    engine::SceneObject* object = Find(path);
    return object && object->activeInHierarchy();
}

sdk::FirstPersonController* BotHands::Player() { return FindOfType<sdk::FirstPersonController>(); }

bool BotHands::Tap(std::string_view path) {
    engine::SceneObject* target = Find(path);
    auto* handler = target ? target->GetComponent<engine::PointerHandler>() : nullptr;
    return handler && Tap(*handler);
}

// False means no input was fed, so a caller can simply try again. True only means the finger is
// down; pendingTouchUp holds a single point, so LiftsTheFinger has to run before another Tap.
bool BotHands::Tap(engine::PointerHandler& handler) {
    engine::Vector2 at;
    if (!engine::IsTapReachable(handler) || !engine::TapPoint(handler, at)) return false;
    engine::InputFeed::TouchDown(0, at);
    pendingTouchUp = at;
    return true;
}

bool BotHands::TapFirst(std::span<const std::string_view> paths) {
    return std::any_of(paths.begin(), paths.end(), [this](std::string_view path) { return Tap(path); });
}

bool BotHands::TapPart(engine::Transform& whole, std::string_view part) {
    engine::Transform* target = part.empty() ? &whole : whole.Find(part);
    auto* handler = target ? target->object().GetComponent<engine::PointerHandler>() : nullptr;
    return handler && Tap(*handler);
}

bool BotHands::TapPart(std::string_view path, std::string_view part) {
    engine::SceneObject* whole = Find(path);
    return whole && TapPart(whole->transform(), part);
}

bool BotHands::TapChild(std::string_view list, int index, std::string_view part) {
    engine::SceneObject* parent = Find(list);
    if (!parent || index >= parent->transform().childCount()) return false;
    return TapPart(parent->transform().GetChild(index), part);
}

bool BotHands::WalkTo(const engine::Vector3& goal, float within) {
    sdk::FirstPersonController* player = Player();
    if (!player) return false;
    const engine::Vector3 me = player->transform().position();
    if (glm::length(Flat(goal - me)) <= within) {
        Stop();
        detour.Reset();
        return true;
    }
    float routeLeft = 0;
    const engine::Vector3 next = NextOnRoute(me, goal, &routeLeft);
    // A Keep order matches none of the branches below, so the keys stay as they were for that
    // frame.
    const std::optional<BotDetour::Order> order = detour.Around(goal, next, routeLeft, me, player->transform().forward());
    if (!order) StepTowards(next);
    else if (order->kind == BotDetour::Order::Kind::BackOff) Move({0, -1});
    else if (order->kind == BotDetour::Order::Kind::Towards) StepTowards(order->towards);
    return false;
}

// Yaw 0 is along +z and 90 along +x, hence atan2(x, z). Look returns the turn left after this
// frame's 4 degrees: 48 off leaves 44 and the bot walks, 60 leaves 56 and it turns on the spot.
// Player() must not be null, which WalkTo has checked.
void BotHands::StepTowards(const engine::Vector3& point) {
    const engine::Vector3 to = Flat(point - Player()->transform().position());
    const float turn = Look(std::atan2(to.x, to.z) * engine::kRadToDeg, kWalkingPitch).x;
    Move({0, std::abs(turn) < 45 ? 1.0f : 0.0f});
}

bool BotHands::Face(const engine::Vector3& target) {
    Stop();
    sdk::FirstPersonController* player = Player();
    engine::Transform* camera = player ? player->playerCamera.get() : nullptr;
    // With no camera there is nothing to aim, and true keeps the caller from waiting for ever.
    if (!camera) return true;
    const engine::Vector3 to = target - camera->position();
    const float yaw = std::atan2(to.x, to.z) * engine::kRadToDeg;
    // Positive looks down; the neck goes no further than the controller lets it, and neither does the aim.
    const float pitch = std::clamp(std::atan2(-to.y, glm::length(Flat(to))) * engine::kRadToDeg, -player->maxLookAngle,
                                   player->maxLookAngle);
    const engine::Vector2 left = Look(yaw, pitch);
    // Judged on what the cap left over: 4.4 degrees off feeds 4, leaves 0.4 and passes in the same
    // call.
    return std::abs(left.x) <= kAimedWithin && std::abs(left.y) <= kAimedWithin;
}

// Feeds one frame's share of the turn and returns the degrees still to go: 20 off feeds 4 and
// returns 16. Yaw is read from the player's transform, tilt from the camera's local angles.
// Callers make sure there is a player.
engine::Vector2 BotHands::Look(float yaw, float pitch) {
    sdk::FirstPersonController& player = *Player();
    const float perPixel = kTurnDegreesPerPixel * player.mouseSensitivity;
    const float turn = engine::DeltaAngle(player.transform().eulerAngles().y, yaw);
    float tilt = 0;
    if (engine::Transform* camera = player.playerCamera.get())
        tilt = pitch - engine::DeltaAngle(0, camera->localEulerAngles().x);
    const engine::Vector2 pixels(Capped(turn) / perPixel, -Capped(tilt) / perPixel);
    // The mouse with the right button held, as a player looks around on a desktop.
    if (pixels != engine::Vector2(0, 0)) {
        if (!engine::Input::GetMouseButton(engine::MouseButton::Right))
            engine::InputFeed::MouseButtonDown(engine::MouseButton::Right);
        engine::InputFeed::MouseMove(engine::Input::mousePosition(), pixels);
    }
    return {turn - Capped(turn), tilt - Capped(tilt)};
}

// Only the sign of each axis counts. An event is fed just when a key's state has to change, so
// this can run frame after frame; {0, -1} lets go of forward and holds back.
void BotHands::Move(engine::Vector2 input) {
    // The keys a player holds for it: forward and back, right and left, as the player bound them.
    const auto hold = [](engine::Control control, bool down) {
        const engine::Key key = engine::ControlBindings::KeyFor(control);
        if (engine::Input::GetKey(key) == down) return;
        if (down) engine::InputFeed::KeyDown(key);
        else engine::InputFeed::KeyUp(key);
    };
    hold(engine::Control::MoveForward, input.y > 0);
    hold(engine::Control::MoveBack, input.y < 0);
    hold(engine::Control::MoveRight, input.x > 0);
    hold(engine::Control::MoveLeft, input.x < 0);
}

}  // namespace app
