#include "game/trash/TrashPickup.h"

#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/core/Game_Controller.h"
#include "game/inventory/InventoryService.h"
#include "game/trash/TrashSpawner.h"
#include "game/ui/SoundManager.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

namespace game {
namespace {

constexpr int kInBin = 0;
constexpr int kPathResolution = 10;

void SetShown(const engine::Component* widget, bool shown) {
    if (widget) widget->object().SetActive(shown);
}

}  // namespace

void TrashPickup::OnCreate() { Game_Controller::Instance().trashPickup = this; }

void TrashPickup::Start() {
    if (pickupButton) {
        pickupButton->onClick.RemoveAllListeners();
        pickupButton->onClick.AddListener([self = engine::Ref<TrashPickup>(*this)] {
            if (self) self->OnPickupButtonClicked();
        });
    } else {
        engine::Log::Warning("TrashPickup: pickupButton is not set; trash cannot be picked up");
    }
    if (!playerCamera) engine::Log::Warning("TrashPickup: playerCamera is not set; no trash is ever in view");
    SetShown(pickupButton.get(), false);
    SetShown(addBinPopUp.get(), false);
    SetShown(pointArrow.get(), false);
    UpdateTrashCounterUI();
    StartRoutine(TakeAdPacing());
}

engine::Routine TrashPickup::TakeAdPacing() {
    // The first level may start before the remote configuration has arrived.
    co_await engine::WaitUntil(&RemoteConfigManager::Settled);
    trashCountNumberRemoteConfig = RemoteConfigManager::Switches().TrashCountNumber;
}

void TrashPickup::Update() { ViewTrash(); }

void TrashPickup::ViewTrash() {
    if (!playerCamera) return;
    const engine::Vector2 screen = engine::Input::screenSize();
    const engine::Vector2 centre{std::floor(screen.x / 2), std::floor(screen.y / 2)};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(playerCamera->ScreenPointToRay(centre), hit, pickupRange, raycastBlockingLayers)) {
        LoseSight();
        return;
    }
    engine::SceneObject& seen = hit.object();
    Trash* trash = seen.GetComponent<Trash>();
    if (!trash) {
        LoseSight();
        return;
    }
    SetShown(pickupButton.get(), true);
    currentTrash = *trash;
    if (engine::Outline* outline = seen.GetComponent<engine::Outline>()) {
        // Looking straight from one piece to the next must not leave the first one lit.
        if (currentOutline && currentOutline.get() != outline) currentOutline->SetEnabled(false);
        outline->SetEnabled(true);
        currentOutline = *outline;
    }
}

void TrashPickup::LoseSight() {
    SetShown(pickupButton.get(), false);
    if (currentOutline) currentOutline->SetEnabled(false);
    currentOutline = {};
    currentTrash = {};
}

void TrashPickup::OnPickupButtonClicked() {
    if (!currentTrash) return;
    Game_Controller& registry = Game_Controller::Instance();
    if (auto& sound = registry.soundManager) {
        sound->_BtnSound();
        sound->Play_Haptics();
    }

    // Without a bag inventory in the scene the piece is taken without filling a bag.
    std::string itemId;
    if (auto& inventory = registry.inventoryService) {
        InventoryItemModel* bag = inventory->TryDistributeTrash(*currentTrash);
        if (!bag) {
            SetShown(addBinPopUp.get(), true);
            SetShown(pointArrow.get(), true);
            return;
        }
        itemId = bag->itemId;
    }

    SetShown(pickupButton.get(), false);
    if (currentOutline) currentOutline->SetEnabled(false);
    currentOutline = {};
    AnimateTrashToHand(currentTrash->transform(), itemId);
    currentTrash = {};
    CountPickupForAds();
}

void TrashPickup::CountPickupForAds() {
    ++trashCount;
    if (trashCount != trashCountNumberRemoteConfig) return;
    engine::Log::Info("counter achieved =======");
    trashCount = 0;
    if (auto* policy = AppLovinAndAdmobManager::instance())
        policy->ShowInterstitial(AppLovinAndAdmobManager::InterstitialAdPlacement::TrashCount);
}

