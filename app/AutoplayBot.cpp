/*
 * Plays the trash street one frame at a time, choosing from the game's state what the bot's hands
 * do next. A frame passes through gates in order: lifting the finger, spotting a new level,
 * sitting out a wait, clearing overlays, then one decision. The steps look at the scene afresh and
 * return after at most one successful tap, and Wait holds back the next until the game has
 * reacted. In shop mode the decision goes to the shop bot instead.
 */
#include "app/AutoplayBot.h"

#include "app/BotPaths.h"
#include "engine/core/Transform.h"
#include "game/inventory/InventoryService.h"
#include "game/trash/DumpZone.h"
#include "game/trash/GameManager.h"
#include "game/trash/TrashPickup.h"
#include "game/trash/TrashSpawner.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/fpc/FirstPersonController.h"

#include <fmt/format.h>

namespace app {
namespace {

// Metres from a thing the bot stands to use it: far enough that a piece on the road, seen from the
// pavement, is within the camera's 50 degrees of looking down, since the ground hides what is
// below that.
constexpr float kReach = 1.8f;
constexpr int kFramesAfterOverlayTap = 10;
constexpr int kFramesAfterTap = 70;    // a pickup's flight, a bag's dump step

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

AutoplayBot::AutoplayBot(engine::Engine& engine, int levels, DoorsMode doorsMode)
    : hands(engine), levelsAsked(levels), doors(hands, doorsMode) {}

void AutoplayBot::FeedInput() {
    // Counted before any return, so SecondsPlayed includes waits and ads: 600 frames are 10 s.
    ++framesFed;
    if (hands.LiftsTheFinger()) return;
    if (shopMode) {
        if (hands.WaitsOn()) return;
        if (hands.Player() && !Finished() && !ClearTheScreen()) shop.Step();
        return;
    }
    // A new scene is a new level: the last one was finished by the cash.
    game::GameManager* current = hands.FindOfType<game::GameManager>();
    // Tested before WaitsOn, so a new scene is noticed during a wait. The first level only sets
    // session; with one level asked, the second GameManager raises levelsDone to 1 and Finished
    // stops further decisions.
    if (current && current != session.get()) {
        // The last level's session was destroyed with its scene: the Ref is set, but empty.
        if (!session.IsUnset()) {
            ++levelsDone;
            BotSays(fmt::format("level {} finished", levelsDone));
        }
        session = current;
        bagsReady = false;
        hands.NewLevel();
        doors.NewLevel();
        hands.Wait(45);  // the screen fades in
    }
    if (hands.WaitsOn()) return;
    if (session && hands.Player() && !Finished() && !ClearTheScreen()) Decide();
}

bool AutoplayBot::ClearTheScreen() {
    // Tried before the ad check, so an ad's close button is tapped once it can be; until then the
    // last return keeps the bot idle.
    if (hands.TapFirst(paths::kOverlayAnswers)) {
        hands.Wait(kFramesAfterOverlayTap);
        return true;
    }
    // The bot plays for the street, not for coins: it turns the offer down, as most players do.
    if (hands.Tap(paths::kRewardOfferNoThanks)) {
        BotSays("no thanks to the reward offer");
        hands.Wait(kFramesAfterOverlayTap);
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
    if (hands.Shown(paths::kStartBanner)) {
        if (hands.Tap(paths::kStartBannerStart)) BotSays("started the day clock");
        return hands.Wait(10);
    }
    if (!bagsReady) return SetUpBags();
    // The doors get the frame before the objective, because taking the cash ends the level.
    if (doors.Step(*session)) return;
    switch (session->currentObjectiveIndex) {
        case 0: return CollectTrash();
        case 1: return DumpBags();
        default: return TakeCash();
    }
}

void AutoplayBot::SetUpBags() {
    auto* inventory = hands.FindOfType<game::InventoryService>();
    if (!inventory) {
        bagsReady = true;
        return;
    }
    int inMain = 0;
    for (const auto& model : inventory->models()) inMain += model->isInTrunk ? 0 : 1;
    const bool trunkOpen = hands.Shown(paths::kTrunkPanel);
    // Three bags in the main panel are enough, or all of them when there are fewer: two bags, both
    // in main, give 2 == 2. An open trunk is closed first, and bagsReady waits for a later call
    // that finds it closed.
    if (inMain >= 3 || inMain == static_cast<int>(inventory->models().size())) {
        if (trunkOpen) hands.Tap(paths::kTrunkClose);
        bagsReady = !trunkOpen;
        return;
    }
    if (!trunkOpen) {
        hands.Tap(paths::kTrunkButton);
        hands.Wait(10);
        return;
    }
    for (int slot = 0; slot < paths::kSlots; ++slot)
        if (hands.TapPart(fmt::format(paths::kTrunkSlot, slot), paths::kBagView)) {
            BotSays(fmt::format("moved a bag from trunk slot {} to the main panel", slot));
            hands.Wait(10);
            return;
        }
    // No trunk slot took the tap, so the bot settles for the bags it has.
    bagsReady = true;
}

void AutoplayBot::CollectTrash() {
    auto* spawner = hands.FindOfType<game::TrashSpawner>();
    if (!spawner || !spawner->trashParent || spawner->trashParent->childCount() == 0) return hands.Stop();
    const engine::Vector3 me = hands.Player()->transform().position();
    engine::Transform* nearest = nullptr;
    for (engine::Transform* piece : spawner->trashParent->Children())
        if (!nearest || engine::Distance(piece->position(), me) < engine::Distance(nearest->position(), me)) nearest = piece;
    const engine::Vector3 target = nearest->position();
    engine::Vector3 away = Flat(me - target);
    // Within 1 cm of the piece there is no usable direction, and normalizing a zero vector gives
    // NaN, so a fixed one is used. From (5, 0, 0) with a piece at the origin, away is (1, 0, 0)
    // and the bot heads for (1.8, 0, 0).
    away = glm::length(away) > 0.01f ? glm::normalize(away) : engine::Vector3(0, 0, -1);
    if (!hands.WalkTo(target + away * kReach, 0.35f)) {
        aimFrames = 0;
        return;
    }
    // Only frames that face the piece count, and the fourth one taps. The count restarts whether
    // or not the tap landed.
    if (!hands.Face(target) || ++aimFrames < 4) return;
    aimFrames = 0;
    if (hands.Tap(paths::kPickupButton)) {
        BotSays(fmt::format("picked a piece, {} left", spawner->trashParent->childCount() - 1));
        hands.Wait(kFramesAfterTap);
    }
}

void AutoplayBot::DumpBags() {
    engine::SceneObject* zone = hands.Find(paths::kDumpZone);
    if (!zone) return hands.Stop();
    // The zone's own test decides arrival, not WalkTo's result.
    if (auto* inside = zone->GetComponent<game::DumpZone>(); !inside || !inside->IsPlayerInDumpZone()) {
        hands.WalkTo(zone->transform().position(), 0.5f);
        return;
    }
    hands.Stop();
    auto* pickup = hands.FindOfType<game::TrashPickup>();
    auto* inventory = hands.FindOfType<game::InventoryService>();
    if (!inventory || (pickup && pickup->IsDumping())) return;
    // One bag a call: empty bags and those in the trunk are passed over, and a bag whose slot
    // cannot be tapped gives way to the next.
    for (const auto& model : inventory->models())
        if (!model->isInTrunk && model->sliderValue > 0 &&
            hands.TapPart(fmt::format(paths::kMainSlot, model->slotIndex), paths::kBagView)) {
            BotSays(fmt::format("emptied {} at the dump site", model->itemName));
            hands.Wait(kFramesAfterTap);
            return;
        }
}

void AutoplayBot::TakeCash() {
    engine::SceneObject* cash = hands.Find(paths::kCashBundle);
    engine::SceneObject* machine = hands.Find(paths::kCashMachine);
    if (!cash || !machine || !cash->activeInHierarchy()) return hands.Stop();
    const engine::Vector3 target = cash->transform().position();
    // Ground direction from the machine to the cash, which puts the bot 1.4 m from the cash on the
    // side away from the machine.
    const engine::Vector3 out = glm::normalize(Flat(target - machine->transform().position()));
    if (!hands.WalkTo(target + out * 1.4f, 0.35f)) return;
    if (!hands.Face(target) || ++aimFrames < 4) return;
    aimFrames = 0;
    if (hands.Tap(paths::kPickButton)) {
        BotSays("took the cash");
        hands.Wait(60);
    }
}

}  // namespace app
