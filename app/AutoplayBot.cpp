#include "app/AutoplayBot.h"

#include "engine/input/ControlBindings.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIRaycast.h"
#include "game/core/GameManager.h"
#include "game/inventory/InventoryService.h"
#include "game/trash/DumpZone.h"
#include "game/trash/TrashPickup.h"
#include "game/trash/TrashSpawner.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/fpc/FirstPersonController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Metres from a thing the bot stands to use it: far enough that a piece on the road, seen from the
// pavement, is within the camera's 50 degrees of looking down, since the ground hides what is
// below that.
constexpr float kReach = 1.8f;
constexpr int kFramesAfterOverlayTap = 10;
constexpr int kFramesAfterTap = 70;    // a pickup's flight, a bag's dump step
constexpr float kTurnDegreesPerPixel = sdk::FirstPersonController::kDegreesPerPixel;
// A person turns their head, they do not snap it: 240 degrees a second at 60 frames.
constexpr float kMaxTurnPerFrame = 4.0f;
constexpr float kAimedWithin = 0.5f;   // degrees: close enough to tap
constexpr float kWalkingPitch = 8.0f;  // degrees down: eyes on the way ahead, not the pavement
// Going round what blocks the way: no headway of kHeadway metres in kNoHeadwayFrames, then the bot
// backs off for kBackOffFrames and, for at most kDetourFrames, walks to a point beside its way and on
// past what blocked it.
constexpr float kHeadway = 0.3f;
constexpr int kNoHeadwayFrames = 120;
constexpr int kBackOffFrames = 30;
constexpr int kDetourFrames = 150;
constexpr int kHeldFrames = 20;     // walking into something on a detour
constexpr float kDetourSide = 2.0f;   // metres beside the way, and this much wider each time
constexpr float kDetourWiden = 0.75f;

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }
float Capped(float degrees) { return std::clamp(degrees, -kMaxTurnPerFrame, kMaxTurnPerFrame); }

// The next point of the route to `goal` to walk to, and the route's length; straight at the goal
// when there is no route.
engine::Vector3 NextOnRoute(const engine::Vector3& me, const engine::Vector3& goal, float* length = nullptr) {
    engine::NavMeshPath path;
    if (!engine::NavMesh::CalculatePath(me, goal, path) || path.corners.size() < 2) {
        if (length) *length = glm::length(Flat(goal - me));
        return goal;
    }
    if (length) {
        *length = glm::length(Flat(path.corners.front() - me));
        for (std::size_t i = 1; i < path.corners.size(); ++i)
            *length += glm::length(Flat(path.corners[i] - path.corners[i - 1]));
    }
    if (glm::length(Flat(path.corners[1] - me)) < 0.2f && path.corners.size() > 2) return path.corners[2];
    return path.corners[1];
}

}  // namespace

AutoplayBot::AutoplayBot(engine::Engine& owner, int levels, DoorsMode doorsMode)
    : engine(owner), levelsAsked(levels), doors(*this, doorsMode) {}

// The bot's milestones are its own output, not the game's log: a replay of its run, without it,
// writes the same log.
void AutoplayBot::Say(const std::string& line) { fmt::print("[bot] {}\n", line); }

void AutoplayBot::FeedInput() {
    ++framesFed;
    if (pendingTouchUp) {
        engine::InputFeed::TouchUp(0, *pendingTouchUp);
        pendingTouchUp.reset();
        return;
    }
    if (shopMode) {
        if (!player) player = engine.scenes().FindObjectOfType<sdk::FirstPersonController>();
        if (waitFrames > 0) {
            --waitFrames;
            return;
        }
        if (player && !Finished() && !ClearTheScreen()) shop.Step();
        return;
    }
    // A new scene is a new level: the last one was finished by the cash.
    game::GameManager* current = engine.scenes().FindObjectOfType<game::GameManager>();
    if (current && current != session.get()) {
        // The last level's session was destroyed with its scene: the Ref is set, but empty.
        if (!session.IsUnset()) {
            ++levelsDone;
            Say(fmt::format("level {} finished", levelsDone));
        }
        session = current;
        player = engine.scenes().FindObjectOfType<sdk::FirstPersonController>();
        bagsReady = false;
        headway.reset();
        doors.NewLevel();
        Wait(45);  // the screen fades in
    }
    if (waitFrames > 0) {
        --waitFrames;
        return;
    }
    if (session && player && !Finished() && !ClearTheScreen()) Decide();
}

bool AutoplayBot::ClearTheScreen() {
    for (const char* answer : kOverlayAnswers) {
        if (!Tap(answer)) continue;
        Wait(kFramesAfterOverlayTap);
        return true;
    }
    return AdCoversTheScreen();
}

bool AutoplayBot::AdCoversTheScreen() {
    const sdk::AdNetwork* network = sdk::AdNetwork::Installed();
    return network && network->ShowingAd();
}

