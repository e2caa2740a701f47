/*
 * Runs the visit to a level's owner door as a state machine, moved on by Step. The usual path is
 * Pending, Knock, OwnerComing, TalkToOwner, InConversation, Done; timeout mode goes from Knock to
 * WaitForTimeout instead. While Step returns true the rest of the bot leaves the frame alone.
 * phaseFrames restarts with each new phase before Done, so it both times short pauses and bounds
 * the wait. NewLevel must come before a level's first Step, since it is what sets none mode to
 * Done.
 */
#include "app/AutoplayDoors.h"

#include "app/BotHands.h"
#include "app/BotPaths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/trash/GameManager.h"
#include "game/world/DoorInteraction.h"
#include "game/world/InteractionSystem.h"

#include <fmt/format.h>

namespace app {
namespace {

// Where the bot knocks from: in front of the door and a little aside, clear of a lamp post that
// may stand before it.
constexpr engine::Vector3 kKnockSpot{0.8f, 0, -1.75f};
constexpr float kOwnerAimHeight = 1.4f;
constexpr int kAimFrames = 6;             // turning settles before a tap
constexpr int kReadFrames = 50;           // the panels grow in before the bot reads them
constexpr int kGiveUpFrames = 60 * 20;    // a door that never answers is left alone

// The door of the level the session plays.
game::DoorInteraction* LevelDoor(const game::GameManager& session) {
    // A level index outside the list counts as no door, which makes Step skip the visit.
    if (session.selectedLevel < 0 || session.selectedLevel >= static_cast<int>(session.levelHandler.size())) return nullptr;
    const auto& door = session.levelHandler[session.selectedLevel].door;
    return door ? door->GetComponent<game::DoorInteraction>() : nullptr;
}

}  // namespace

bool ParseDoorsMode(const std::string& text, DoorsMode& mode) {
    // Matching is exact and case-sensitive; mode stays untouched for other text.
    if (text == "deal") mode = DoorsMode::Deal;
    else if (text == "timeout") mode = DoorsMode::Timeout;
    else if (text == "leave") mode = DoorsMode::Leave;
    else if (text == "none") mode = DoorsMode::None;
    else return false;
    return true;
}

void AutoplayDoors::NewLevel() {
    phase = mode == DoorsMode::None ? Phase::Done : Phase::Pending;
    phaseFrames = 0;
}

bool AutoplayDoors::Step(game::GameManager& session) {
    // Comes before the Done test, so stray conversations are left in none mode too, and so is one
    // the bot gave up on.
    if (LeaveStrayConversation()) return true;
    if (phase == Phase::Done) return false;
    // The door waits until the bags are emptied: by then the player level has risen for this level.
    if (session.currentObjectiveIndex < 2) return false;
    game::DoorInteraction* door = LevelDoor(session);
    if (!door) {
        phase = Phase::Done;
        return false;
    }
    // Counting starts once the bags are emptied. The limit is 1200 frames, 20 s at 60 a second,
    // for each phase; Knock clears the count while walking, so a long walk does not use it up.
    if (++phaseFrames > kGiveUpFrames) {
        BotSays(fmt::format("gave up on the {} door", doorName));
        phase = Phase::Done;
        return false;
    }
    switch (phase) {
        case Phase::Pending:
            doorName = game::DoorTypeName(door->doorType);
            if (door->IsOpen()) {
                BotSays(fmt::format("the {} door is open already", doorName));
                phase = Phase::Done;
                return false;
            }
            phase = Phase::Knock;
            phaseFrames = 0;
            [[fallthrough]];
        case Phase::Knock: Knock(*door); break;
        case Phase::OwnerComing: WaitForOwner(session); break;
        case Phase::TalkToOwner: TalkToOwner(session); break;
        case Phase::InConversation: Converse(); break;
        case Phase::WaitForTimeout: WaitForTimeout(session, *door); break;
        case Phase::Done: return false;
    }
    return true;
}

bool AutoplayDoors::LeaveStrayConversation() {
    // In InConversation the panel is the one the bot asked for, and Converse deals with it.
    if (phase == Phase::InConversation || !hands.Shown(paths::kMessagePanel)) return false;
    hands.Stop();
    if (hands.Tap(paths::kLeaveButton)) {
        BotSays("left a conversation it had not asked for");
        hands.Wait(30);
    }
    return true;
}

// The pick button does for knocking and for talking, once the aim is on the door or the owner.
bool AutoplayDoors::AimAndTap(bool ready) {
    // The count is 0 on the last walking frame or on entering the phase, so the tap comes six
    // frames later at the earliest. On false the caller stays in its phase and tries again.
    if (!ready || phaseFrames < kAimFrames) return false;
    return hands.Tap(paths::kPickButton);
}

void AutoplayDoors::Knock(game::DoorInteraction& door) {
    const engine::Vector3 front = door.transform().position();
    // The offset is in world axes: a door at (10, 0, 5) is knocked on from near (10.8, 0, 3.25).
    if (!hands.WalkTo(front + kKnockSpot, 0.3f)) {
        phaseFrames = 0;
        return;
    }
    hands.Face(front);
    auto* ray = hands.FindOfType<game::InteractionSystem>();
    // The game's own hover state decides, not Face's result, so the tap goes out only when the
    // door is what it would act on.
    const bool aimed = ray && ray->CurrentHover() == game::InteractionSystem::HoverState::Door;
    if (!AimAndTap(aimed)) return;
    BotSays(fmt::format("knocked on the {} door", doorName));
    phase = mode == DoorsMode::Timeout ? Phase::WaitForTimeout : Phase::OwnerComing;
    phaseFrames = 0;
    ownerCame = false;
}

void AutoplayDoors::WaitForOwner(const game::GameManager& session) {
    hands.Stop();
    if (session.isAtInitialPosition) return;
    BotSays(fmt::format("the {} owner is at the door", doorName));
    phase = Phase::TalkToOwner;
    phaseFrames = 0;
}

void AutoplayDoors::TalkToOwner(const game::GameManager& session) {
    engine::SceneObject* owner = session.currentOwner.get();
    // The owner may go back while the bot is still aiming; the visit then ends without a second
    // knock.
    if (!owner || session.isAtInitialPosition) {
        BotSays(fmt::format("the {} owner went back inside before the bot could talk", doorName));
        phase = Phase::Done;
        return;
    }
    const engine::Vector3 at = owner->transform().position();
    hands.Face({at.x, at.y + kOwnerAimHeight, at.z});
    auto* ray = hands.FindOfType<game::InteractionSystem>();
    const bool aimed = ray && ray->CurrentHover() == game::InteractionSystem::HoverState::NPC;
    if (!AimAndTap(aimed)) return;
    BotSays(fmt::format("talking to the {} owner", doorName));
    phase = Phase::InConversation;
    phaseFrames = 0;
}

void AutoplayDoors::Converse() {
    hands.Stop();
    if (phaseFrames < kReadFrames) return;
    // Leave mode skips the deal button. In deal mode a missing or untappable deal falls through to
    // the leave button; if that cannot be tapped either, the phase stays for another try.
    if (mode == DoorsMode::Deal && hands.Shown(paths::kDealButton) && hands.Tap(paths::kDealButton)) {
        BotSays(fmt::format("deal made: the {} door opens", doorName));
    } else if (hands.Tap(paths::kLeaveButton)) {
        BotSays(mode == DoorsMode::Deal ? fmt::format("no deal on offer at the {} door yet; left", doorName)
                                        : fmt::format("left the {} owner without a deal", doorName));
    } else {
        return;
    }
    hands.Wait(30);
    phase = Phase::Done;
}

void AutoplayDoors::WaitForTimeout(const game::GameManager& session, game::DoorInteraction& door) {
    hands.Stop();
    auto* knock = door.object().GetComponent<engine::BoxCollider>();
    // Right after the knock the owner is still at the initial position, which alone would look
    // like a finished visit. ownerCame records that the owner came out; only then does being back,
    // with the door's collider enabled, end the wait.
    if (!session.isAtInitialPosition) ownerCame = true;
    const bool knockable = knock && knock->enabled() && session.isAtInitialPosition;
    if (!ownerCame || !knockable) return;
    BotSays(fmt::format("nobody talked to the {} owner; the door is knockable again", doorName));
    phase = Phase::Done;
}

}  // namespace app
