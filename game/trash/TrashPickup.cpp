#include "game/trash/TrashPickup.h"

#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/data/PrefTransaction.h"
#include "engine/data/StringTable.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/core/Game_Controller.h"
#include "game/inventory/InventoryService.h"
#include "game/trash/ArcFlight.h"
#include "game/trash/DumpZone.h"
#include "game/trash/TrashSpawner.h"
#include "game/ui/SoundManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace game {
namespace {

// A bag fill at or below this is empty (the bag model's own threshold).
constexpr float kEmptyBag = 0.01f;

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
    if (auto& inventory = Game_Controller::Instance().inventoryService) {
        inventory->mainBagTapped.AddListener([self = engine::Ref<TrashPickup>(*this)](BagTap& tap) {
            if (self) self->OnBagTapped(tap);
        });
    }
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
    engine::SceneObject* seen =
        LookTarget::Cast(playerCamera->ScreenPointToRay(centre), pickupRange, raycastBlockingLayers);
    Trash* trash = seen ? seen->GetComponent<Trash>() : nullptr;
    if (!trash) {
        LoseSight();
        return;
    }
    SetShown(pickupButton.get(), true);
    currentTrash = *trash;
    // Looking straight from one piece to the next moves the outline with the view.
    currentOutline.See(*seen);
}

void TrashPickup::LoseSight() {
    SetShown(pickupButton.get(), false);
    currentOutline.Clear();
    currentTrash = {};
}

void TrashPickup::OnPickupButtonClicked() {
    if (!currentTrash) return;
    Game_Controller& registry = Game_Controller::Instance();
    if (auto& sound = registry.soundManager) {
        sound->_BtnSound();
        sound->Play_Haptics();
    }

    // The bag's fill and the piece's place in the bin are one pickup: they are saved together at
    // the tap, so a quit during the flight finds the piece in the bin the bag already counts.
    engine::PrefTransaction pickup;
    // Without a bag inventory in the scene the piece is taken without filling a bag.
    std::string itemId;
    if (auto& inventory = registry.inventoryService) {
        InventoryItemModel* bag = inventory->TryDistributeTrash(currentTrash->basketFillValue);
        if (!bag) {
            SetShown(addBinPopUp.get(), true);
            SetShown(pointArrow.get(), true);
            return;
        }
        itemId = bag->itemId;
    }
    if (auto& spawner = registry.trashSpawner)
        spawner->SaveTrashState(currentTrash->transform(), TrashSpawner::TrashState::InBin);
    // One flush for the whole pickup, when its transaction commits.
    engine::PrefStore::Current().Save();

    SetShown(pickupButton.get(), false);
    currentOutline.Clear();
    AnimateTrashToHand(currentTrash->transform(), itemId);
    currentTrash = {};
    CountPickupForAds();
}

void TrashPickup::CountPickupForAds() {
    ++trashCount;
    if (trashCount != trashCountNumberRemoteConfig) return;
    engine::Log::Info("counter achieved =======");
    trashCount = 0;
    AppLovinAndAdmobManager::RequestInterstitial(AppLovinAndAdmobManager::InterstitialAdPlacement::TrashCount);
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

    ArcFlight(trashTf, binInHandPos->position(), arcHeight, moveDuration, *this)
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
        engine::Log::Warning("TrashPickup: no TrashSpawner; the picked piece is not counted");
        return;
    }
    spawner->IncrementPickedCount();
    spawner->CheckTrashStatusAndProceed();
    UpdateTrashCounterUI();
}

void TrashPickup::DumpTrashForModel([[maybe_unused]] const std::string& itemId, float valueToDump) {
    if (isDumping) return;
    isDumping = true;
    // A bag clamped at full counts less than the pieces it took, so the bags can run out before
    // the bin does: once no bag holds anything more, this dump takes every piece left.
    const float worth = BagsHoldMore() ? valueToDump : std::numeric_limits<float>::infinity();
    std::vector<engine::Ref<engine::Transform>> pieces = PiecesWorth(worth);
    // Saved as dumped at once, in the step that emptied the bag: a quit mid-dump then never
    // leaves pieces in the bin that no bag accounts for.
    if (auto& spawner = Game_Controller::Instance().trashSpawner) {
        for (const auto& piece : pieces) spawner->SaveTrashState(*piece, TrashSpawner::TrashState::Dumped);
        engine::PrefStore::Current().Save();
    }
    StartRoutine(DumpSequence(std::move(pieces)));
}

void TrashPickup::OnBagTapped(BagTap& tap) {
    Game_Controller& registry = Game_Controller::Instance();
    if (!registry.dumpZone || !registry.dumpZone->isPlayerInDumpZone || !registry.inventoryService) return;
    tap.taken = true;
    InventoryService& inventory = *registry.inventoryService;
    if (isDumping) {
        inventory.RefuseBag(tap.bag);
        return;
    }
    // The emptied bag and the pieces it sends out of the bin are one dump step.
    engine::PrefTransaction dumpStep;
    const float worth = inventory.EmptyBag(tap.bag);
    DumpTrashForModel(tap.bag.itemId, worth);
    engine::Log::Info("Started dump process");
}

bool TrashPickup::BagsHoldMore() {
    auto& inventory = Game_Controller::Instance().inventoryService;
    // Without bags the dump goes by the worth asked for alone.
    if (!inventory) return true;
    return std::any_of(inventory->models().begin(), inventory->models().end(),
                       [](const auto& bag) { return bag->sliderValue > kEmptyBag; });
}

std::vector<engine::Ref<engine::Transform>> TrashPickup::PiecesWorth(float remaining) const {
    std::vector<engine::Ref<engine::Transform>> taken;
    if (!binInHandPos) {
        engine::Log::Error("TrashPickup: binInHandPos is not set; nothing to dump");
        return taken;
    }
    const std::vector<engine::Transform*> children = binInHandPos->Children();
    for (auto it = children.rbegin(); it != children.rend() && remaining > 0; ++it) {
        const Trash* trash = (*it)->object().GetComponent<Trash>();
        if (!trash) continue;
        taken.emplace_back(**it);
        remaining -= trash->basketFillValue;
    }
    return taken;
}

engine::Routine TrashPickup::DumpSequence(std::vector<engine::Ref<engine::Transform>> pieces) {
    for (const engine::Ref<engine::Transform>& piece : pieces) {
        // A piece destroyed by other means meanwhile is skipped.
        if (!piece || !piece->object().GetComponent<Trash>()) continue;
        co_await DumpOne(piece);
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
        if (auto& sound = Game_Controller::Instance().soundManager) sound->PlayDropItem();
        const engine::Tween flight = ArcFlight(*piece, trashPoint->position(), dumpArcHeight, dumpDuration, *this);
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
    if (trashLeftText) trashLeftText->text = engine::FormatText("trash_left", std::max(spawned - picked, 0));
}

}  // namespace game
