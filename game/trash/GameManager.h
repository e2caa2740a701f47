#pragma once
// One trash-mode level: which level is selected, its trash, the owner's post, the player's pose,
// the current objective (0 collect, 1 dump, 2 take the cash) and the level's marker objects.
// Saved on every phase change, every owner move and on quit.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/data/JsonRecord.h"
#include "engine/ui/TextLabel.h"
#include "game/trash/LevelTrashData.h"

#include <string>
#include <vector>

namespace game {

class TrashSpawner;

class GameManager final : public engine::Component {
public:
    // Per-level marker objects, indexed like allLevelTrashData.
    struct LevelsHandler {
        engine::Ref<engine::SceneObject> shopPosition;
        engine::Ref<engine::SceneObject> dumpingArea;
        engine::Ref<engine::SceneObject> door;
        engine::Ref<engine::SceneObject> simpleDoor;
    };

    // Set in the scene.
    std::vector<engine::Ref<LevelTrashData>> allLevelTrashData;
    std::vector<LevelsHandler> levelHandler;
    engine::Ref<engine::TextLabel> objective;
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::SceneObject> canvas;
    engine::Ref<TrashSpawner> trashSpawner;
    std::vector<engine::Ref<engine::SceneObject>> allOwners;
    engine::Vector3 resetPosition{0, 0, 0};
    engine::Vector3 resetRotation{0, 0, 0};  // Euler degrees

    void OnCreate() override;
    void Start() override;
    void OnApplicationQuit() override;

    void LoadGameState();
    void StartLevel();
    void SaveGameState();
    void ProceedToDumpingPhase(int objectiveIndex);
    void ProceedToCashPhase(int objectiveIndex);
    void ToggleOwnerPosition();
    void PositionReset();
    void ResetTrashStates();
    // The cash is taken and paid: the level is over. Saved with the pay, so a restart before the
    // advance goes on to the next level instead of offering the cash again; from here on the
    // session saves nothing, so nothing written while the screen fades can bring the level back.
    void EndLevel();

    int selectedLevel = 0;
    engine::Ref<LevelTrashData> currentTrashData;
    engine::Ref<engine::SceneObject> currentOwner;
    bool isAtInitialPosition = true;
    int currentObjectiveIndex = 0;
    engine::Vector3 loadedPlayerPosition{0, 0, 0};
    engine::Quaternion loadedPlayerRotation = engine::IdentityRotation();
    bool hasLoadedPlayerPosition = false;

    // The level was paid for: from here to the reload its state is the next level's business.
    bool LevelEnded() const { return levelEnded; }

    static void Reflect();

private:
    std::string LevelKey(std::string_view suffix) const;
    // The selected level's marker objects, or nullptr when the list does not reach it.
    const LevelsHandler* SelectedHandler() const;
    void ShowObjective(int objectiveIndex);
    void EnterPhase(int objectiveIndex, bool showsDumpingArea);
    void RepairSelectedLevel();
    void RestorePlayerPose();
    engine::Routine ResumeLevel();
    void DropPiecesNoBagHolds();
    // From here to the reload nothing of this level is saved, the bags included.
    void MarkLevelEnded();

    bool levelEnded = false;
};
CURBSIDE_RECORD(GameManager::LevelsHandler, shopPosition, dumpingArea, door, simpleDoor);

}  // namespace game