void AutoplayBot::Decide() {
    // The level opens with the day clock's start banner; a player starts the day first.
    if (engine::SceneObject* banner = engine.scenes().Find("HUD/StartBanner"); banner && banner->activeInHierarchy()) {
        if (Tap("HUD/StartBanner/Start")) Say("started the day clock");
        return Wait(10);
    }
    if (!bagsReady) return SetUpBags();
    if (doors.Step()) return;
    switch (session->currentObjectiveIndex) {
        case 0: return CollectTrash();
        case 1: return DumpBags();
        default: return TakeCash();
    }
}

bool AutoplayBot::Tap(const std::string& path) {
    engine::SceneObject* target = engine.scenes().Find(path);
    auto* handler = target ? target->GetComponent<engine::PointerHandler>() : nullptr;
    return handler && Tap(*handler);
}

bool AutoplayBot::Tap(engine::PointerHandler& handler) {
    engine::Vector2 at;
    if (!engine::IsTapReachable(handler) || !engine::TapPoint(handler, at)) return false;
    engine::InputFeed::TouchDown(0, at);
    pendingTouchUp = at;
    return true;
}

void AutoplayBot::SetUpBags() {
    auto* inventory = engine.scenes().FindObjectOfType<game::InventoryService>();
    if (!inventory) {
        bagsReady = true;
        return;
    }
    int inMain = 0;
    for (const auto& model : inventory->models()) inMain += model->isInTrunk ? 0 : 1;
    engine::SceneObject* trunk = engine.scenes().Find("HUD/TrunkPanelParent");
    const bool trunkOpen = trunk && trunk->activeInHierarchy();
    if (inMain >= 3 || inMain == static_cast<int>(inventory->models().size())) {
        if (trunkOpen) Tap("HUD/TrunkPanelParent/Close");
        bagsReady = !trunkOpen;
        return;
    }
    if (!trunkOpen) {
        Tap("HUD/TrunkButton");
        Wait(10);
        return;
    }
    for (int slot = 0; slot < 3; ++slot)
        if (Tap(fmt::format("HUD/TrunkPanelParent/TrunkPanel/TrunkSlot{}/BagView(Clone)", slot))) {
            Say(fmt::format("moved a bag from trunk slot {} to the main panel", slot));
            Wait(10);
            return;
        }
    bagsReady = true;
}

void AutoplayBot::CollectTrash() {
    auto* spawner = engine.scenes().FindObjectOfType<game::TrashSpawner>();
    if (!spawner || !spawner->trashParent || spawner->trashParent->childCount() == 0) return Stop();
    const engine::Vector3 me = player->transform().position();
    engine::Transform* nearest = nullptr;
    for (engine::Transform* piece : spawner->trashParent->Children())
        if (!nearest || engine::Distance(piece->position(), me) < engine::Distance(nearest->position(), me)) nearest = piece;
    const engine::Vector3 target = nearest->position();
    engine::Vector3 away = Flat(me - target);
    away = glm::length(away) > 0.01f ? glm::normalize(away) : engine::Vector3(0, 0, -1);
    if (!WalkTo(target + away * kReach, 0.35f)) {
        aimFrames = 0;
        return;
    }
    if (!Face(target) || ++aimFrames < 4) return;
    aimFrames = 0;
    if (Tap("HUD/PickupButton")) {
        Say(fmt::format("picked a piece, {} left", spawner->trashParent->childCount() - 1));
        Wait(kFramesAfterTap);
    }
}

void AutoplayBot::DumpBags() {
    engine::SceneObject* zone = engine.scenes().Find("DumpSite/DumpZone");
    if (!zone) return Stop();
    if (auto* inside = zone->GetComponent<game::DumpZone>(); !inside || !inside->isPlayerInDumpZone) {
        WalkTo(zone->transform().position(), 0.5f);
        return;
    }
    Stop();
    auto* pickup = engine.scenes().FindObjectOfType<game::TrashPickup>();
    auto* inventory = engine.scenes().FindObjectOfType<game::InventoryService>();
    if (!inventory || (pickup && pickup->IsDumping())) return;
    for (const auto& model : inventory->models())
        if (!model->isInTrunk && model->sliderValue > 0 &&
            Tap(fmt::format("HUD/MainPanel/MainSlot{}/BagView(Clone)", model->slotIndex))) {
            Say(fmt::format("emptied {} at the dump site", model->itemName));
            Wait(kFramesAfterTap);
            return;
        }
}

void AutoplayBot::TakeCash() {
    engine::SceneObject* cash = engine.scenes().Find("DumpSite/CashMachine/CashBundle");
    engine::SceneObject* machine = engine.scenes().Find("DumpSite/CashMachine");
    if (!cash || !machine || !cash->activeInHierarchy()) return Stop();
    const engine::Vector3 target = cash->transform().position();
    const engine::Vector3 out = glm::normalize(Flat(target - machine->transform().position()));
    if (!WalkTo(target + out * 1.4f, 0.35f)) return;
    if (!Face(target) || ++aimFrames < 4) return;
    aimFrames = 0;
    if (Tap("HUD/PickButton")) {
        Say("took the cash");
        Wait(60);
    }
}

