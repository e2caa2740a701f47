#include "game/core/GameManager.h"

#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/data/RestoredPrefs.h"
#include "engine/data/StringTable.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/inventory/InventoryService.h"
#include "game/progression/CoinHandler.h"
#include "game/trash/MachineCash.h"
#include "game/trash/Trash.h"
#include "game/trash/TrashBinHandler.h"
#include "game/trash/TrashPickup.h"
#include "game/trash/TrashSpawner.h"
#include "game/ui/effects/ObjectivePanelHighlighter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {
namespace {

constexpr int kDumpingObjective = 1;
constexpr int kCashObjective = 2;
// Farther than this from the level's start is nowhere on the street a player could have walked.
constexpr float kMaxSavedDistance = 250;
// Bag fill below which two amounts count as the same (the bag model's own threshold).
constexpr float kFillTolerance = 0.01f;

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <typename T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

}  // namespace

void GameManager::OnCreate() {
    Game_Controller::Instance().gameManager = this;
    engine::PrefStore& store = engine::PrefStore::Current();
    if (!store.HasKey(keys::GameStart)) {
        store.SetInt(keys::SelectedLevel, 0);
        store.SetInt(keys::TotalLevels, 4);
        store.SetInt(keys::GameStart, 1);
    }
    RepairSelectedLevel();
    LoadGameState();
}

void GameManager::Start() {
    StartLevel();
    StartRoutine(ResumeLevel());
}

// A level the lists do not reach has nothing to play: the nearest one that has is played, and the
// game over comes after the last one the lists hold.
void GameManager::RepairSelectedLevel() {
    const int last = static_cast<int>(allLevelTrashData.size()) - 1;
    if (last < 0) return;
    engine::RestoreInt(keys::SelectedLevel, 0, 0, last);
    engine::RestoreInt(keys::TotalLevels, last, 0, last);
}

void GameManager::OnApplicationQuit() { SaveGameState(); }

std::string GameManager::LevelKey(std::string_view suffix) const {
    return keys::LevelPrefix(selectedLevel) + std::string(suffix);
}

const GameManager::LevelsHandler* GameManager::SelectedHandler() const { return At(levelHandler, selectedLevel); }

void GameManager::LoadGameState() {
    engine::PrefStore& store = engine::PrefStore::Current();
    selectedLevel = store.GetInt(keys::SelectedLevel, 0);
    isAtInitialPosition = store.GetInt(LevelKey(keys::InitialPosSuffix), 1) == 1;
    currentObjectiveIndex = store.GetInt(LevelKey(keys::ObjectiveIndexSuffix), 0);
    if (const LevelsHandler* handler = SelectedHandler())
        SetShown(handler->dumpingArea, store.GetInt(LevelKey(keys::DumpingAreaActiveSuffix), 0) == 1);

    hasLoadedPlayerPosition = store.HasKey(LevelKey(keys::PlayerPosXSuffix));
    if (hasLoadedPlayerPosition) {
        loadedPlayerPosition = {store.GetFloat(LevelKey(keys::PlayerPosXSuffix)),
                                store.GetFloat(LevelKey(keys::PlayerPosYSuffix)),
                                store.GetFloat(LevelKey(keys::PlayerPosZSuffix))};
        loadedPlayerRotation = engine::MakeQuaternion(
            store.GetFloat(LevelKey(keys::PlayerRotXSuffix)), store.GetFloat(LevelKey(keys::PlayerRotYSuffix)),
            store.GetFloat(LevelKey(keys::PlayerRotZSuffix)), store.GetFloat(LevelKey(keys::PlayerRotWSuffix), 1));
    }
}

// A saved pose that is not a number, or off the street, would leave the player nowhere to play
// from: the level's start is used instead. A rotation of any length is turned into a rotation.
void GameManager::RestorePlayerPose() {
    if (!hasLoadedPlayerPosition || !currentTrashData) return;
    const engine::Vector3 start = currentTrashData->playerPos.position;
    const engine::Vector3& saved = loadedPlayerPosition;
    const bool finite = std::isfinite(saved.x) && std::isfinite(saved.y) && std::isfinite(saved.z);
    if (!finite || engine::Distance(saved, start) > kMaxSavedDistance) {
        engine::Log::Warning("\"{}\" puts the player at ({}, {}, {}), off the street; starting at the level's start",
                             LevelKey(keys::PlayerPosXSuffix), saved.x, saved.y, saved.z);
        hasLoadedPlayerPosition = false;
        return;
    }
    engine::Quaternion& rotation = loadedPlayerRotation;
    const float length = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z +
                                   rotation.w * rotation.w);
    if (!std::isfinite(length) || length < 1e-3f) {
        engine::Log::Warning("\"{}\" holds no rotation; the player faces the level's start direction",
                             LevelKey(keys::PlayerRotXSuffix));
        rotation = currentTrashData->playerPos.rotation();
    } else {
        rotation = engine::MakeQuaternion(rotation.x / length, rotation.y / length, rotation.z / length,
                                          rotation.w / length);
    }
}

