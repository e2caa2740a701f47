// Building the bags from the saved record, filling them with trash and moving them between panels.
#include "tests/game/inventory/InventoryFixture.h"

#include "game/core/Game_Controller.h"
#include "game/trash/GameManager.h"

#include <set>

namespace game::test {
namespace {

using engine::LogLevel;

// Most tests write a saved record or set slot counts first, then call Build, because the service
// reads both while it makes its models. Restored bags come first in the order of the record, and
// kinds without a saved bag follow with new trunk bags. Changes are then checked in two places,
// the live models and the record in the store. Several tests delete the stored key after Build, so
// that finding it again, or not, shows whether the call under test saved.
class InventoryServiceTest : public InventoryFixture {};

TEST_F(InventoryServiceTest, FirstRunPutsEveryKindInTheTrunkAndQuitSavesThemInOrder) {
    Build();
    ASSERT_EQ(service->models().size(), 3u);
    // A set drops duplicates, so a size of 3 after the loop proves that no two bags share an id.
    std::set<std::string> ids;
    for (int index = 0; index < 3; ++index) {
        const InventoryItemModel& model = *service->models()[index];
        EXPECT_EQ(model.itemName, kinds[index]->itemName);
        EXPECT_FLOAT_EQ(model.sliderValue, kinds[index]->sliderValue);
        EXPECT_TRUE(model.isInTrunk);
        EXPECT_EQ(model.slotIndex, index);
        EXPECT_EQ(model.itemId.size(), 36u);
        ids.insert(model.itemId);
    }
    EXPECT_EQ(ids.size(), 3u);
    // Building new bags writes nothing by itself, so the record read further down can only come
    // from the quit.
    EXPECT_FALSE(store->HasKey(keys::InventoryData));

    engine::LogCapture capture;
    service->OnApplicationQuit();
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Info, "[SaveManager] Saved: {\n"));
    const InventorySaveWrapper saved = SavedRecord();
    ASSERT_EQ(saved.items.size(), 3u);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(saved.items[index].itemId, service->models()[index]->itemId);
        EXPECT_EQ(saved.items[index].itemName, kinds[index]->itemName);
        EXPECT_EQ(saved.items[index].slotIndex, index);
    }
}

// After the cash the store belongs to the next level (or a wiped game): a quit before the reload
// must not write this level's bags into it.
TEST_F(InventoryServiceTest, AQuitAfterTheLevelWasPaidLeavesTheBagsUnsaved) {
    Build();
    auto& level = scene->CreateObject("GameManager").AddComponent<GameManager>();
    Game_Controller::Instance().gameManager = level;
    level.EndLevel();
    store->DeleteKey(keys::InventoryData);  // the game-over wipe
    service->OnApplicationQuit();
    // The key was removed just before the quit, so finding it here would mean the quit had written
    // the bags back.
    EXPECT_FALSE(store->HasKey(keys::InventoryData));
}

TEST_F(InventoryServiceTest, SecondRunRestoresSavedBagsAndDropsKindsThatAreGone) {
    // Glass is a known kind and is restored as saved; Ghost matches no kind, so its bag is dropped
    // and its trunk slot 0 becomes free.
    Saved({{"glass-id", "Glass", 40, false, 1}, {"ghost-id", "Ghost", 10, true, 0}});
    engine::LogCapture capture;
    Build();
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Info, "[SaveManager] Loaded: "));
    ASSERT_EQ(service->models().size(), 3u);
    // The restored bag leads the list, and Plastic and Paper, which had no saved bag, are appended
    // after it.
    const InventoryItemModel& glass = *service->models()[0];
    EXPECT_EQ(glass.itemId, "glass-id");
    EXPECT_FLOAT_EQ(glass.sliderValue, 40);
    EXPECT_FALSE(glass.isInTrunk);
    EXPECT_EQ(glass.slotIndex, 1);
    // New bags take the lowest trunk slots: the dropped bag holds none.
    EXPECT_EQ(service->models()[1]->itemName, "Plastic");
    EXPECT_EQ(service->models()[1]->slotIndex, 0);
    EXPECT_EQ(service->models()[2]->itemName, "Paper");
    // Slots are counted for each panel on its own: Glass holds main slot 1, yet Paper can still
    // take trunk slot 1.
    EXPECT_EQ(service->models()[2]->slotIndex, 1);

    const std::string plasticId = service->models()[1]->itemId;
    // The plastic bag got its id in this run, so the id can match after the restart only if it was
    // saved and read back.
    Restart();
    ASSERT_EQ(service->models().size(), 3u);
    EXPECT_EQ(Bag("Plastic").itemId, plasticId);
    for (const InventoryItemSaveData& item : SavedRecord().items) EXPECT_NE(item.itemName, "Ghost");
}

