/*
 * Turns what the camera looks at into a prompt and an action on the pick button. While nothing is
 * held, Update casts a ray, and the layer of the object hit decides the prompt, the look slot and
 * the button's listener. A tap then talks, picks up, knocks or collects cash. Picking up fills
 * heldItem, which stops the ray until DropItem or ThrowItem empties it through Release.
 * currentHover, actionTarget and actionKind remember the last result, so prompts and listeners
 * change only when the look does.
 */
#include "game/world/InteractionSystem.h"

#include "engine/core/Log.h"
#include "engine/data/PrefTransaction.h"
#include "engine/data/StringTable.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/Game_Controller.h"
#include "game/progression/CoinHandler.h"
#include "game/shop/WeedGameManager.h"
#include "game/trash/BagCash.h"
#include "game/trash/MachineCash.h"
#include "game/ui/SoundManager.h"
#include "game/ui/effects/ObjectivePanelHighlighter.h"
#include "game/world/DoorInteraction.h"
#include "game/world/NPCInteraction.h"
#include "game/world/PatrollingNPC.h"
#include "game/world/RoamingNPC.h"
#include "game/world/UIInteraction.h"

namespace game {
namespace {

// String table keys of the prompts.
constexpr const char* kChatPrompt = "prompt_tap_to_chat";
constexpr const char* kPickPrompt = "prompt_tap_to_pick";
constexpr const char* kKnockPrompt = "prompt_tap_to_knock";
constexpr const char* kCashPrompt = "prompt_tap_to_pick_cash";
constexpr int kMachineCashCoins = 1000;
constexpr int kMoneyBagCoins = 100;

// Buttons are optional in the scene, and an unset one is skipped. Showing works on the button's
// object, so its listeners stay in place.
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->object().SetActive(shown);
}

// Every tap of the player is heard and felt; `cue` picks the sound.
void PlayCue(void (SoundManager::*cue)()) {
    // The cue is a pointer to a SoundManager method, so callers name the sound and the haptics
    // follow. Without a sound manager the tap is silent.
    if (auto& sound = Game_Controller::Instance().soundManager) {
        (sound.get()->*cue)();
        sound->Play_Haptics();
    }
}

}  // namespace

void InteractionSystem::Start() {
    if (!cameraTransform) engine::Log::Warning("InteractionSystem: cameraTransform is not set; nothing can be used");
    if (!holdParent) engine::Log::Warning("InteractionSystem: holdParent is not set; items are carried at the scene root");
    SetShown(pickButton, false);
    SetShown(dropButton, false);
    SetShown(throwButton, false);
    // The listeners hold a Ref instead of a bare this and test it on each click, because a button
    // can outlive this component.
    const engine::Ref<InteractionSystem> self(*this);
    auto bind = [](const engine::Ref<engine::Button>& button, std::function<void()> action) {
        if (button) button->onClick.AddListener(std::move(action));
    };
    // This binding lasts until the first target is seen; BindAction then replaces it.
    bind(pickButton, [self] { if (self) self->PickupItem(); });
    bind(dropButton, [self] { if (self) self->DropItem(); });
    bind(throwButton, [self] { if (self) self->ThrowItem(); });
}

void InteractionSystem::Update() {
    // With an item in hand no ray is cast, so the pick button and the prompts stay away until the
    // release.
    if (!heldItem) CheckInteractionRaycast();
}

// The layer masks are tried in a fixed order: NPC, pickup, door, machine cash, money bag. The
// first match wins, so a layer set in two masks acts as the earlier one.
void InteractionSystem::CheckInteractionRaycast() {
    if (!cameraTransform) return;
    const engine::Ray ray(cameraTransform->position(), cameraTransform->forward());
    if (engine::SceneObject* seen = LookTarget::Cast(ray, interactionRange, engine::LayerMask::kDefaultRaycastLayers)) {
        engine::SceneObject& target = *seen;
        const int layer = target.layer;
        if (npcLayer.Contains(layer)) {
            Hover(HoverState::NPC, kChatPrompt);
            Detect(npcInView, target, HoverState::NPC);
            return;
        }
        // From here on the target is no NPC, so one seen in an earlier frame is let go.
        ClearNpcInView();
        if (pickupLayer.Contains(layer)) {
            Hover(HoverState::Item, kPickPrompt);
            Detect(itemInView, target, HoverState::Item);
            return;
        }
        if (doorLayer.Contains(layer)) {
            Hover(HoverState::Door, kKnockPrompt);
            Detect(doorInView, target, HoverState::Door);
            return;
        }
        if (machineCashLayer.Contains(layer)) {
            Hover(HoverState::MachineCash, kCashPrompt);
            Detect(doorInView, target, HoverState::MachineCash);
            return;
        }
        if (moneyBagLayer.Contains(layer)) {
            Hover(HoverState::MoneyBag, kCashPrompt);
            Detect(doorInView, target, HoverState::MoneyBag);
            return;
        }
    }
    // Reached when the ray hits nothing within range, or something on a layer outside the five
    // masks.
    ClearHover();
    ClearItemInView();
    ClearNpcInView();
}