void GameManager::StartLevel() {
    selectedLevel = engine::PrefStore::Current().GetInt(keys::SelectedLevel, 0);
    engine::Log::Info("Selected Level{}", selectedLevel);

    const engine::Ref<LevelTrashData>* data = At(allLevelTrashData, selectedLevel);
    const engine::Ref<engine::SceneObject>* levelOwner = At(allOwners, selectedLevel);
    if (!data || !*data) {
        // A level past the designer lists has nothing to play; stay in the scene rather than crash.
        engine::Log::Error("Level {} has no level data: the level lists hold {} entries", selectedLevel,
                           allLevelTrashData.size());
    }
    currentTrashData = data ? *data : engine::Ref<LevelTrashData>();
    currentOwner = levelOwner ? *levelOwner : engine::Ref<engine::SceneObject>();

    if (trashSpawner) trashSpawner->SpawnTrashForLevel(selectedLevel);

    if (currentOwner && currentTrashData) {
        const Pose& post = isAtInitialPosition ? currentTrashData->ownerInitialPosition : currentTrashData->ownerDoorPosition;
        post.ApplyTo(currentOwner->transform());
    }

    if (const LevelsHandler* handler = SelectedHandler()) {
        SetShown(handler->shopPosition, currentObjectiveIndex <= 0);
        SetShown(handler->dumpingArea, currentObjectiveIndex > 0);
    }
    for (int index = 0; index < static_cast<int>(levelHandler.size()); ++index) {
        const LevelsHandler& handler = levelHandler[index];
        const bool current = index == selectedLevel;
        SetShown(handler.door, current);
        SetShown(handler.simpleDoor, !current);
        if (current && handler.door)
            if (auto* collider = handler.door->GetComponent<engine::BoxCollider>()) collider->SetEnabled(true);
    }

    RestorePlayerPose();
    if (player && currentTrashData) {
        currentTrashData->playerPos.ApplyTo(*player);
        if (hasLoadedPlayerPosition) player->SetPositionAndRotation(loadedPlayerPosition, loadedPlayerRotation);
    }

    if (currentTrashData && !currentTrashData->objectiveText.empty()) {
        const int last = static_cast<int>(currentTrashData->objectiveText.size()) - 1;
        const int clamped = std::clamp(currentObjectiveIndex, 0, last);
        if (clamped != currentObjectiveIndex) {
            engine::Log::Warning("\"{}\" holds {}, outside 0..{}; using {}", LevelKey(keys::ObjectiveIndexSuffix),
                                 currentObjectiveIndex, last, clamped);
            currentObjectiveIndex = clamped;
            engine::PrefStore::Current().SetInt(LevelKey(keys::ObjectiveIndexSuffix), clamped);
        }
        ShowObjective(currentObjectiveIndex);
    }
    SetShown(canvas, true);
}

// One frame in, when every part of the scene has restored itself, the level is brought to the
// step its trash says it is at: a restart can come between the steps of play (a pickup's last
// flight, the last piece of a dump, the cash taken but not yet advanced) or find a store changed
// by hand, and the level must still be one the player can finish.
engine::Routine GameManager::ResumeLevel() {
    co_await engine::NextFrame();
    if (!currentTrashData) co_return;
    Game_Controller& registry = Game_Controller::Instance();
    if (engine::PrefStore::Current().GetInt(LevelKey(keys::CashTakenSuffix), 0) == 1) {
        // Paid before the game closed, not yet advanced: the advance happens, the pay does not again.
        levelEnded = true;
        engine::Log::Info("Level {} was paid before the game closed; going on to the next one", selectedLevel);
        if (auto& wallet = registry.coinHandler) wallet->NextLevel();
        co_return;
    }
    const std::string objectiveKey = LevelKey(keys::ObjectiveIndexSuffix);
    // Saved mid-dump, pieces may sit in the bin that no bag accounts for any more.
    if (currentObjectiveIndex == kDumpingObjective) DropPiecesNoBagHolds();
    const bool levelHasTrash = trashSpawner && !currentTrashData->trashSpawns.empty();
    const bool noneLying = levelHasTrash && trashSpawner->ActiveTrashCount() == 0;
    if (noneLying && currentObjectiveIndex < kDumpingObjective) {
        engine::Log::Warning("\"{}\" holds {}, but no trash lies in the level; moving on to dumping", objectiveKey,
                             currentObjectiveIndex);
        trashSpawner->CheckTrashStatusAndProceed();
    }
    auto& bin = registry.trashBinHandler;
    if (noneLying && bin && bin->IsEmpty() && currentObjectiveIndex == kDumpingObjective) {
        engine::Log::Warning("\"{}\" holds {}, but the bin is empty; moving on to the cash", objectiveKey,
                             currentObjectiveIndex);
        bin->CheckIfBinIsEmpty();
    } else if (currentObjectiveIndex == kCashObjective) {
        // The machine hides its cash when the scene starts; a level restored at its cash phase
        // offers it again.
        if (auto& machine = registry.machineCash) machine->CashOut();
    }
}

