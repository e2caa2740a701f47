#pragma once
// The store counter's panel: the items for sale, the cart (each item at most once) and the
// purchase, which buys cart entries in order while both coins and free slots last and pays for
// them in one deduction.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/shop/WeedItemData.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class Button;
class TextLabel;
}  // namespace engine

namespace game {

class ShopManager final : public engine::Component {
public:
    template <typename T>
    using Ref = engine::Ref<T>;

    struct CartEntry {
        CartEntry(Ref<WeedItemData> entryItem, Ref<engine::SceneObject> row)
            : item(std::move(entryItem)), uiObject(std::move(row)) {}
        Ref<WeedItemData> item;
        Ref<engine::SceneObject> uiObject;  // the cart row
    };

    // What a purchase walk buys: the first `count` cart entries, costing `sum` together.
    struct PurchasePlan {
        int count = 0;
        int sum = 0;
    };

    // Set in the scene.
    Ref<engine::SceneObject> shopPanel;
    Ref<engine::Transform> itemContainer;
    Ref<engine::SceneObject> itemButtonTemplate;  // children: name label, price label, add button, icon
    Ref<engine::SceneObject> lessCashPanel;
    Ref<engine::Transform> cartListContainer;
    Ref<engine::SceneObject> cartItemTemplate;  // children: name label, price label, remove button
    Ref<engine::TextLabel> totalText;
    Ref<engine::Button> purchaseButton;
    Ref<engine::Button> clearButton;
    Ref<engine::Button> closeShopButton;  // bound by the conversation
    std::vector<Ref<WeedItemData>> shopItems;

    // String table keys of the purchase popups.
    static constexpr const char* kNoEmptySlots = "shop_no_empty_slots";
    static constexpr const char* kNotEnoughCash = "shop_not_enough_cash";

    static std::string PriceText(int cost);  // "$25"
    static std::string TotalText(int cost);  // "$25.00"
    // Walks the costs in order; an entry that does not fit the balance ends the walk.
    static PurchasePlan PlanPurchase(std::span<const int> costs, int emptySlots, int balance);

    void Purchase();
    void ClearCart();
    void ToggleShop(bool state);

    int TotalCost() const { return totalCost; }
    const std::vector<CartEntry>& CartEntries() const { return cartEntries; }

    void OnCreate() override;
    void Start() override;

private:
    void PopulateShop();
    void AddToCart(const Ref<WeedItemData>& item);
    void RemoveFromCart(const Ref<WeedItemData>& item);
    void UpdateTotal();
    void SetPurchasable(bool state);

    int totalCost = 0;
    std::vector<CartEntry> cartEntries;
};

}  // namespace game