// Called on each frame with a target, but the panel is told only when the kind changes; otherwise
// its pop-up would restart each frame. Looking from one NPC straight to another keeps the prompt,
// while Detect still rebinds the button.
void InteractionSystem::Hover(HoverState state, const char* prompt) {
    if (currentHover == state) return;
    currentHover = state;
    if (hoverPanel) hoverPanel->ShowPanel(engine::Text(prompt));
}

// The early return keeps the panel's shrink from restarting on each frame without a target.
void InteractionSystem::ClearHover() {
    if (currentHover == HoverState::None) return;
    currentHover = HoverState::None;
    if (hoverPanel) hoverPanel->HidePanel();
}

// doorInView serves doors and both kinds of cash, so clearing it covers all three.
void InteractionSystem::ClearItemInView() {
    itemInView.Clear();
    doorInView.Clear();
    SetShown(pickButton, false);
}

void InteractionSystem::ClearNpcInView() { npcInView.Clear(); }

void InteractionSystem::Detect(LookTarget& slot, engine::SceneObject& target, HoverState kind) {
    slot.See(target);
    if (!pickButton) return;
    SetShown(pickButton, true);
    // Both object and kind are compared, so a steady look binds once. Looking away only hides the
    // button; looking back at the same object shows it with its listener still valid.
    if (actionTarget.get() != &target || actionKind != kind) BindAction(target, kind);
}

// Needs a pickButton, which Detect has checked.
void InteractionSystem::BindAction(engine::SceneObject& target, HoverState kind) {
    actionTarget = target;
    actionKind = kind;
    const engine::Ref<InteractionSystem> self(*this);
    // The target may be gone by the time of the tap, so the listener keeps a Ref and tests it.
    const engine::Ref<engine::SceneObject> seen(target);
    // Without this, one tap would also run the actions of targets seen before.
    pickButton->onClick.RemoveAllListeners();
    switch (kind) {
    case HoverState::NPC:
        pickButton->onClick.AddListener([self, seen] { if (self && seen) self->ShowInteractionPanel(*seen); });
        break;
    case HoverState::Item:
        // No target is captured here: PickupItem takes whatever itemInView holds at the tap.
        pickButton->onClick.AddListener([self] { if (self) self->PickupItem(); });
        break;
    case HoverState::Door:
        pickButton->onClick.AddListener([self, seen] { if (self && seen) self->KnockDoor(*seen); });
        break;
    case HoverState::MachineCash:
        pickButton->onClick.AddListener([self, seen] { if (self && seen) self->PickMachineCash(*seen); });
        break;
    case HoverState::MoneyBag:
        pickButton->onClick.AddListener([self, seen] { if (self && seen) self->PickMoneyBagCash(*seen); });
        break;
    case HoverState::None:
        break;
    }
}

// Does nothing without an item in view, so a tap on the button as Start bound it is harmless.
void InteractionSystem::PickupItem() {
    if (!itemInView) return;
    if (hoverPanel) hoverPanel->HidePanel();
    // Stored before itemInView is cleared, since that slot is where the item comes from.
    heldItem = *itemInView.get();
    currentHover = HoverState::None;
    itemInView.Clear();  // a held item is not outlined

    SetShown(pickButton, false);
    SetShown(dropButton, true);
    SetShown(throwButton, true);

    if (auto* body = heldItem->GetComponent<engine::Rigidbody>()) {
        // While carried, the body must follow the hand and not gravity or collisions; Release
        // turns this back.
        body->isKinematic = true;
        body->SetVelocity({0, 0, 0});
    }
    engine::Transform& tf = heldItem->transform();
    tf.SetParent(holdParent.get(), true);
    // The item glides to the hold point's origin and turns upright with it, both over
    // moveDuration.
    engine::Tweens::MoveLocal(tf, {0, 0, 0}, moveDuration);
    engine::Tweens::RotateLocal(tf, engine::Vector3(0, 0, 0), moveDuration);
    PlayCue(&SoundManager::PlayPickItem);
}

void InteractionSystem::DropItem() { Release(false); }

void InteractionSystem::ThrowItem() { Release(true); }

