// The slot row, using an item (a pooled copy into the hand), the pools' rotation and the shop
// mode's first-start choice of location.
#include "tests/game/shop/ShopFixture.h"

#include "engine/core/Log.h"
#include "game/core/Game_Controller.h"
#include "game/shop/WeedGameManager.h"

using namespace engine;

namespace game::test {
namespace {

class SlotInventoryTest : public ShopFixture {
protected:
    // Goes through at(), so a wrong index throws instead of reading past the row.
    InventorySlot& Slot(int index) { return *inventory->Slots().at(index); }
    // The object now in the player's hand, or null when no item has been brought out.
    static SceneObject* InHand() { return Game_Controller::Instance().activeSpawnedItem.get(); }
};

// Slots are taken from the front, so the sixth filler, named Filler5, sits in slot 5. The seventh
// AddItem() returns false and logs the reason.
TEST_F(SlotInventoryTest, SixSlotsFillInOrderAndASeventhItemIsDropped) {
    Build(0);
    ASSERT_EQ(inventory->Slots().size(), 6u);
    // Slots are copies of the fixture's template. These two checks stop the test here if a copy
    // lost its references, before the lines below follow them.
    ASSERT_TRUE(Slot(0).useButton);
    ASSERT_TRUE(Slot(0).icon);
    EXPECT_EQ(inventory->GetEmptySlotCount(), 6);
    EXPECT_FALSE(Slot(0).useButton->interactable);
    FillSlots(6);
    EXPECT_EQ(Slot(5).Item()->itemName, "Filler5");
    EXPECT_TRUE(Slot(0).useButton->interactable);
    LogCapture capture;
    EXPECT_FALSE(inventory->AddItem(&Item("Extra", 0)));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, WeedInventoryManager::kInventoryFull));
}

// One click takes a copy from the item's pool, hangs it under the hold position and lights the
// slot. The next click, on the same slot or another, puts the previous copy away first.
TEST_F(SlotInventoryTest, UsingSlotsSwapsTheObjectInTheHandAndMovesTheHighlight) {
    WeedItemData& can = Item("Watering Can", 10);
    WeedItemData& trowel = Item("Trowel", 10);
    Build(0);
    inventory->AddItem(&can);
    inventory->AddItem(&trowel);

    Slot(0).useButton->onClick.Invoke();
    SceneObject* first = InHand();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->transform().parent()->object(), hold);
    EXPECT_TRUE(Slot(0).clickHighlight->activeSelf());
    // Forty frames at 60 a second are about 0.67 s, enough for the animation to end at the item's
    // localMoveTarget, whose y is 0.2.
    engine.RunFrames(40);  // 0.4 s into the holding pose
    EXPECT_NEAR(first->transform().localPosition().y, 0.2f, 1e-4f);

    // This relies on poolSize being 2: a pool of one copy would hand back the same object and
    // `second` could not differ from `first`.
    Slot(0).useButton->onClick.Invoke();  // again: the next copy from the pool replaces it
    SceneObject* second = InHand();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FLOAT_EQ(second->transform().localPosition().y, 0);  // the animation starts over

    Slot(1).useButton->onClick.Invoke();
    EXPECT_FALSE(Slot(0).clickHighlight->activeSelf());
    EXPECT_TRUE(Slot(1).clickHighlight->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(InHand()->name, "Trowel" "Model(Clone)");
    EXPECT_TRUE(Slot(0).Item());  // using takes nothing out of the slot
}

// A failed use must leave no trace: the error is logged, the hand stays empty and the slot is not
// highlighted.
TEST_F(SlotInventoryTest, WithoutAHandNothingChanges) {
    // Must come before Build(), which decides then whether to create the hand.
    withHand = false;
    WeedItemData& can = Item("Watering Can", 10);
    Build(0);
    inventory->AddItem(&can);
    LogCapture capture;
    Slot(0).UseItem();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, InventorySlot::kHoldMissing));
    EXPECT_EQ(InHand(), nullptr);
    EXPECT_FALSE(Slot(0).clickHighlight->activeSelf());
}

// With two copies the calls give a, b and then a again, even though a is still active: a pool
// reuses its oldest copy and does not grow. An unknown tag gives null and a warning.
TEST_F(SlotInventoryTest, PoolsHandOutCopiesInRotation) {
    Item("Seed Packet", 5);
    poolSize = 2;
    Build(0);
    ObjectPooler& pooler = *Game_Controller::Instance().objectPooler;
    SceneObject* a = pooler.SpawnFromPool("Seed Packet", {}, IdentityRotation());
    SceneObject* b = pooler.SpawnFromPool("Seed Packet", {}, IdentityRotation());
    SceneObject* c = pooler.SpawnFromPool("Seed Packet", {}, IdentityRotation());
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(c, a);
    EXPECT_TRUE(a->activeSelf());

    LogCapture capture;
    EXPECT_EQ(pooler.SpawnFromPool("Rake", {}, IdentityRotation()), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Pool with tag 'Rake' not found."));
}

// Uses only the fixture's engine and store. Build() is not called here, so shop, inventory and
// wallet stay null and helpers such as Coins() or TapAdd() must not be used.
class WeedGameManagerTest : public ShopFixture {
protected:
    WeedGameManager* places = nullptr;

    // May be called repeatedly: each call makes a new scene, while the store keeps its values,
    // which is how a later start is played. Shown() takes indices in the order added here: 0
    // MoneyBag, 1 Shop, 2 Garden.
    void BuildPlaces() {
        Scene& scene = engine.scenes().CreateEmptyScene("Weed");
        scene.BeginConstruction();
        places = &scene.CreateObject("WeedGameManager").AddComponent<WeedGameManager>();
        for (const char* name : {"MoneyBag", "Shop", "Garden"})
            places->locations.push_back({name, scene.CreateObject(name)});
        places->locations.push_back({"Empty", {}});
        scene.EndConstruction();
        engine.Frame(Engine::kHeadlessFrameTime);
    }
    // Follows locationObject without a check, so index 3, the entry with no object, must not be
    // passed.
    bool Shown(int index) const { return places->locations[index].locationObject->activeSelf(); }
};

// The first start finds no FirstTimeObjective in the store, shows the money bag and writes 1. The
// second BuildPlaces() reads that 1 and shows the shop.
TEST_F(WeedGameManagerTest, TheFirstStartSendsThePlayerToTheMoneyBagAndLaterOnesToTheShop) {
    BuildPlaces();
    EXPECT_EQ(store->GetInt(keys::FirstTimeObjective), 1);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    BuildPlaces();
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));

    LogCapture capture;
    places->ActivateLocationByName("Empty");  // a name without an object counts as not found
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Location with name 'Empty' not found."));
    // The shop was showing until now, so even a name that is not found hides the current location.
    EXPECT_FALSE(Shown(0) || Shown(1) || Shown(2));
    places->ActivateLocationByName("Garden");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Activated location: Garden"));
    EXPECT_TRUE(Shown(2));
}

}  // namespace
}  // namespace game::test
