// The shipped trash street, loaded as the game loads it: first-run keys, level 0's trash, and a
// restart that rebuilds the saved picture.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/PrefStore.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Settings.h"
#include "engine/data/Validator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "game/GameTypes.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/trash/TrashSpawner.h"
#include "sdk/SdkTypes.h"
#include "tests/engine/data/TempDir.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include <gtest/gtest.h>

using namespace engine;

namespace game {
namespace {

class TrashSceneTest : public ::testing::Test {
protected:
    std::unique_ptr<PrefStore> store = PrefStore::InMemory();
    Engine engine;
    PhysicsWorld physics{engine};
    TweenSystem tweens{engine};
    Resources resources{std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets"};

    TrashSceneTest() {
        PrefStore::SetCurrent(store.get());
        RegisterEngineTypes();
        sdk::RegisterSdkTypes();
        RegisterGameTypes();
        Settings::SetCurrent(*Settings::Load(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets/config/settings.json"));
        engine.scenes().SetBuildList(Settings::Current().scenes());
        SceneLoader::InstallSceneBuilder(engine.scenes());
    }
    ~TrashSceneTest() override {
        PrefStore::SetCurrent(nullptr);
        Settings::SetCurrent(Settings());
    }

    TrashSpawner& Spawner() { return *engine.scenes().FindObjectOfType<TrashSpawner>(); }
    // Loads the street and plays its first frame.
    void Play() {
        engine.scenes().LoadScene("Trash");
        engine.RunFrames(2);
    }
};

TEST_F(TrashSceneTest, FirstRunPlacesLevelZeroAndQuitSavesTheSession) {
    LogCapture capture;
    Play();
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Selected Level0"));
    EXPECT_EQ(store->GetInt(keys::TotalLevels), 4);
    EXPECT_EQ(Spawner().TotalTrashSpawned(), 5);
    EXPECT_EQ(Spawner().ActiveTrashCount(), 5);
    EXPECT_EQ(Spawner().TotalTrashPicked(), 0);
    EXPECT_FALSE(store->HasKey("Level_0_PlayerPosX"));

    engine.RequestQuit();
    engine.Frame(Engine::kHeadlessFrameTime);
    EXPECT_TRUE(store->HasKey("Level_0_PlayerPosX"));
    EXPECT_EQ(store->GetInt("Level_0_ObjectiveIndex", -1), 0);
}

TEST_F(TrashSceneTest, RestartRebuildsLyingPickedAndDumpedTrash) {
    store->SetInt(keys::GameStart, 1);
    store->SetInt("Game_0_Trash_0", -1);
    store->SetInt("Game_0_Trash_3", -1);
    store->SetInt("Game_0_Trash_1", 0);
    Play();
    EXPECT_EQ(Spawner().TotalTrashSpawned(), 3);
    EXPECT_EQ(Spawner().TotalTrashPicked(), 1);
    EXPECT_EQ(Spawner().ActiveTrashCount(), 2);
    ASSERT_EQ(Spawner().binInHandPos->childCount(), 2);  // the bin model and the hidden piece
    EXPECT_FALSE(Spawner().binInHandPos->GetChild(1).object().activeSelf());
}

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

TEST_F(TrashSceneTest, ValidateCatchesLevelListsOutOfStep) {
    engine::test::TempDir copy;
    std::filesystem::copy(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets", copy.Path(),
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path sceneFile = copy / "scenes/Trash.json";
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(sceneFile));
    for (auto& object : scene["objects"])
        if (object["name"] == "GameManager") object["components"][0]["levelHandler"].erase(4);
    std::ofstream(sceneFile) << scene.dump();

    LogCapture capture;
    EXPECT_EQ(Validator::Run(copy.Path()).errors, 1);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "GameManager.levelHandler: 4 entries for 5 levels"));
}

}  // namespace
}  // namespace game
