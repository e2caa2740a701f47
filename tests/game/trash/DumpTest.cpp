// The dump site on the level fixture's street: walking into the zone, tapping bags of the main
// panel to empty the bin piece by piece, and what the empty bin sets off.
#include "tests/game/trash/DumpFixture.h"

#include <ostream>

using namespace engine;

namespace game::test {
namespace {

TEST_F(DumpTest, EnteringOpensTheLidAndTakesThePlayerToTheDumpPose) {
    Build(20, 10);
    EXPECT_FALSE(zone->IsPlayerInDumpZone());
    EnterZone();

    EXPECT_TRUE(zone->IsPlayerInDumpZone());
    EXPECT_NEAR(zone->binCap->localEulerAngles().x, 45, 0.01f);
    EXPECT_TRUE(zone->pointArrow->activeSelf());
    EXPECT_FALSE(controller->playerCanMove);
    EXPECT_FALSE(controller->cameraCanMove);
    EXPECT_NEAR(glm::distance(player->position(), dumpPose->position()), 0, 0.01f);
    EXPECT_NEAR(camera->localEulerAngles().x, 26, 0.01f);

    // Out again: the flag drops and the lid shuts; the arrow stays.
    player->SetPosition({0, 1, -4});
    engine.RunFrames(40);
    EXPECT_FALSE(zone->IsPlayerInDumpZone());
    EXPECT_NEAR(zone->binCap->localEulerAngles().x, 0, 0.01f);
    EXPECT_TRUE(zone->pointArrow->activeSelf());
}

TEST_F(DumpTest, OutsideTheZoneATapMovesTheBagInsteadOfDumping) {
    Build(20, 10);
    inventory->TrunkSlots.emplace_back(scene->CreateObject("Trunk0").transform());
    Tap(0);
    EXPECT_TRUE(Bag(0).isInTrunk);
    EXPECT_FALSE(pickup->IsDumping());
    EXPECT_EQ(spawner->binInHandPos->childCount(), 3);
}

TEST_F(DumpTest, ABagDumpsItsWorthLastPieceFirstAndTheEmptyBinPaysOut) {
    Build(20, 10);
    EnterZone();
    LogCapture capture;
    const Ref<Transform> last = spawner->binInHandPos->GetChild(2);

    Tap(0);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Started dump process"));
    EXPECT_FLOAT_EQ(Bag(0).sliderValue, 0);
    const auto saved = FromJson(store->GetString(keys::InventoryData, ""), InventorySaveWrapper{}, "test");
    ASSERT_EQ(saved.items.size(), 2u);
    EXPECT_FLOAT_EQ(saved.items[0].sliderValue, 0);
    EXPECT_TRUE(pickup->IsDumping());

    // A second tap while the first dump runs changes nothing.
    Tap(1);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Wait until dumping completes."));
    EXPECT_FLOAT_EQ(Bag(1).sliderValue, 10);

    // The last piece picked flies first, shown, out of the bin.
    engine.RunFrames(30);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->parent(), nullptr);
    EXPECT_TRUE(last->object().activeSelf());
    EXPECT_EQ(spawner->binInHandPos->childCount(), 2);
    // The pieces the bag sends out are saved as dumped with the emptied bag, before they land.
    EXPECT_EQ(State(2), -1);
    EXPECT_EQ(State(1), -1);
    EXPECT_EQ(State(0), 0);
    FinishDump();
    EXPECT_FALSE(last);
    EXPECT_EQ(State(2), -1);
    EXPECT_EQ(State(1), -1);
    EXPECT_EQ(State(0), 0);
    EXPECT_EQ(spawner->binInHandPos->childCount(), 1);
    EXPECT_NE(objective->text, "Collect the cash");
    EXPECT_FALSE(machine->cash->activeSelf());
    EXPECT_EQ(levelBar->GetCurrentLevel(), 0);

    // The second bag takes the last piece: the bin is empty and the level moves on.
    Tap(1);
    FinishDump();
    EXPECT_EQ(State(0), -1);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "[TrashBinHandler] Bin is empty. Executing code..."));
    EXPECT_EQ(objective->text, "Collect the cash");
    EXPECT_TRUE(controller->playerCanMove);
    EXPECT_TRUE(controller->cameraCanMove);
    EXPECT_FALSE(zone->IsPlayerInDumpZone());
    EXPECT_TRUE(machine->cash->activeSelf());
    EXPECT_TRUE(machine->pointArrow->activeSelf());
    EXPECT_EQ(levelBar->GetCurrentLevel(), 1);
    engine.RunFrames(40);
    EXPECT_NEAR(machine->cash->transform().localPosition().z, 0.5f, 0.001f);
}

// A bag clamped at full counts less than the pieces it took: when the bag dumped was the last
// one holding anything, the pieces it does not cover go with it, or the bin could never empty.
TEST_F(DumpTest, TheLastBagHoldingTrashTakesEveryPieceLeft) {
    Build(20, 0);
    EnterZone();
    Tap(0);
    FinishDump();
    EXPECT_EQ(spawner->binInHandPos->childCount(), 0);
    for (int entry = 0; entry < 3; ++entry) EXPECT_EQ(State(entry), -1) << entry;
    EXPECT_EQ(objective->text, "Collect the cash");
    EXPECT_TRUE(machine->cash->activeSelf());
}

// How many pieces a bag of the given worth takes out of a bin of three pieces of fill 10.
struct DumpCase {
    float value;
    int dumped;
};
void PrintTo(const DumpCase& c, std::ostream* os) { *os << "worth " << c.value << ", " << c.dumped << " dumped"; }
class DumpWorthTest : public DumpTest, public ::testing::WithParamInterface<DumpCase> {};

TEST_P(DumpWorthTest, TheBagWorthDecidesHowManyPiecesGo) {
    const auto [value, dumped] = GetParam();
    Build(value, 30);  // the other bag still holds trash: this bag's worth alone decides
    EnterZone();
    Tap(0);
    FinishDump();
    EXPECT_EQ(spawner->binInHandPos->childCount(), 3 - dumped);
    for (int entry = 0; entry < 3; ++entry) EXPECT_EQ(State(entry), entry >= 3 - dumped ? -1 : 0) << entry;
}

// 25 goes on after two pieces (25, 15, 5) and stops at -5; 0 ends at once.
INSTANTIATE_TEST_SUITE_P(Worths, DumpWorthTest, ::testing::Values(DumpCase{25, 3}, DumpCase{10, 1}, DumpCase{0, 0}));

}  // namespace
}  // namespace game::test
