// The counter's cart and purchase: totals, the walk that buys while coins and slots last, and
// what the player is told when nothing could be bought.
#include "tests/game/shop/ShopFixture.h"

#include "engine/core/Log.h"
#include "engine/data/StringTable.h"

#include <limits>

using namespace engine;

namespace game::test {
namespace {

// PlanPurchase() is static and works from bare numbers, so no scene is needed. It walks from the
// front and reports how many entries are bought and their sum. With {30, 30, 5} and 50 coins, the
// first leaves 20, the second costs 30 and the walk stops at one. With {40, 60} and 100, the
// second price equals the 60 left and is still bought.
TEST(PurchasePlan, BuysInCartOrderWhileCoinsAndSlotsLast) {
    struct Case {
        std::vector<int> costs;
        int emptySlots;
        int balance;
        int count;
        int sum;
    };
    const Case cases[] = {
        {{10, 20, 30}, 2, 100, 2, 30},  // slots run out first
        {{50, 10}, 6, 40, 0, 0},        // an unaffordable first entry ends the walk
        {{30, 30, 5}, 6, 50, 1, 30},    // the cheaper third is not tried
        {{0, 0, 0}, 2, 0, 2, 0},        // free items: only slots limit them
        {{10}, 0, 100, 0, 0},           // full inventory
        {{40, 60}, 6, 100, 2, 100},     // exactly the balance
        {{}, 6, 100, 0, 0},
    };
    for (const Case& c : cases) {
        const ShopManager::PurchasePlan plan = ShopManager::PlanPurchase(c.costs, c.emptySlots, c.balance);
        EXPECT_EQ(plan.count, c.count) << c.balance << " coins, " << c.emptySlots << " slots";
        EXPECT_EQ(plan.sum, c.sum) << c.balance << " coins, " << c.emptySlots << " slots";
    }
}

// In 32-bit arithmetic 10 + 2147483647 would wrap to -2147483639, which is below the balance of
// 100 and would let both entries through. Only the first may count.
TEST(PurchasePlan, AHugePriceDoesNotWrapIntoSomethingAffordable) {
    const std::vector<int> costs{10, std::numeric_limits<int>::max()};
    EXPECT_EQ(ShopManager::PlanPurchase(costs, 6, 100).count, 1);
}

// Costs are whole dollars, so the cents are a fixed ".00", and thousands get no separator.
TEST(ShopTexts, PricesAreWholeDollarsAndTotalsHaveCents) {
    EXPECT_EQ(ShopManager::PriceText(25), "$25");
    EXPECT_EQ(ShopManager::TotalText(25), "$25.00");
    EXPECT_EQ(ShopManager::TotalText(0), "$0.00");
    EXPECT_EQ(ShopManager::TotalText(1234), "$1234.00");
}

class ShopManagerTest : public ShopFixture {};

// The running total goes 25, 35, 10, 0, and the purchase button can be pressed only while the cart
// holds something.
TEST_F(ShopManagerTest, TheListShowsEveryItemAndTheCartTotalFollowsAddsAndRemoves) {
    Item("Watering Can", 25);
    Item("Seed Packet", 10);
    Build(100);
    ASSERT_EQ(shop->itemContainer->childCount(), 2);
    const Transform& row = shop->itemContainer->GetChild(0);
    EXPECT_EQ(row.GetChild(0).object().GetComponent<TextLabel>()->text, "Watering Can");
    EXPECT_EQ(row.GetChild(1).object().GetComponent<TextLabel>()->text, "$25");
    EXPECT_FALSE(shop->purchaseButton->interactable);

    TapAdd(0);
    TapAdd(0);  // each item at most once
    EXPECT_EQ(shop->CartEntries().size(), 1u);
    EXPECT_EQ(Total(), "$25.00");
    EXPECT_TRUE(shop->purchaseButton->interactable);
    TapAdd(1);
    EXPECT_EQ(Total(), "$35.00");
    EXPECT_EQ(shop->cartListContainer->childCount(), 2);

    // Removing the can moves the seed packet from position 1 to 0, so the second TapRemove(0)
    // takes the packet.
    TapRemove(0);
    EXPECT_EQ(Total(), "$10.00");
    EXPECT_EQ(shop->CartEntries().front().item->itemName, "Seed Packet");
    TapRemove(0);
    EXPECT_EQ(Total(), "$0.00");
    EXPECT_FALSE(shop->purchaseButton->interactable);
    // CartEntries() shrinks within the click, but the row objects are counted only after another
    // frame has let their removal finish.
    engine.RunFrames(1);
    EXPECT_EQ(shop->cartListContainer->childCount(), 0);
}

// Runs whole purchases from tap to wallet. In the first case four fillers leave two slots, so the
// items for 10 and 20 are bought, 100 - 30 leaves 70 coins, and the item for 30 stays in the cart.
TEST_F(ShopManagerTest, PurchasePaysOnlyForWhatWentIntoASlot) {
    struct Case {
        const char* name;
        std::vector<int> costs;
        int filledSlots;
        int balance;
        int coinsAfter;
        size_t leftInCart;
        const char* popup;  // empty: none
        bool lessCash;
    };
    const Case cases[] = {
        {"two free slots", {10, 20, 30}, 4, 100, 70, 1, "", false},
        {"50 then 10 with 40", {50, 10}, 0, 40, 40, 2, ShopManager::kNotEnoughCash, true},
        {"a free item with no coins", {0}, 0, 0, 0, 0, "", false},
        {"a full inventory", {10}, 6, 100, 100, 1, ShopManager::kNoEmptySlots, false},
        {"the whole cart", {40, 60}, 0, 100, 0, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Build() puts everything in `items` on sale, so the last case's goods and fillers must go
        // first or the row indices would no longer match c.costs.
        items.clear();
        for (size_t i = 0; i < c.costs.size(); ++i) Item("Item" + std::to_string(i), c.costs[i]);
        Build(c.balance);
        FillSlots(c.filledSlots);
        for (size_t i = 0; i < c.costs.size(); ++i) TapAdd(static_cast<int>(i));
        TapPurchase();
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(shop->CartEntries().size(), c.leftInCart);
        EXPECT_EQ(PopupShown(), *c.popup != '\0');
        if (*c.popup) {
            EXPECT_EQ(PopupText(), engine::Text(c.popup));
        }
        // The panel belongs to the lack of coins alone: a full inventory raises a popup too, but
        // leaves this hidden.
        EXPECT_EQ(shop->lessCashPanel->activeSelf(), c.lessCash);
        EXPECT_EQ(shop->purchaseButton->interactable, c.leftInCart > 0);
        // Six slots less the fillers less what was bought. The first case gives 6 - 4 - (3 - 1) =
        // 0; the second buys nothing and keeps all 6.
        EXPECT_EQ(inventory->GetEmptySlotCount(), 6 - c.filledSlots - static_cast<int>(c.costs.size() - c.leftInCart));
        if (c.leftInCart == 0) {
            EXPECT_EQ(Total(), "$0.00");
        }
    }
}

// Hiding the panel must not touch the cart, and clearing it must not charge: the balance is still
// 100 at the end.
TEST_F(ShopManagerTest, ClosingKeepsTheCartAndClearEmptiesIt) {
    Item("Trowel", 15);
    Item("Flower Pot", 20);
    Build(100);
    TapAdd(0);
    TapAdd(1);
    shop->ToggleShop(false);
    EXPECT_FALSE(shop->shopPanel->activeSelf());
    EXPECT_EQ(shop->CartEntries().size(), 2u);
    shop->ToggleShop(true);
    shop->clearButton->onClick.Invoke();
    EXPECT_TRUE(shop->CartEntries().empty());
    EXPECT_EQ(Total(), "$0.00");
    EXPECT_FALSE(shop->purchaseButton->interactable);
    EXPECT_EQ(Coins(), 100);
}

// The capture has to exist before Build(), because the warning is logged while the shop is set up.
// The cost counts as 0; taken as it stands, -30 would turn the 10 coins into 40.
TEST_F(ShopManagerTest, ANegativeCostSellsForNothing) {
    Item("Sapling", -30);
    LogCapture capture;
    Build(10);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "negative cost"));
    TapAdd(0);
    EXPECT_EQ(Total(), "$0.00");
    TapPurchase();
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(shop->CartEntries().empty());
}

}  // namespace
}  // namespace game::test
