/*
 * Lists the items for sale, gathers a cart and turns it into inventory items paid for with coins.
 * Start builds the shop rows, their add buttons fill the cart, and cart rows carry their own
 * remove buttons. Purchase plans against free slots and coins, fills the slots, and only then
 * deducts coins and drops the bought entries. The cart entries are the source of truth: the total
 * is recomputed from them after each change, and they hold the row objects that must be destroyed
 * with them. Wallet, inventory and popups come from the shared registry and may be absent.
 */
#include "game/shop/ShopManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/StringTable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Game_Controller.h"
#include "game/progression/CoinHandler.h"
#include "game/shop/WeedInventoryManager.h"
#include "game/ui/effects/PopupManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

// Rows are read by child position; a template with fewer children just lacks that part.
template <typename T>
T* RowPart(engine::SceneObject& row, int index) {
    // Gives null both for a missing child and for a child without a T, so callers need one test.
    // Only the upper end is checked, so the index must not be negative.
    engine::Transform& tf = row.transform();
    return index < tf.childCount() ? tf.GetChild(index).object().GetComponent<T>() : nullptr;
}

void SetLabel(engine::SceneObject& row, int index, const std::string& text) {
    if (auto* label = RowPart<engine::TextLabel>(row, index)) label->text = text;
}

void ShowPopup(const char* messageKey) {
    if (auto& popup = Game_Controller::Instance().popupManager) popup->ShowPopup(engine::Text(messageKey));
}

}  // namespace

std::string ShopManager::PriceText(int cost) { return fmt::format("${}", cost); }

// The total carries two decimals and the row prices none: 15 reads $15.00 here and $15 in
// PriceText.
std::string ShopManager::TotalText(int cost) { return fmt::format("${:.2f}", static_cast<double>(cost)); }

// Takes entries from the front of the cart until one does not fit, and never skips ahead. Costs of
// 40, 70 and 10 with 100 coins and three slots give count 1 and sum 40, although the third item
// would still be affordable. Purchase relies on this when it treats the count as a range of
// indices from 0.
ShopManager::PurchasePlan ShopManager::PlanPurchase(std::span<const int> costs, int emptySlots, int balance) {
    PurchasePlan plan;
    for (int cost : costs) {
        if (plan.count >= emptySlots) break;
        // In 64 bits: a huge price must not wrap round into something affordable.
        if (static_cast<long long>(plan.sum) + cost > balance) break;
        plan.sum += cost;
        ++plan.count;
    }
    return plan;
}

void ShopManager::OnCreate() { Game_Controller::Instance().shopManager = this; }

void ShopManager::Start() {
    PopulateShop();
    // The cart starts empty, so the button stays off until AddToCart turns it on.
    SetPurchasable(false);
    if (purchaseButton) {
        purchaseButton->onClick.RemoveAllListeners();
        purchaseButton->onClick.AddListener([self = engine::Ref<ShopManager>(this)] { if (self) self->Purchase(); });
    }
    if (clearButton) {
        clearButton->onClick.RemoveAllListeners();
        clearButton->onClick.AddListener([self = engine::Ref<ShopManager>(this)] { if (self) self->ClearCart(); });
    }
}

void ShopManager::ToggleShop(bool state) {
    if (shopPanel) shopPanel->SetActive(state);
}

void ShopManager::PopulateShop() {
    if (!itemContainer || !itemButtonTemplate) {
        engine::Log::Warning("ShopManager: itemContainer or itemButtonTemplate is not set; the shop lists nothing");
        return;
    }
    if (shopItems.empty()) engine::Log::Warning("ShopManager: no items for sale");
    for (const Ref<WeedItemData>& item : shopItems) {
        if (!item) continue;
        if (item->cost < 0) engine::Log::Warning("ShopManager: '{}' has a negative cost; it sells for $0", item->itemName);
        engine::SceneObject& row = engine::Instantiate(*itemButtonTemplate, itemContainer.get());
        row.SetActive(true);
        SetLabel(row, 0, item->itemName);
        SetLabel(row, 1, PriceText(item->Price()));
        // The item is captured by value, so the listener keeps its own reference after the loop
        // has moved on.
        if (auto* add = RowPart<engine::Button>(row, 2))
            add->onClick.AddListener([self = engine::Ref<ShopManager>(this), item] { if (self) self->AddToCart(item); });
        if (auto* image = RowPart<engine::Image>(row, 3)) {
            image->sprite = item->icon;
            if (item->icon) image->SetNativeSize();
        }
    }
}

