// The shipped trash street: first-run keys, level 0's trash, and a restart that rebuilds the
// saved picture.
#include "tests/game/StreetFixture.h"

#include "engine/data/Validator.h"
#include "game/core/PrefKeys.h"
#include "game/trash/GameManager.h"
#include "game/trash/TrashPickup.h"
#include "game/world/InteractionSystem.h"
#include "tests/engine/data/TempDir.h"

#include <nlohmann/json.hpp>

#include <fstream>

using namespace engine;

namespace game {
namespace {

class TrashSceneTest : public test::StreetFixture {};

// Runs on an empty store, so all five pieces of level 0 lie in the street and none is picked. The
// session keys are then checked on both sides of the quit.
TEST_F(TrashSceneTest, FirstRunPlacesLevelZeroAndQuitSavesTheSession) {
    LogCapture capture;
    Play();
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Selected Level0"));
    // TotalLevels holds the index of the last level, not a count: 4 stands for the five levels 0
    // to 4.
    EXPECT_EQ(store->GetInt(keys::TotalLevels), 4);
    EXPECT_EQ(Spawner().TotalTrashSpawned(), 5);
    EXPECT_EQ(Spawner().ActiveTrashCount(), 5);
    EXPECT_EQ(Spawner().TotalTrashPicked(), 0);
    EXPECT_FALSE(store->HasKey("Level_0_PlayerPosX"));

    // The request alone is not enough: the frame after it has to run before the player's position
    // is in the store.
    engine.RequestQuit();
    engine.Frame(Engine::kHeadlessFrameTime);
    EXPECT_TRUE(store->HasKey("Level_0_PlayerPosX"));
    // The default of -1 tells a missing key from a saved objective 0.
    EXPECT_EQ(store->GetInt("Level_0_ObjectiveIndex", -1), 0);
}

// A piece's key holds -1 once it is dumped and 0 while it is in the bin; without a key it lies in
// the street. Of the five entries, 0 and 3 are dumped and never spawned, 1 goes inactive into the
// bin, and 2 and 4 lie: 3 spawned, 1 picked, 2 active. The keys must be in the store before Play,
// which spawns from them.
TEST_F(TrashSceneTest, RestartRebuildsLyingPickedAndDumpedTrash) {
    store->SetInt(keys::GameStart, 1);
    store->SetInt("Game_0_Trash_0", -1);
    store->SetInt("Game_0_Trash_3", -1);
    store->SetInt("Game_0_Trash_1", 0);
    Play();
    EXPECT_EQ(Spawner().TotalTrashSpawned(), 3);
    EXPECT_EQ(Spawner().TotalTrashPicked(), 1);
    EXPECT_EQ(Spawner().ActiveTrashCount(), 2);
    ASSERT_EQ(Spawner().binInHandPos->childCount(), 1);
    EXPECT_FALSE(Spawner().binInHandPos->GetChild(0).object().activeSelf());
}

// These lists run in parallel and are indexed by level, so an entry added to one needs its partner
// in the others, and the spawner's trash list must match the manager's index by index.
TEST_F(TrashSceneTest, LevelListsCoverEveryLevelUpToTheTotal) {
    Play();
    const GameManager& manager = *engine.scenes().FindObjectOfType<GameManager>();
    const int levels = store->GetInt(keys::TotalLevels) + 1;
    EXPECT_EQ(static_cast<int>(manager.allLevelTrashData.size()), levels);
    EXPECT_EQ(static_cast<int>(manager.levelHandler.size()), levels);
    EXPECT_EQ(static_cast<int>(manager.allOwners.size()), levels);
    EXPECT_EQ(Spawner().allTrashData.size(), manager.allLevelTrashData.size());
    for (int level = 0; level < levels; ++level) {
        EXPECT_EQ(Spawner().allTrashData[level], manager.allLevelTrashData[level]) << level;
        const auto& data = *manager.allLevelTrashData[level];
        EXPECT_EQ(data.objectiveText.size(), 3u) << level;
        EXPECT_GE(data.trashSpawns.size(), 5u) << level;
        EXPECT_LE(data.trashSpawns.size(), 12u) << level;
    }
}

// The rays tell things apart by their layers: the cash machine's bundle is never taken for a
// money bag, and whatever stands in the street hides the trash behind it.
TEST_F(TrashSceneTest, CashPointsHaveTheirOwnLayersAndSolidThingsBlockTheTrashRay) {
    Play();
    const auto& interaction = *engine.scenes().FindObjectOfType<InteractionSystem>();
    const int bundle = Find("DumpSite/CashMachine/CashBundle")->layer;
    EXPECT_EQ(bundle, LayerMask::NameToLayer("MachineCash"));
    EXPECT_TRUE(interaction.machineCashLayer.Contains(bundle));
    EXPECT_FALSE(interaction.moneyBagLayer.Contains(bundle));
    // Comparing the whole mask, not just one layer, also catches an extra layer added to it.
    EXPECT_EQ(interaction.moneyBagLayer.value, LayerMask::GetMask({"MoneyBag"}).value);
    EXPECT_EQ(interaction.machineCashLayer.value & interaction.moneyBagLayer.value, 0u);

    const LayerMask trashRay = engine.scenes().FindObjectOfType<TrashPickup>()->raycastBlockingLayers;
    for (const char* solid : {"Restaurant/Body", "Street/PavementNorth", "Props/LampPost0/Pole", "Restaurant/KnockDoor",
                              "LooseItems/Crate0", "DumpSite/CashMachine/CashBundle"})
        EXPECT_TRUE(trashRay.Contains(Find(solid)->layer)) << solid;
    // The ray starts at the camera the player carries, so the player's own layer stays out of the
    // mask.
    EXPECT_FALSE(trashRay.Contains(Find("FirstPersonController")->layer));
}

// Works on a temporary copy, because the scene file is rewritten with one list cut short.
TEST_F(TrashSceneTest, ValidateCatchesLevelListsOutOfStep) {
    engine::test::TempDir copy;
    std::filesystem::copy(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets", copy.Path(),
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path sceneFile = copy / "scenes/Trash.json";
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(sceneFile));
    // Index 4 is the last of five entries, so levelHandler keeps 4 while the level count stays 5.
    // The edit relies on levelHandler sitting in the GameManager object's first component.
    for (auto& object : scene["objects"])
        if (object.value("name", "") == "GameManager") object["components"][0]["levelHandler"].erase(4);
    // The temporary stream closes at the end of this statement, so the validator reads a complete
    // file.
    std::ofstream(sceneFile) << scene.dump();

    LogCapture capture;
    EXPECT_EQ(Validator::Run(copy.Path()).errors, 1);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "GameManager.levelHandler: 4 entries for 5 levels"));
}

}  // namespace
}  // namespace game
