#include "app/AutoplayDoors.h"

#include "app/AutoplayBot.h"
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

bool Active(engine::SceneObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

bool ParseDoorsMode(const std::string& text, DoorsMode& mode) {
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

game::DoorInteraction* AutoplayDoors::LevelDoor() const {
    const game::GameManager* session = bot.session.get();
    if (!session || session->selectedLevel < 0 || session->selectedLevel >= static_cast<int>(session->levelHandler.size()))
        return nullptr;
    const auto& door = session->levelHandler[session->selectedLevel].door;
    return door ? door->GetComponent<game::DoorInteraction>() : nullptr;
}

bool AutoplayDoors::Step() {
    if (LeaveStrayConversation()) return true;
    if (phase == Phase::Done) return false;
    // The door waits until the bags are emptied: by then the player level has risen for this level.
    if (!bot.session || bot.session->currentObjectiveIndex < 2) return false;
    game::DoorInteraction* door = LevelDoor();
    if (!door) {
        phase = Phase::Done;
        return false;
    }
    if (++phaseFrames > kGiveUpFrames) {
        bot.Say(fmt::format("gave up on the {} door", doorName));
        phase = Phase::Done;
        return false;
    }
    switch (phase) {
        case Phase::Pending:
            doorName = game::DoorTypeName(door->doorType);
            if (door->IsOpen()) {
                bot.Say(fmt::format("the {} door is open already", doorName));
                phase = Phase::Done;
                return false;
            }
            phase = Phase::Knock;
            phaseFrames = 0;
            [[fallthrough]];
        case Phase::Knock: Knock(*door); break;
        case Phase::OwnerComing: WaitForOwner(); break;
        case Phase::TalkToOwner: TalkToOwner(); break;
        case Phase::InConversation: Converse(); break;
        case Phase::WaitForTimeout: WaitForTimeout(*door); break;
        case Phase::Done: return false;
    }
    return true;
}

bool AutoplayDoors::LeaveStrayConversation() {
    if (phase == Phase::InConversation || !Active(bot.engine.scenes().Find("HUD/MessagePanel"))) return false;
    bot.Stop();
    if (bot.Tap("HUD/MessagePanel/LeaveButton")) {
        bot.Say("left a conversation it had not asked for");
        bot.Wait(30);
    }
    return true;
}

bool AutoplayDoors::AimAndTap(const std::string& button, bool ready) {
    if (!ready || phaseFrames < kAimFrames) return false;
    return bot.Tap(button);
}

void AutoplayDoors::Knock(game::DoorInteraction& door) {
    const engine::Vector3 front = door.transform().position();
    if (!bot.WalkTo(front + kKnockSpot, 0.3f)) {
        phaseFrames = 0;
        return;
    }
    bot.Face(front);
    auto* ray = bot.engine.scenes().FindObjectOfType<game::InteractionSystem>();
    const bool aimed = ray && ray->CurrentHover() == game::InteractionSystem::HoverState::Door;
    if (!AimAndTap("HUD/PickButton", aimed)) return;
    bot.Say(fmt::format("knocked on the {} door", doorName));
    phase = mode == DoorsMode::Timeout ? Phase::WaitForTimeout : Phase::OwnerComing;
    phaseFrames = 0;
    ownerCame = false;
}

void AutoplayDoors::WaitForOwner() {
    bot.Stop();
    if (bot.session->isAtInitialPosition) return;
    bot.Say(fmt::format("the {} owner is at the door", doorName));
    phase = Phase::TalkToOwner;
    phaseFrames = 0;
}

void AutoplayDoors::TalkToOwner() {
    engine::SceneObject* owner = bot.session->currentOwner.get();
    if (!owner || bot.session->isAtInitialPosition) {
        bot.Say(fmt::format("the {} owner went back inside before the bot could talk", doorName));
        phase = Phase::Done;
        return;
    }
    const engine::Vector3 at = owner->transform().position();
    bot.Face({at.x, at.y + kOwnerAimHeight, at.z});
    auto* ray = bot.engine.scenes().FindObjectOfType<game::InteractionSystem>();
    const bool aimed = ray && ray->CurrentHover() == game::InteractionSystem::HoverState::NPC;
    if (!AimAndTap("HUD/PickButton", aimed)) return;
    bot.Say(fmt::format("talking to the {} owner", doorName));
    phase = Phase::InConversation;
    phaseFrames = 0;
}

void AutoplayDoors::Converse() {
    bot.Stop();
    if (phaseFrames < kReadFrames) return;
    engine::SceneObject* deal = bot.engine.scenes().Find("HUD/MessagePanel/DealButton");
    if (mode == DoorsMode::Deal && Active(deal) && bot.Tap("HUD/MessagePanel/DealButton")) {
        bot.Say(fmt::format("deal made: the {} door opens", doorName));
    } else if (bot.Tap("HUD/MessagePanel/LeaveButton")) {
        bot.Say(mode == DoorsMode::Deal ? fmt::format("no deal on offer at the {} door yet; left", doorName)
                                        : fmt::format("left the {} owner without a deal", doorName));
    } else {
        return;
    }
    bot.Wait(30);
    phase = Phase::Done;
}

void AutoplayDoors::WaitForTimeout(game::DoorInteraction& door) {
    bot.Stop();
    auto* knock = door.object().GetComponent<engine::BoxCollider>();
    if (!bot.session->isAtInitialPosition) ownerCame = true;
    const bool knockable = knock && knock->enabled() && bot.session->isAtInitialPosition;
    if (!ownerCame || !knockable) return;
    bot.Say(fmt::format("nobody talked to the {} owner; the door is knockable again", doorName));
    phase = Phase::Done;
}

}  // namespace app