void ShopManager::AddToCart(const Ref<WeedItemData>& item) {
    if (!item) return;
    const auto same = [&](const CartEntry& entry) { return entry.item == item; };
    // The cart holds an item at most once: adding it again changes nothing, so there are no
    // quantities.
    if (std::ranges::any_of(cartEntries, same)) return;
    totalCost += item->Price();
    // Without a template or a list the item still enters the cart, with an empty row reference;
    // that is why the removal code tests uiObject before destroying it.
    Ref<engine::SceneObject> row;
    if (cartItemTemplate && cartListContainer) {
        engine::SceneObject& madeRow = engine::Instantiate(*cartItemTemplate, cartListContainer.get());
        madeRow.SetActive(true);
        SetLabel(madeRow, 0, item->itemName);
        SetLabel(madeRow, 1, PriceText(item->Price()));
        if (auto* remove = RowPart<engine::Button>(madeRow, 2))
            remove->onClick.AddListener([self = engine::Ref<ShopManager>(this), item] { if (self) self->RemoveFromCart(item); });
        row = madeRow;
    }
    cartEntries.emplace_back(item, row);
    UpdateTotal();
    SetPurchasable(true);
}

void ShopManager::RemoveFromCart(const Ref<WeedItemData>& item) {
    const auto found = std::ranges::find_if(cartEntries, [&](const CartEntry& entry) { return entry.item == item; });
    if (found == cartEntries.end()) return;
    // The row is destroyed while the entry still refers to it, because erasing the entry drops the
    // reference kept here.
    if (found->uiObject) engine::Destroy(*found->uiObject);
    cartEntries.erase(found);
    UpdateTotal();
    if (cartEntries.empty()) SetPurchasable(false);
}

void ShopManager::UpdateTotal() {
    totalCost = 0;
    for (const CartEntry& entry : cartEntries)
        if (entry.item) totalCost += entry.item->Price();
    if (totalText) totalText->text = TotalText(totalCost);
}

void ShopManager::Purchase() {
    Game_Controller& registry = Game_Controller::Instance();
    WeedInventoryManager* inventory = registry.weedInventoryManager.get();
    // A missing inventory counts as no free slots, which ends the purchase below. A missing wallet
    // counts as a balance of 0, so only items priced 0 can then be planned.
    const int emptySlots = inventory ? inventory->GetEmptySlotCount() : 0;
    const int balance = registry.coinHandler ? registry.coinHandler->GetCurrentCoins() : 0;
    if (emptySlots == 0) {
        ShowPopup(kNoEmptySlots);
        if (purchaseButton) engine::Tweens::PunchPosition(purchaseButton->transform(), {10, 0, 0}, 0.4f, 10, 1);
        return;
    }

    std::vector<int> costs;
    // The costs must match the cart index for index, so an entry without an item adds a 0 instead
    // of being left out.
    for (const CartEntry& entry : cartEntries) costs.push_back(entry.item ? entry.item->Price() : 0);
    const PurchasePlan plan = PlanPurchase(costs, emptySlots, balance);
    // Only what actually went into a slot is paid for.
    int bought = 0;
    int sum = 0;
    // Stops at the first item the inventory refuses, so the bought ones are exactly indices 0 to
    // bought - 1. If three items at 10, 20 and 30 are planned and the third is refused, bought is
    // 2 and sum is 30. The inventory needs no null test here, since a missing one has already
    // returned with zero slots.
    for (; bought < plan.count; ++bought) {
        const CartEntry& entry = cartEntries[bought];
        if (!entry.item || !inventory->AddItem(entry.item)) break;
        sum += entry.item->Price();
    }
    // Coins and entries are touched only further down, so leaving here keeps the cart as it was.
    if (bought == 0) {
        ShowPopup(kNotEnoughCash);
        if (lessCashPanel) lessCashPanel->SetActive(true);
        return;
    }

    if (sum > 0 && registry.coinHandler) registry.coinHandler->DeductCoins(sum);
    // Rows go before their entries are erased, or the references to them would be lost and the
    // rows would stay in the list. What was not bought remains: with three entries and two bought,
    // the third moves to index 0 and the purchase button stays on.
    for (int i = 0; i < bought; ++i)
        if (cartEntries[i].uiObject) engine::Destroy(*cartEntries[i].uiObject);
    cartEntries.erase(cartEntries.begin(), cartEntries.begin() + bought);
    UpdateTotal();
    SetPurchasable(!cartEntries.empty());
}

void ShopManager::ClearCart() {
    for (const CartEntry& entry : cartEntries)
        if (entry.uiObject) engine::Destroy(*entry.uiObject);
    cartEntries.clear();
    // Recomputing over the emptied cart puts the label back to $0.00.
    UpdateTotal();
    SetPurchasable(false);
}

void ShopManager::SetPurchasable(bool state) {
    if (purchaseButton) purchaseButton->interactable = state;
}

}  // namespace game
