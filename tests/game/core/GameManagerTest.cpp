/*
 * Plays the level scene from chosen store contents and checks which level starts, which markers
 * and doors show, where player and owner stand, and what is written back. A typical test fills the
 * store, calls BuildScene, runs one frame so that the manager starts the level, then reads the
 * scene and the store. The same store lives through a rebuild, which is how a later run is
 * imitated, so tests that loop over cases clear it first.
 */
#include "tests/game/LevelFixture.h"

#include "game/core/PrefKeys.h"
#include "game/progression/CoinHandler.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace engine;

namespace game::test {
namespace {

class GameManagerTest : public LevelFixture {};

TEST_F(GameManagerTest, FirstRunWritesDefaultsBeforeLoadingAndStartsLevelZero) {
    LogCapture capture;
    BuildScene();
    // These three are read before the first frame, so they show that the defaults were already
    // written while the scene was being built.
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
    // The doors are swapped for a level that is not being played: level 1 shows its simple door,
    // while level 0 shows the real one.
    EXPECT_FALSE(Handler(1).door->activeSelf());
    EXPECT_TRUE(Handler(1).simpleDoor->activeSelf());
    EXPECT_EQ(player->position(), Vector3(0, 0, -4));
    EXPECT_EQ(objective->text, "Collect the trash");
    EXPECT_TRUE(objective->object().activeInHierarchy());
}

TEST_F(GameManagerTest, SavedObjectiveDecidesTheMarkersAndIsClamped) {
    // `saved` is the stored objective index and `expectedIndex` what the manager makes of it: 7
    // comes down to 2, the cash objective. In the third case the dumping key is 1 but the
    // objective is 0, and the marker stays hidden, so the key alone does not show it.
    struct Case { int saved; int dumpingAreaKey; int expectedIndex; bool dumpShown; const char* text; };
    for (const Case& c : {Case{1, 0, 1, true, "Dump it"}, Case{7, 0, 2, true, "Collect the cash"},
                          Case{0, 1, 0, false, "Collect the trash"}}) {
        // The store outlives each case's scene, so values saved by the case before would otherwise
        // leak into this one.
        store->DeleteAll();
        store->SetInt(keys::GameStart, 1);
        store->SetInt("Level_0_ObjectiveIndex", c.saved);
        store->SetInt("Level_0_DumpingAreaActive", c.dumpingAreaKey);
        BuildScene();
        engine.Frame(1 / 60.0f);
        EXPECT_EQ(manager->currentObjectiveIndex, c.expectedIndex) << c.saved;
        EXPECT_EQ(Handler(0).dumpingArea->activeSelf(), c.dumpShown) << c.saved;
        // The shop marker belongs to the first objective only, so it shows just for the case saved
        // as 0.
        EXPECT_EQ(Handler(0).shopPosition->activeSelf(), c.saved <= 0) << c.saved;
        EXPECT_EQ(objective->text, c.text) << c.saved;
    }
}

TEST_F(GameManagerTest, PhasesSaveAndCashPhaseLeavesTheShopMarker) {
    BuildScene();
    engine.Frame(1 / 60.0f);
    // Moving the player off the start first makes the saved Z of 5 proof that the phase change
    // stored the current pose. The rotation was left alone, hence W is 1.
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
    // The cash phase hides the dumping marker without bringing the shop marker back, so neither
    // shows while the cash is waiting.
    EXPECT_FALSE(Handler(0).shopPosition->activeSelf());
    EXPECT_EQ(objective->text, "Collect the cash");
    EXPECT_EQ(store->GetInt("Level_0_DumpingAreaActive"), 0);
}

TEST_F(GameManagerTest, ToggleOwnerTwiceReturnsItAndSavesEachTime) {
    BuildScene();
    engine.Frame(1 / 60.0f);
    LogCapture capture;
    // The first toggle takes the owner from the post at x 10 to the door at x 12 and stores 0; the
    // second reverses both and stores 1.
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
    // The pose differs from the start at (0, 0, -4) in position and in rotation, so a restart that
    // fell back to the level's start would fail both checks.
    player->SetPositionAndRotation({4, 0, 7}, EulerToQuaternion({0, 90, 0}));
    Restart();
    EXPECT_EQ(owners[0]->transform().position(), Vector3(12, 0, 0));
    // The pose has gone through the store as separate floats, so it is compared with a small
    // tolerance.
    EXPECT_NEAR(Distance(player->position(), {4, 0, 7}), 0, 1e-5);
    EXPECT_NEAR(Angle(player->rotation(), EulerToQuaternion({0, 90, 0})), 0, 1e-2);
}

// Whatever the store holds, the level that starts is one of the lists' and the player stands on
// the street; each repair is one warning naming the key, and the repaired value is stored.
TEST_F(GameManagerTest, RestoredSessionKeysAreRepairedNotTrusted) {
    // `write` spoils one key on top of a sound save, `level` is the level that must then start,
    // and `key` is a piece of the warning expected for it.
    struct Case {
        const char* name;
        std::function<void(PrefStore&)> write;
        int level;
        const char* key;
    };
    // Numbers outside the lists go to the nearest end: 9 becomes 4, the last index, and -3 becomes
    // 0. A value of the wrong kind is converted where possible, so the text "2" gives 2 and the
    // float 3.0 gives 3, while "two" gives 0.
    const std::vector<Case> cases = {
        {"past the lists", [](PrefStore& s) { s.SetInt(keys::SelectedLevel, 9); }, 4, "\"SelectedLevel\" holds 9"},
        {"negative", [](PrefStore& s) { s.SetInt(keys::SelectedLevel, -3); }, 0, "\"SelectedLevel\" holds -3"},
        {"a string", [](PrefStore& s) { s.SetString(keys::SelectedLevel, "2"); }, 2,
         "\"SelectedLevel\" holds a string, not an int; using 2"},
        {"a float", [](PrefStore& s) { s.SetFloat(keys::SelectedLevel, 3.0f); }, 3,
         "\"SelectedLevel\" holds a float, not an int; using 3"},
        {"text that is no number", [](PrefStore& s) { s.SetString(keys::SelectedLevel, "two"); }, 0,
         "\"SelectedLevel\" holds a string, not an int; using 0"},
        {"total past the lists", [](PrefStore& s) { s.SetInt(keys::TotalLevels, 99); }, 0, "\"TotalLevels\" holds 99"},
        {"far away", [](PrefStore& s) { s.SetFloat("Level_0_PlayerPosX", 1e30f); }, 0, "\"Level_0_PlayerPosX\""},
        {"objective below 0", [](PrefStore& s) { s.SetInt("Level_0_ObjectiveIndex", -3); }, 0,
         "\"Level_0_ObjectiveIndex\" holds -3"},
    };
    for (const Case& c : cases) {
        store->DeleteAll();
        store->SetInt(keys::GameStart, 1);
        store->SetInt(keys::TotalLevels, 4);
        // A saved pose at level 0's start, so only a repaired one can move the player elsewhere.
        store->SetFloat("Level_0_PlayerPosX", 0);
        store->SetFloat("Level_0_PlayerPosY", 0);
        store->SetFloat("Level_0_PlayerPosZ", -4);
        // The damage goes in after the sound values, so it replaces one of them or adds a key, and
        // leaves the rest valid.
        c.write(*store);
        LogCapture capture;
        BuildScene();
        engine.Frame(1 / 60.0f);
        EXPECT_EQ(manager->selectedLevel, c.level) << c.name;
        // The kind is checked besides the value, so a store that still holds the text "2" does not
        // pass as repaired.
        EXPECT_NE(store->Kind(keys::SelectedLevel), PrefKind::String) << c.name;
        EXPECT_EQ(store->GetInt(keys::SelectedLevel, 0), c.level) << c.name;
        EXPECT_EQ(store->GetInt(keys::TotalLevels, -1), 4) << c.name;
        // Exactly one warning, together with the fragment check below, means the damaged key is
        // named and the sound keys raise no complaint.
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << c.name;
        EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, c.key)) << c.name;
        EXPECT_EQ(capture.Count(LogLevel::Error), 0) << c.name;
        EXPECT_EQ(Children(spawner->trashParent), 3) << c.name;
        EXPECT_EQ(objective->text, "Collect the trash") << c.name;
        EXPECT_TRUE(std::isfinite(player->position().x) && std::isfinite(player->position().z)) << c.name;
        // The distance is taken from the start of the level that was really chosen, so a repaired
        // level number must also bring the player to that level's street.
        EXPECT_LT(Distance(player->position(), levels[c.level]->playerPos.position), 2.f) << c.name;
    }
}

