#include "tests/game/LevelFixture.h"

#include "game/core/PrefKeys.h"

using namespace engine;

namespace game::test {
namespace {

class GameManagerTest : public LevelFixture {};

TEST_F(GameManagerTest, FirstRunWritesDefaultsBeforeLoadingAndStartsLevelZero) {
    LogCapture capture;
    BuildScene();
    EXPECT_EQ(store->GetInt(keys::SelectedLevel, -1), 0);
    EXPECT_EQ(store->GetInt(keys::TotalLevels, -1), 4);
    EXPECT_EQ(store->GetInt(keys::GameStart, -1), 1);
    engine.Frame(1 / 60.0f);

    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Selected Level0"));
    EXPECT_EQ(Children(spawner->trashParent), 3);
    EXPECT_EQ(owners[0]->transform().position(), Vector3(10, 0, 0));  // initial post
    EXPECT_TRUE(Handler(0).shopPosition->activeSelf());
    EXPECT_FALSE(Handler(0).dumpingArea->activeSelf());
    EXPECT_TRUE(Handler(0).door->activeSelf());
    EXPECT_FALSE(Handler(0).simpleDoor->activeSelf());
    EXPECT_FALSE(Handler(1).door->activeSelf());
    EXPECT_TRUE(Handler(1).simpleDoor->activeSelf());
    EXPECT_EQ(player->position(), Vector3(0, 0, -4));
    EXPECT_EQ(objective->text, "Collect the trash");
    EXPECT_TRUE(objective->object().activeInHierarchy());
}

TEST_F(GameManagerTest, SavedObjectiveDecidesTheMarkersAndIsClamped) {
    struct Case { int saved; int dumpingAreaKey; int expectedIndex; bool dumpShown; const char* text; };
    for (const Case& c : {Case{1, 0, 1, true, "Dump it"}, Case{7, 0, 2, true, "Collect the cash"},
                          Case{0, 1, 0, false, "Collect the trash"}}) {
        store->DeleteAll();
        store->SetInt(keys::GameStart, 1);
        store->SetInt("Level_0_ObjectiveIndex", c.saved);
        store->SetInt("Level_0_DumpingAreaActive", c.dumpingAreaKey);
        BuildScene();
        engine.Frame(1 / 60.0f);
        EXPECT_EQ(manager->currentObjectiveIndex, c.expectedIndex) << c.saved;
        EXPECT_EQ(Handler(0).dumpingArea->activeSelf(), c.dumpShown) << c.saved;
        EXPECT_EQ(Handler(0).shopPosition->activeSelf(), c.saved <= 0) << c.saved;
        EXPECT_EQ(objective->text, c.text) << c.saved;
    }
}

TEST_F(GameManagerTest, PhasesSaveAndCashPhaseLeavesTheShopMarker) {
    BuildScene();
    engine.Frame(1 / 60.0f);
    player->SetPosition({3, 0, 5});
    manager->ProceedToDumpingPhase(1);
    EXPECT_FALSE(Handler(0).shopPosition->activeSelf());
    EXPECT_TRUE(Handler(0).dumpingArea->activeSelf());
    EXPECT_EQ(store->GetInt("Level_0_ObjectiveIndex"), 1);
    EXPECT_EQ(store->GetInt("Level_0_DumpingAreaActive"), 1);
    EXPECT_EQ(store->GetInt("Level_0_InitialPos"), 1);  // the owner is still inside
    EXPECT_FLOAT_EQ(store->GetFloat("Level_0_PlayerPosZ"), 5);
    EXPECT_FLOAT_EQ(store->GetFloat("Level_0_PlayerRotW"), 1);

    manager->ProceedToCashPhase(2);
    EXPECT_FALSE(Handler(0).dumpingArea->activeSelf());
    EXPECT_FALSE(Handler(0).shopPosition->activeSelf());
    EXPECT_EQ(objective->text, "Collect the cash");
    EXPECT_EQ(store->GetInt("Level_0_DumpingAreaActive"), 0);
}

TEST_F(GameManagerTest, ToggleOwnerTwiceReturnsItAndSavesEachTime) {
    BuildScene();
    engine.Frame(1 / 60.0f);
    LogCapture capture;
    manager->ToggleOwnerPosition();
    EXPECT_EQ(owners[0]->transform().position(), Vector3(12, 0, 0));
    EXPECT_EQ(store->GetInt("Level_0_InitialPos"), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Owner0"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Moved to door position"));
    manager->ToggleOwnerPosition();
    EXPECT_EQ(owners[0]->transform().position(), Vector3(10, 0, 0));
    EXPECT_EQ(store->GetInt("Level_0_InitialPos"), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Moved to initial position"));
}

TEST_F(GameManagerTest, RestartPutsThePlayerBackAndKeepsTheOwnerPost) {
    BuildScene();
    engine.Frame(1 / 60.0f);
    manager->ToggleOwnerPosition();
    player->SetPositionAndRotation({4, 0, 7}, EulerToQuaternion({0, 90, 0}));
    Restart();
    EXPECT_EQ(owners[0]->transform().position(), Vector3(12, 0, 0));
    EXPECT_NEAR(Distance(player->position(), {4, 0, 7}), 0, 1e-5);
    EXPECT_NEAR(Angle(player->rotation(), EulerToQuaternion({0, 90, 0})), 0, 1e-2);
}

TEST_F(GameManagerTest, LevelBeyondTheListsIsReportedNotFollowed) {
    store->SetInt(keys::GameStart, 1);
    store->SetInt(keys::SelectedLevel, 9);
    LogCapture capture;
    BuildScene();
    engine.Frame(1 / 60.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Selected Level9"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Invalid level ID for trash data."));
    manager->ProceedToDumpingPhase(1);  // no data: nothing happens
    EXPECT_FALSE(store->HasKey("Level_9_ObjectiveIndex"));
}

}  // namespace
}  // namespace game::test