// Dropping and throwing share all steps but the push. With empty hands nothing happens, not even
// the sound.
void InteractionSystem::Release(bool thrown) {
    if (!heldItem) return;
    SetShown(dropButton, false);
    SetShown(throwButton, false);
    engine::Transform& tf = heldItem->transform();
    // A release during the settle must not keep pulling the item towards the hold point.
    engine::Tweens::Kill(tf);
    tf.SetParent(nullptr, true);
    if (auto* body = heldItem->GetComponent<engine::Rigidbody>()) {
        // Physics has to be back on before the push, because a kinematic body does not react to
        // forces.
        body->isKinematic = false;
        // The throw follows the camera's forward direction; without a camera it ends as a plain
        // drop.
        if (thrown && cameraTransform)
            body->AddForce(cameraTransform->forward() * throwForce, engine::ForceMode::VelocityChange);
    }
    // Emptied last, as the steps above still use the item. The next Update casts the ray again.
    heldItem = {};
    PlayCue(&SoundManager::PlayDropItem);
}

// Shared start of the talk, knock and cash actions. Resetting currentHover matters: if the player
// still looks at the same object, the next ray counts as a change and shows the prompt again.
void InteractionSystem::EndHoverForAction() {
    if (hoverPanel) hoverPanel->HidePanel();
    currentHover = HoverState::None;
    SetShown(pickButton, false);
}

// Each component on the NPC is optional. Without an NPCInteraction the panel is opened with null
// data, and without a PatrollingNPC it gets null for the walker.
void InteractionSystem::ShowInteractionPanel(engine::SceneObject& npcObject) {
    EndHoverForAction();
    auto* patrolling = npcObject.GetComponent<PatrollingNPC>();
    // The NPC turns to the player's eyes: this component may sit on an object of its own.
    if (patrolling) patrolling->EnterIdle(cameraTransform ? cameraTransform.get() : &transform(), false);
    // A wandering person stands still for the talk as well.
    if (auto* roaming = npcObject.GetComponent<RoamingNPC>()) roaming->OnTapped();
    const auto* talker = npcObject.GetComponent<NPCInteraction>();
    if (auto& panel = Game_Controller::Instance().uiInteraction)
        panel->ShowInteraction(talker ? talker->npcData.get() : nullptr, patrolling);
    PlayCue(&SoundManager::_BtnSound);
}

void InteractionSystem::KnockDoor(engine::SceneObject& door) {
    EndHoverForAction();
    PlayCue(&SoundManager::PlayDoorKnock);
    if (auto* knocked = door.GetComponent<DoorInteraction>()) {
        // Set before OnKnock, which switches off the collider of CurrentDoor; the other order
        // would hit the door knocked before.
        DoorInteraction::CurrentDoor = knocked;
        knocked->OnKnock();
    }
}

void InteractionSystem::PickMachineCash(engine::SceneObject& machineCash) {
    EndHoverForAction();
    PlayCue(&SoundManager::_BtnSound);
    // The ray hits the bundle; the machine may sit on the bundle or on the cabinet around it.
    auto* machine = machineCash.GetComponentInParent<MachineCash>();
    // Left before the transaction opens, so a bundle without a machine pays nothing and changes no
    // level.
    if (!machine) return;
    // The end of a trash level: paid, then on to the next one. The pay (with whatever the scene
    // binds to the cash being taken) and the level's end are saved together, so a restart never
    // pays twice nor loses the pay.
    engine::PrefTransaction cash;
    // The order is cash taken, level ended, coins added, next level. EndLevel therefore still runs
    // in the finished level, and the 1000 coins are in the wallet before NextLevel.
    machine->CashIn();
    Game_Controller& registry = Game_Controller::Instance();
    if (auto& session = registry.gameManager) session->EndLevel();
    if (auto& wallet = registry.coinHandler) {
        wallet->AddCoins(kMachineCashCoins);
        wallet->NextLevel();
    }
}

// Unlike the machine's cash, this does not end the level: it adds 100 coins, changes the objective
// and activates the "Shop" location.
void InteractionSystem::PickMoneyBagCash(engine::SceneObject& bagCash) {
    EndHoverForAction();
    PlayCue(&SoundManager::_BtnSound);
    auto* bag = bagCash.GetComponentInParent<BagCash>();
    if (!bag) return;
    // The bag's status is switched off before the coins are added. The wallet, objective and
    // location steps are independent, so a missing manager skips only its own.
    bag->MoneyBagStatus(false);
    Game_Controller& registry = Game_Controller::Instance();
    if (auto& wallet = registry.coinHandler) wallet->AddCoins(kMoneyBagCoins);
    if (auto& objective = registry.objectivePanelHighlighter) objective->ChangeObjective(1);
    if (auto& places = registry.weedGameManager) places->ActivateLocationByName("Shop");
}

}  // namespace game
