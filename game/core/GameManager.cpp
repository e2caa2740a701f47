#include "game/core/GameManager.h"

#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/trash/TrashSpawner.h"
#include "game/ui/effects/ObjectivePanelHighlighter.h"

#include <algorithm>

namespace game {
namespace {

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
    LoadGameState();
}

void GameManager::Start() { StartLevel(); }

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

void GameManager::StartLevel() {
    selectedLevel = engine::PrefStore::Current().GetInt(keys::SelectedLevel, 0);
    engine::Log::Info("Selected Level{}", selectedLevel);

    const engine::Ref<LevelTrashData>* data = At(allLevelTrashData, selectedLevel);
    const engine::Ref<engine::SceneObject>* owner = At(allOwners, selectedLevel);
    if (!data || !*data) {
        // A level past the designer lists has nothing to play; stay in the scene rather than crash.
        engine::Log::Error("Level {} has no level data: the level lists hold {} entries", selectedLevel,
                           allLevelTrashData.size());
    }
    currentTrashData = data ? *data : engine::Ref<LevelTrashData>();
    currentOwner = owner ? *owner : engine::Ref<engine::SceneObject>();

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

    if (player && currentTrashData) {
        currentTrashData->playerPos.ApplyTo(*player);
        if (hasLoadedPlayerPosition) player->SetPositionAndRotation(loadedPlayerPosition, loadedPlayerRotation);
    }

    if (currentTrashData && !currentTrashData->objectiveText.empty()) {
        const int last = static_cast<int>(currentTrashData->objectiveText.size()) - 1;
        currentObjectiveIndex = std::clamp(currentObjectiveIndex, 0, last);
        ShowObjective(currentObjectiveIndex);
    }
    SetShown(canvas, true);
}

void GameManager::SaveGameState() {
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
    if (objectiveIndex >= 0 && objectiveIndex < static_cast<int>(texts.size())) objective->text = texts[objectiveIndex];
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