// The cash was taken (and paid) but the game closed before the level advance: the next start
// goes on to the next level without offering, or paying, the cash again.
TEST_F(GameManagerTest, APaidLevelGoesOnToTheNextWithoutPayingAgain) {
    int loads = 0;
    engine.scenes().SetBuildList({"Trash"});
    // The comma expression counts the load and then returns true to report that the scene was
    // built.
    engine.scenes().SetSceneBuilder([&loads](Scene&) { return ++loads, true; });
    store->SetInt(keys::GameStart, 1);
    store->SetInt(keys::TotalLevels, 4);
    store->SetInt(keys::SelectedLevel, 2);
    // Objective 2 with the cash taken, while SelectedLevel is still 2, is the state left between
    // the payment and the advance.
    store->SetInt("Level_2_ObjectiveIndex", 2);
    store->SetInt("Level_2_CashTaken", 1);
    store->SetInt(keys::CurrentCoins, 3000);
    LogCapture capture;
    BuildScene([](Scene& built) { built.CreateObject("CoinHandler").AddComponent<CoinHandler>(); });
    engine.RunFrames(3);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Level 2 was paid before the game closed; going on to the next one"));
    // The paid level's session writes nothing more, not even on quit.
    manager->OnApplicationQuit();
    // This test never wrote the key, so finding it would mean that the paid session had saved the
    // player's pose.
    EXPECT_FALSE(store->HasKey("Level_2_PlayerPosX"));
    // Two seconds leave time for the advance to load its scene; the load count of 1 below shows it
    // happened once and did not repeat.
    engine.RunFrames(2 * 60);
    EXPECT_EQ(store->GetInt(keys::SelectedLevel), 3);
    EXPECT_EQ(store->GetInt(keys::CurrentCoins), 3000);
    EXPECT_EQ(loads, 1);
    // The wallet survives scene changes, so it is destroyed by hand here and does not stay behind
    // as the instance.
    if (CoinHandler* wallet = CoinHandler::instance()) engine.DestroyNow(wallet->object());
}

}  // namespace
}  // namespace game::test