// Pieces in the bin that no bag accounts for could never be dumped, so the bin would never empty:
// they go at once. A dump takes pieces from the last one back, so the bags cover the last ones.
void GameManager::DropPiecesNoBagHolds() {
    auto& inventory = Game_Controller::Instance().inventoryService;
    if (!inventory || !trashSpawner || !trashSpawner->binInHandPos) return;
    float content = 0;
    for (const auto& bag : inventory->models()) content += bag->sliderValue;
    const std::vector<engine::Transform*> pieces = trashSpawner->binInHandPos->Children();
    float covered = 0;
    bool dropped = false;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        const Trash* trash = (*it)->object().GetComponent<Trash>();
        if (!trash) continue;
        if (covered < content - kFillTolerance) {
            covered += trash->basketFillValue;
            continue;
        }
        engine::Log::Warning("\"{}\" puts a piece in the bin that no bag holds; it is dumped",
                             trashSpawner->GetTrashKeyFromTransform(**it));
        trashSpawner->DropFromBin((*it)->object());
        dropped = true;
    }
    if (auto& pickup = Game_Controller::Instance().trashPickup; dropped && pickup) pickup->UpdateTrashCounterUI();
}

void GameManager::EndLevel() {
    if (levelEnded) return;
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetInt(LevelKey(keys::CashTakenSuffix), 1);
    store.Save();
    levelEnded = true;
}

void GameManager::SaveGameState() {
    if (levelEnded) return;
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetInt(keys::SelectedLevel, selectedLevel);
    store.SetInt(LevelKey(keys::InitialPosSuffix), isAtInitialPosition ? 1 : 0);
    store.SetInt(LevelKey(keys::ObjectiveIndexSuffix), currentObjectiveIndex);
    const LevelsHandler* handler = SelectedHandler();
    const bool dumpingShown = handler && handler->dumpingArea && handler->dumpingArea->activeSelf();
    store.SetInt(LevelKey(keys::DumpingAreaActiveSuffix), dumpingShown ? 1 : 0);
    if (player) {
        const engine::Vector3 position = player->position();
        const engine::Quaternion rotation = player->rotation();
        store.SetFloat(LevelKey(keys::PlayerPosXSuffix), position.x);
        store.SetFloat(LevelKey(keys::PlayerPosYSuffix), position.y);
        store.SetFloat(LevelKey(keys::PlayerPosZSuffix), position.z);
        store.SetFloat(LevelKey(keys::PlayerRotXSuffix), rotation.x);
        store.SetFloat(LevelKey(keys::PlayerRotYSuffix), rotation.y);
        store.SetFloat(LevelKey(keys::PlayerRotZSuffix), rotation.z);
        store.SetFloat(LevelKey(keys::PlayerRotWSuffix), rotation.w);
    }
    store.Save();
}

void GameManager::ShowObjective(int objectiveIndex) {
    if (!currentTrashData || !objective) return;
    const auto& texts = currentTrashData->objectiveText;
    if (objectiveIndex >= 0 && objectiveIndex < static_cast<int>(texts.size()))
        objective->text = engine::Text(texts[objectiveIndex]);
}

void GameManager::EnterPhase(int objectiveIndex, bool showsDumpingArea) {
    if (!currentTrashData) return;
    currentObjectiveIndex = objectiveIndex;
    // The owner's post is left as it is: marking it "at the door" here, while the owner stands
    // inside, turned the next knock's move around and put the owner at the door on a restart.
    if (const LevelsHandler* handler = SelectedHandler()) {
        if (showsDumpingArea) SetShown(handler->shopPosition, false);
        SetShown(handler->dumpingArea, showsDumpingArea);
    }
    ShowObjective(objectiveIndex);
    if (const auto& highlighter = Game_Controller::Instance().objectivePanelHighlighter)
        highlighter->PlayFocusAnimation();
    SaveGameState();
}

void GameManager::ProceedToDumpingPhase(int objectiveIndex) { EnterPhase(objectiveIndex, true); }

void GameManager::ProceedToCashPhase(int objectiveIndex) { EnterPhase(objectiveIndex, false); }

void GameManager::ToggleOwnerPosition() {
    if (!currentTrashData || !currentOwner) return;
    isAtInitialPosition = !isAtInitialPosition;
    engine::Log::Info(currentOwner->name);
    const Pose& post = isAtInitialPosition ? currentTrashData->ownerInitialPosition : currentTrashData->ownerDoorPosition;
    post.ApplyTo(currentOwner->transform());
    engine::Log::Info(isAtInitialPosition ? "Moved to initial position" : "Moved to door position");
    SaveGameState();
}

void GameManager::PositionReset() {
    if (player) player->SetPositionAndRotation(resetPosition, engine::EulerToQuaternion(resetRotation));
}

void GameManager::ResetTrashStates() {
    if (trashSpawner) trashSpawner->ResetTrash();
}

}  // namespace game
