// A restart can come between any two steps of play, or find a store changed by hand: the level
// resumes at the step its trash is at, and can always be finished.
#include "tests/game/trash/DumpFixture.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace game::test {
namespace {

class RestoreTest : public DumpTest {
protected:
    // The level as a restart finds it: the trash states, the saved objective and the two bags.
    void Restore(std::initializer_list<int> states, int objectiveIndex, float firstBag, float secondBag) {
        int entry = 0;
        for (int state : states) store->SetInt(keys::TrashKey(0, entry++), state);
        store->SetInt("Level_0_ObjectiveIndex", objectiveIndex);
        Build(firstBag, secondBag);
    }
};

TEST_F(RestoreTest, TheLevelResumesAtTheStepItsTrashIsAt) {
    struct Case {
        const char* name;
        std::vector<int> states;
        int objectiveIndex;
        float firstBag, secondBag;
        int inBin;                 // pieces left in the bin
        const char* text;          // the objective shown
        bool cashOut;
        int playerLevel;
        std::vector<const char*> warnings;
    };
    const std::vector<Case> cases = {
        {"quit during the last pickup's flight", {0, 0, 0}, 0, 20, 10, 3, "Dump it", false, 0,
         {"\"Level_0_ObjectiveIndex\" holds 0, but no trash lies"}},
        {"quit after the last piece was dumped", {-1, -1, -1}, 1, 0, 0, 0, "Collect the cash", true, 1,
         {"\"Level_0_ObjectiveIndex\" holds 1, but the bin is empty"}},
        {"quit at the cash", {-1, -1, -1}, 2, 0, 0, 0, "Collect the cash", true, 0, {}},
        {"quit mid-dump, bags emptied, pieces in the bin", {0, 0, 0}, 1, 0, 0, 0, "Collect the cash", true, 1,
         {"\"Game_0_Trash_0\" puts a piece in the bin that no bag holds", "\"Game_0_Trash_1\"", "\"Game_0_Trash_2\"",
          "but the bin is empty"}},
        {"a bag holding less than the bin", {0, 0, 0}, 1, 10, 0, 1, "Dump it", false, 0,
         {"\"Game_0_Trash_0\" puts a piece", "\"Game_0_Trash_1\" puts a piece"}},
    };
    for (const Case& c : cases) {
        store->DeleteAll();
        store->SetInt(keys::GameStart, 1);
        LogCapture capture;
        Restore({c.states[0], c.states[1], c.states[2]}, c.objectiveIndex, c.firstBag, c.secondBag);
        EXPECT_EQ(spawner->binInHandPos->childCount(), c.inBin) << c.name;
        EXPECT_EQ(objective->text, c.text) << c.name;
        EXPECT_EQ(machine->cash->activeSelf(), c.cashOut) << c.name;
        EXPECT_EQ(levelBar->GetCurrentLevel(), c.playerLevel) << c.name;
        // The fixture's pickup has no button or camera; every other warning is a repair.
        const auto repairs = std::count_if(capture.Lines().begin(), capture.Lines().end(), [](const LogLine& line) {
            return line.level == LogLevel::Warning && !line.text.starts_with("TrashPickup:");
        });
        EXPECT_EQ(repairs, static_cast<long>(c.warnings.size())) << c.name;
        for (const char* warning : c.warnings)
            EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, warning)) << c.name << ": " << warning;
        // Whatever was dropped is saved as dumped; what is left can still be dumped to the end.
        for (int entry = 0; entry < 3 - c.inBin; ++entry) EXPECT_EQ(State(entry), -1) << c.name << " " << entry;
        EXPECT_TRUE(controller->playerCanMove) << c.name;
    }
}

TEST_F(RestoreTest, AMainBagThatHoldsTheBinDumpsItToTheEndAfterARestart) {
    store->SetInt(keys::GameStart, 1);
    Restore({0, 0, 0}, 1, 10, 0);
    EnterZone();
    Tap(0);
    FinishDump();
    EXPECT_EQ(objective->text, "Collect the cash");
    EXPECT_TRUE(machine->cash->activeSelf());
    EXPECT_TRUE(controller->playerCanMove);
}

// Coming back to the zone with nothing left to dump (or restarting at the dump pose) must not
// take the controller, which only an emptying bin gives back.
TEST_F(RestoreTest, EnteringTheZoneWithAnEmptyBinLeavesThePlayerFree) {
    store->SetInt(keys::GameStart, 1);
    Restore({-1, -1, -1}, 2, 0, 0);
    EnterZone();
    EXPECT_NEAR(zone->binCap->localEulerAngles().x, 45, 0.01f);
    EXPECT_FALSE(zone->IsPlayerInDumpZone());
    EXPECT_TRUE(controller->playerCanMove);
    EXPECT_TRUE(controller->cameraCanMove);
}

}  // namespace
}  // namespace game::test
