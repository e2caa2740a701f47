/*
 * Checks how saved trash states become spawned pieces and how dumping and resetting change those
 * states, on a small level of three pieces. A test first fills the store or edits the level data,
 * then calls BuildScene and runs one frame, which does the spawning. Lying pieces hang under
 * trashParent and picked ones under binInHandPos, and the child counts there are compared with the
 * spawner's totals and the store's keys.
 */
#include "tests/game/LevelFixture.h"

#include "game/core/PrefKeys.h"

using namespace engine;

namespace game::test {
namespace {

class TrashSpawnerTest : public LevelFixture {};

// Entry 0 is dumped (-1), entry 1 is in the bin (0) and entry 2 has no key, so two pieces spawn,
// one under each parent.
TEST_F(TrashSpawnerTest, SavedStatesRebuildThePicture) {
    store->SetInt(keys::GameStart, 1);
    store->SetInt("Game_0_Trash_0", -1);
    store->SetInt("Game_0_Trash_1", 0);
    BuildScene();
    engine.Frame(1 / 60.0f);

    EXPECT_EQ(spawner->TotalTrashSpawned(), 2);
    EXPECT_EQ(spawner->TotalTrashPicked(), 1);
    ASSERT_EQ(Children(spawner->binInHandPos), 1);
    ASSERT_EQ(Children(spawner->trashParent), 1);
    Transform& inBin = spawner->binInHandPos->GetChild(0);
    Transform& lying = spawner->trashParent->GetChild(0);
    EXPECT_FALSE(inBin.object().activeSelf());
    EXPECT_EQ(inBin.object().name, "Bottle(Clone)");
    EXPECT_EQ(spawner->GetTrashKeyFromTransform(inBin), "Game_0_Trash_1");
    // The key follows the entry in the level data, not the child index: this piece is child 0 but
    // entry 2.
    EXPECT_EQ(spawner->GetTrashKeyFromTransform(lying), "Game_0_Trash_2");
    EXPECT_EQ(lying.position(), Vector3(2, 0, 2));  // world pose kept under the parent
}

TEST_F(TrashSpawnerTest, DumpingWritesExactlyTheDumpedEntries) {
    BuildScene();
    engine.Frame(1 / 60.0f);
    // Both pieces are looked up before any is marked, since removing one can shift the child
    // indexes.
    SceneObject& third = spawner->trashParent->GetChild(2).object();
    SceneObject& first = spawner->trashParent->GetChild(0).object();
    spawner->MarkTrashAsDeleted(third);
    spawner->MarkTrashAsDeleted(first);
    spawner->MarkTrashAsDeleted(first);  // already gone from the list
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(store->GetInt("Game_0_Trash_2", 1), -1);
    EXPECT_EQ(store->GetInt("Game_0_Trash_0", 1), -1);
    EXPECT_FALSE(store->HasKey("Game_0_Trash_1"));
    EXPECT_EQ(spawner->TotalSpawnedCount(), 1);
    EXPECT_EQ(Children(spawner->trashParent), 1);
}

// Only the parent of the pieces changes between the two checks, so it is an empty trashParent that
// moves the level on.
TEST_F(TrashSpawnerTest, LastPickedPieceMovesTheLevelToDumping) {
    BuildScene();
    engine.Frame(1 / 60.0f);
    spawner->CheckTrashStatusAndProceed();
    EXPECT_EQ(manager->currentObjectiveIndex, 0);  // trash still lies around
    // Each SetParent takes child 0 away, so the next piece becomes child 0 until none is left.
    while (Children(spawner->trashParent) > 0)
        spawner->trashParent->GetChild(0).SetParent(spawner->binInHandPos.get());
    spawner->CheckTrashStatusAndProceed();
    EXPECT_EQ(manager->currentObjectiveIndex, 1);
    EXPECT_TRUE(Handler(0).dumpingArea->activeSelf());
}

TEST_F(TrashSpawnerTest, ResetForgetsTheLevelAndAReloadSpawnsEverything) {
    store->SetInt(keys::GameStart, 1);
    store->SetInt("Game_0_Trash_0", -1);
    store->SetInt("Game_0_Trash_2", 0);
    BuildScene();
    engine.Frame(1 / 60.0f);
    manager->ResetTrashStates();
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(Children(spawner->trashParent), 0);
    EXPECT_EQ(Children(spawner->binInHandPos), 0);
    EXPECT_FALSE(store->HasKey("Game_0_Trash_0"));
    // With the keys gone, entries 0 and 2 count as lying again, so all three pieces spawn in the
    // street.
    spawner->SpawnTrashForLevel(0);
    EXPECT_EQ(Children(spawner->trashParent), 3);
    EXPECT_EQ(spawner->TotalTrashPicked(), 0);
}

TEST_F(TrashSpawnerTest, LevelWithoutEntriesAndInvalidLevels) {
    levels[0]->trashSpawns.clear();
    BuildScene();
    LogCapture capture;
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(spawner->TotalTrashSpawned(), 0);
    EXPECT_EQ(manager->currentObjectiveIndex, 0);  // it only checks after a pickup
    for (int level : {-1, 5}) spawner->SpawnTrashForLevel(level);
    // The capture also covers the first frame, so a level without entries must log no error of its
    // own.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace game::test