// A saved bag must be somewhere it can be tapped and hold what a bag can: fills outside 0..100 and
// slots outside the panel or already taken are repaired, one warning naming the key each.
TEST_F(InventoryServiceTest, SavedBagsAreRepairedToFillsAndSlotsTheyCanHave) {
    // Fills of 1e30 and 250 come down to 100 and -5 goes up to 0. Plastic comes first in the
    // record and keeps main slot 0, so Glass, which claims the same slot, has to move.
    Saved({{"plastic-id", "Plastic", 1e30f, false, 0},
           {"glass-id", "Glass", 250, false, 0},
           {"paper-id", "Paper", -5, true, 99}});
    engine::LogCapture capture;
    Build();
    ASSERT_EQ(service->models().size(), 3u);
    EXPECT_FLOAT_EQ(Bag("Plastic").sliderValue, 100);
    EXPECT_FLOAT_EQ(Bag("Glass").sliderValue, 100);
    EXPECT_FLOAT_EQ(Bag("Paper").sliderValue, 0);
    EXPECT_FALSE(Bag("Plastic").isInTrunk);
    EXPECT_EQ(Bag("Plastic").slotIndex, 0);
    EXPECT_FALSE(Bag("Glass").isInTrunk);
    EXPECT_EQ(Bag("Glass").slotIndex, 1);  // slot 0 is the plastic bag's
    EXPECT_TRUE(Bag("Paper").isInTrunk);
    // Slot 99 does not exist, so Paper gets the lowest free slot of the panel it was saved in; the
    // other two bags are in the main panel, which leaves trunk slot 0 open.
    EXPECT_EQ(Bag("Paper").slotIndex, 0);
    // Three fills and two slots were repaired, one warning for each, so Glass and Paper are named
    // twice.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 5);
    for (const char* fragment : {"fills bag Plastic", "fills bag Glass", "fills bag Paper", "bag Glass in main slot 0",
                                 "bag Paper in trunk slot 99"})
        EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, fragment)) << fragment;
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "\"InventoryData\""));
}

TEST_F(InventoryServiceTest, AKindWithNoFreeTrunkSlotGetsNoBag) {
    // This has to be set before Build, which hands out the trunk slots. With two slots for three
    // kinds, the last kind, Paper, is left out with a warning, and the rest still get their bags.
    trunkSlots = 2;
    engine::LogCapture capture;
    Build();
    EXPECT_EQ(service->models().size(), 2u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "No free trunk slots for new item Paper"));
}

TEST_F(InventoryServiceTest, TrashFillsTheFirstMainBagWithRoomAndSkipsTheTrunk) {
    Saved({{"p", "Plastic", 0, true, 0}, {"g", "Glass", 100, false, 0}, {"r", "Paper", 95, false, 1}});
    Build();
    // Plastic is empty but lies in the trunk, and Glass is full, so the trash goes to Paper. 95 +
    // 10 is capped at 100; the surplus 5 is not passed on to another bag.
    EXPECT_EQ(Pick(10), &Bag("Paper"));
    EXPECT_FLOAT_EQ(Bag("Paper").sliderValue, 100);
    EXPECT_FLOAT_EQ(SavedRecord().items[2].sliderValue, 100);

    store->DeleteKey(keys::InventoryData);
    // Both main bags are now full, so nothing takes the trash and the result is null, even though
    // Plastic in the trunk has room.
    EXPECT_EQ(Pick(10), nullptr);
    EXPECT_FLOAT_EQ(Bag("Plastic").sliderValue, 0);
    EXPECT_FALSE(store->HasKey(keys::InventoryData));  // nothing changed, nothing saved
}

TEST_F(InventoryServiceTest, ATapMovesTheBagToTheLowestFreeSlotOfTheOtherPanel) {
    Saved({{"p", "Plastic", 0, true, 0}, {"g", "Glass", 0, false, 0}, {"r", "Paper", 0, false, 2}});
    Build();
    service->OnItemClicked(Bag("Plastic"));
    EXPECT_FALSE(Bag("Plastic").isInTrunk);
    // Glass and Paper hold main slots 0 and 2, so the gap at 1 is used rather than the slot after
    // the last bag.
    EXPECT_EQ(Bag("Plastic").slotIndex, 1);
    // A tap saves at once, without waiting for the quit; item 0 of the record is the plastic bag.
    EXPECT_FALSE(SavedRecord().items[0].isInTrunk);

    // Main slot 0 freed and taken again.
    service->OnItemClicked(Bag("Glass"));
    EXPECT_TRUE(Bag("Glass").isInTrunk);
    EXPECT_EQ(Bag("Glass").slotIndex, 0);
    service->OnItemClicked(Bag("Glass"));
    EXPECT_FALSE(Bag("Glass").isInTrunk);
    EXPECT_EQ(Bag("Glass").slotIndex, 0);
}

TEST_F(InventoryServiceTest, AFullTargetPanelLogsAndChangesNothing) {
    struct Case { int trunk, main; const char* bag; const char* line; };
    // In the first case Glass fills the only main slot, so Plastic cannot leave the trunk; in the
    // second Plastic fills the only trunk slot, so Glass cannot enter it. Only the first entry
    // names Case, which is enough for the list's type to be deduced.
    for (auto [trunkCount, mainCount, bag, line] : {Case{4, 1, "Plastic", "No free main slots"},
                                                    {1, 3, "Glass", "No free trunk slots"}}) {
        trunkSlots = trunkCount;
        mainSlots = mainCount;
        // Paper goes to whichever panel has room to spare, the trunk when it has 4 slots and the
        // main panel when the trunk has 1. That keeps the record valid, so loading has nothing to
        // repair.
        Saved({{"p", "Plastic", 0, true, 0}, {"g", "Glass", 0, false, 0}, {"r", "Paper", 0, trunkCount > 1, 1}});
        Build();
        store->DeleteKey(keys::InventoryData);
        InventoryItemModel& model = Bag(bag);
        const bool wasInTrunk = model.isInTrunk;
        // The capture starts after Build, so it sees only what the tap logs.
        engine::LogCapture capture;
        service->OnItemClicked(model);
        EXPECT_TRUE(capture.Contains(LogLevel::Info, line)) << bag;
        EXPECT_EQ(model.isInTrunk, wasInTrunk) << bag;
        EXPECT_EQ(model.slotIndex, 0) << bag;
        EXPECT_FALSE(store->HasKey(keys::InventoryData)) << bag;
    }
}

}  // namespace
}  // namespace game::test