void TrashPickup::AnimateTrashToHand(engine::Transform& trashTf, const std::string& itemId) {
    if (!binInHandPos) {
        engine::Log::Error("TrashPickup: binInHandPos is not set; the piece stays where it lies");
        return;
    }
    engine::SceneObject& piece = trashTf.object();
    if (auto* body = piece.GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    // Off the ray at once, so a second tap cannot start a second flight.
    if (auto* collider = piece.GetComponent<engine::Collider>()) collider->SetEnabled(false);

    const engine::Vector3 start = trashTf.position();
    const engine::Vector3 end = binInHandPos->position();
    const engine::Vector3 middle = (start + end) * 0.5f + engine::Vector3(0, arcHeight, 0);
    engine::Tweens::Path(trashTf, {middle, end}, moveDuration, kPathResolution)
        .SetEase(engine::Ease::InOutQuad)
        .SetLink(*this)
        .OnComplete([this, tf = engine::Ref<engine::Transform>(trashTf), itemId] {
            if (tf) PutInBin(*tf, itemId);
        });
}

void TrashPickup::PutInBin(engine::Transform& trashTf, const std::string& itemId) {
    trashTf.SetParent(binInHandPos.get(), true);
    trashTf.object().SetActive(false);
    if (auto* trash = trashTf.object().GetComponent<Trash>()) trash->itemId = itemId;

    auto& spawner = Game_Controller::Instance().trashSpawner;
    if (!spawner) {
        engine::Log::Warning("TrashPickup: no TrashSpawner; the picked piece is not saved");
        return;
    }
    const std::string key = spawner->GetTrashKeyFromTransform(trashTf);
    if (!key.empty()) {
        engine::PrefStore& store = engine::PrefStore::Current();
        store.SetInt(key, kInBin);
        store.Save();
    }
    spawner->IncrementPickedCount();
    spawner->CheckTrashStatusAndProceed();
    UpdateTrashCounterUI();
}

void TrashPickup::DumpTrashForModel([[maybe_unused]] const std::string& itemId, float valueToDump) {
    if (isDumping) return;
    isDumping = true;
    StartRoutine(DumpSequence(valueToDump));
}

engine::Routine TrashPickup::DumpSequence(float remaining) {
    std::vector<engine::Ref<engine::Transform>> pieces;
    if (binInHandPos) {
        for (engine::Transform* child : binInHandPos->Children())
            if (child->object().GetComponent<Trash>()) pieces.emplace_back(*child);
    } else {
        engine::Log::Error("TrashPickup: binInHandPos is not set; nothing to dump");
    }
    for (auto it = pieces.rbegin(); it != pieces.rend() && remaining > 0; ++it) {
        // A piece destroyed by other means meanwhile is skipped.
        if (!*it) continue;
        Trash* trash = (*it)->object().GetComponent<Trash>();
        if (!trash) continue;
        const float fill = trash->basketFillValue;
        co_await DumpOne(*it);
        remaining -= fill;
    }
    isDumping = false;
}

engine::Routine TrashPickup::DumpOne(engine::Ref<engine::Transform> piece) {
    if (!piece || !binInHandPos) co_return;
    piece->SetParent(nullptr, true);
    piece->SetPositionAndRotation(binInHandPos->position(), engine::MakeQuaternion(0, 0, 0, 1));
    piece->object().SetActive(true);
    co_await engine::NextFrame();
    if (!piece) co_return;

    if (!trashPoint) {
        engine::Log::Error("TrashPickup: trashPoint is not set; the piece is dumped where it is");
    } else {
        const engine::Vector3 start = piece->position();
        const engine::Vector3 end = trashPoint->position();
        const engine::Vector3 middle = (start + end) * 0.5f + engine::Vector3(0, dumpArcHeight, 0);
        if (auto& sound = Game_Controller::Instance().soundManager) sound->PlayDropItem();
        const engine::Tween flight = engine::Tweens::Path(*piece, {middle, end}, dumpDuration, kPathResolution)
                                         .SetEase(engine::Ease::InOutQuad)
                                         .SetLink(*this);
        co_await engine::WaitUntil([flight] { return !flight.IsActive(); });
    }
    if (!piece) co_return;
    if (auto& spawner = Game_Controller::Instance().trashSpawner) spawner->MarkTrashAsDeleted(piece->object());
    UpdateTrashCounterUI();
}

void TrashPickup::UpdateTrashCounterUI() {
    if (!trashCounterText) return;
    auto& spawner = Game_Controller::Instance().trashSpawner;
    const int picked = spawner ? spawner->TotalTrashPicked() : 0;
    const int spawned = spawner ? spawner->TotalTrashSpawned() : 0;
    trashCounterText->text = fmt::format("{} / {}", picked, spawned);
}

}  // namespace game
