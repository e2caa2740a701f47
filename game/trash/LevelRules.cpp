/*
 * Adds a validation rule that checks the level lists of each GameManager in the validated scenes.
 * The lists are parallel, with one index picking a level's data, markers and owner, so their sizes
 * are compared first, then the marker entries, then the order against the spawner. Problems are
 * reported as errors and the checks go on, so one run can show several.
 */
#include "game/trash/LevelRules.h"

#include "engine/core/Scene.h"
#include "engine/data/Validator.h"
#include "game/trash/GameManager.h"
#include "game/trash/TrashSpawner.h"

#include <fmt/format.h>

#include <vector>

namespace game {
namespace {

// The first run sets "TotalLevels" to 4 and the level advance plays 0 to 4.
constexpr size_t kFirstRunLevelCount = 5;

void CheckLevelLists(engine::ValidationContext& context, const engine::ValidatedScene& scene) {
    std::vector<GameManager*> managers;
    scene.scene->CollectComponents(managers, true);
    const std::string file = scene.file.string();
    for (const GameManager* manager : managers) {
        const std::string path = manager->object().name;
        const size_t levels = manager->allLevelTrashData.size();
        // Four entries fail here: indices 0 to 3 exist, but the first run also reaches index 4.
        if (levels < kFirstRunLevelCount)
            context.Error(file, path, "GameManager.allLevelTrashData",
                          fmt::format("{} levels; the first run plays {}", levels, kFirstRunLevelCount));
        if (manager->levelHandler.size() != levels)
            context.Error(file, path, "GameManager.levelHandler",
                          fmt::format("{} entries for {} levels", manager->levelHandler.size(), levels));
        if (manager->allOwners.size() != levels)
            context.Error(file, path, "GameManager.allOwners", fmt::format("{} owners for {} levels", manager->allOwners.size(), levels));
        // Bounded by this list's own size, so a list that is too short is reported by the count
        // check above and never read past its end.
        for (size_t level = 0; level < manager->levelHandler.size(); ++level) {
            const GameManager::LevelsHandler& handler = manager->levelHandler[level];
            if (!handler.shopPosition || !handler.dumpingArea || !handler.door || !handler.simpleDoor)
                context.Error(file, path, fmt::format("GameManager.levelHandler[{}]", level), "every marker object must be set");
        }
        // Without a spawner there is no second list to compare, so the next manager follows.
        if (!manager->trashSpawner) continue;
        // Compares length and order: the same two levels swapped still fail.
        if (manager->trashSpawner->allTrashData != manager->allLevelTrashData)
            context.Error(file, path, "GameManager.allLevelTrashData",
                          "differs from the TrashSpawner's allTrashData; both lists must match entry for entry");
    }
}

}  // namespace

void AddLevelRules() {
    engine::Validator::AddRule("trash level lists", [](engine::ValidationContext& context) {
        for (const engine::ValidatedScene& scene : context.scenes()) CheckLevelLists(context, scene);
    });
}

}  // namespace game