bool AutoplayBot::WalkTo(const engine::Vector3& goal, float within) {
    const engine::Vector3 me = player->transform().position();
    if (glm::length(Flat(goal - me)) <= within) {
        Stop();
        headway.reset();
        return true;
    }
    float routeLeft = 0;
    const engine::Vector3 next = NextOnRoute(me, goal, &routeLeft);
    if (!GoRoundWhatBlocks(goal, next, routeLeft)) StepTowards(next);
    return false;
}

void AutoplayBot::StepTowards(const engine::Vector3& point) {
    const engine::Vector3 to = Flat(point - player->transform().position());
    const float turn = Look(std::atan2(to.x, to.z) * engine::kRadToDeg, kWalkingPitch).x;
    Move({0, std::abs(turn) < 45 ? 1.0f : 0.0f});
}

bool AutoplayBot::GoRoundWhatBlocks(const engine::Vector3& goal, const engine::Vector3& next, float routeLeft) {
    if (!headway || glm::length(Flat(headway->goal - goal)) > 0.5f) headway = Headway{goal, routeLeft};
    Headway& way = *headway;
    if (way.backOffFrames > 0) {
        --way.backOffFrames;
        Move({0, -1});
        return true;
    }
    const engine::Vector3 me = player->transform().position();
    if (way.detourFrames > 0 && !way.detour.empty()) {
        --way.detourFrames;
        // Walking and getting nowhere, a leg of the detour is blocked as well: on to the next.
        const bool held = engine::ControlBindings::Held(engine::Control::MoveForward) && glm::length(Flat(me - way.lastSpot)) < 0.01f;
        way.heldFrames = held ? way.heldFrames + 1 : 0;
        way.lastSpot = me;
        if (glm::length(Flat(way.detour.front() - me)) <= 0.4f || way.heldFrames > kHeldFrames) {
            way.detour.erase(way.detour.begin());
            way.heldFrames = 0;
        }
        if (!way.detour.empty()) {
            StepTowards(NextOnRoute(me, way.detour.front()));
            return true;
        }
    }
    way.detour.clear();
    if (routeLeft < way.shortest - kHeadway) {
        way.shortest = routeLeft;
        way.framesWithout = 0;
        return false;
    }
    if (++way.framesWithout < kNoHeadwayFrames) return false;
    // Blocked: back off, then round it on one side, the other side the next time, each time wider.
    // The route is planned afresh from wherever that leaves the bot.
    const bool right = way.detours % 2 == 0;
    const float side = kDetourSide + kDetourWiden * static_cast<float>(way.detours / 2);
    ++way.detours;
    engine::Vector3 ahead = Flat(next - me);
    ahead = glm::length(ahead) > 0.01f ? glm::normalize(ahead) : Flat(player->transform().forward());
    const engine::Vector3 rightHand(ahead.z, 0, -ahead.x);
    const engine::Vector3 aside = rightHand * (right ? side : -side);
    way.detour = {me + aside - ahead, me + aside + ahead * side};
    for (engine::Vector3& point : way.detour)
        if (engine::NavMeshHit hit; engine::NavMesh::SamplePosition(point, hit, side)) point = hit.position;
    way.backOffFrames = kBackOffFrames;
    way.detourFrames = kDetourFrames;
    way.framesWithout = 0;
    way.shortest = routeLeft;
    Say(fmt::format("no headway towards ({:.1f}, {:.1f}) from ({:.1f}, {:.1f}); backing off and going round on the {}",
                    goal.x, goal.z, me.x, me.z, right ? "right" : "left"));
    return true;
}

bool AutoplayBot::Face(const engine::Vector3& target) {
    Stop();
    engine::Transform* camera = player->playerCamera.get();
    if (!camera) return true;
    const engine::Vector3 to = target - camera->position();
    const float yaw = std::atan2(to.x, to.z) * engine::kRadToDeg;
    // Positive looks down; the neck goes no further than the controller lets it, and neither does the aim.
    const float pitch = std::clamp(std::atan2(-to.y, glm::length(Flat(to))) * engine::kRadToDeg, -player->maxLookAngle,
                                   player->maxLookAngle);
    const engine::Vector2 left = Look(yaw, pitch);
    return std::abs(left.x) <= kAimedWithin && std::abs(left.y) <= kAimedWithin;
}

engine::Vector2 AutoplayBot::Look(float yaw, float pitch) {
    const float perPixel = kTurnDegreesPerPixel * player->mouseSensitivity;
    const float turn = engine::DeltaAngle(player->transform().eulerAngles().y, yaw);
    float tilt = 0;
    if (engine::Transform* camera = player->playerCamera.get())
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

void AutoplayBot::Move(engine::Vector2 input) {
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

void AutoplayBot::Stop() { Move({0, 0}); }

}  // namespace app
