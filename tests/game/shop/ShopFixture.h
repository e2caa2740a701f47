/*
 * Assembles a small shop scene for tests and plays it through its buttons. Item() makes the goods,
 * Build() turns them into shop rows and pools and runs one frame, and the Tap helpers then fire
 * the click events a player would. The order matters: items, poolSize and withHand are read inside
 * Build(), so a later change does not reach the scene already standing. The component pointers are
 * assigned by Build() and stay null until it has run.
 */
#pragma once
// The shop mode in code: the wallet, the popup, the slot row, the counter's panel with its row
// templates, a pool per item and the player's hand, on a fresh engine with an in-memory store.
// Items are made in code; Setup() may change them before Build().
#include "engine/app/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/PrefStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/GameTypes.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/progression/CoinHandler.h"
#include "game/shop/InventorySlot.h"
#include "game/shop/ObjectPooler.h"
#include "game/shop/ShopManager.h"
#include "game/shop/WeedInventoryManager.h"
#include "game/shop/WeedItemData.h"
#include "game/ui/effects/PopupManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::test {

class ShopFixture : public ::test::EngineFixture {
protected:
    engine::TweenSystem tweens{engine};
    // Held through unique_ptr so that a WeedItemData& from Item() stays valid while the vector
    // grows; rows and slots are given plain pointers to these objects. Clearing the vector
    // destroys the items.
    std::vector<std::unique_ptr<WeedItemData>> items;
    ShopManager* shop = nullptr;
    WeedInventoryManager* inventory = nullptr;
    PopupManager* popup = nullptr;
    CoinHandler* wallet = nullptr;
    engine::SceneObject* hold = nullptr;
    // Copies per pool. With 2, the third spawn of an item hands out the first copy again.
    int poolSize = 2;
    // When false, Build() leaves out the player's hierarchy and does not touch `hold`, which is
    // then null in a fresh fixture.
    bool withHand = true;

    ShopFixture() {
        // Copies of the slot template carry their fields by reflection.
        engine::RegisterEngineTypes();
        RegisterGameTypes();
    }

    // The name does three jobs: label of the row, tag of the pool and stem of the model's name.
    // "Trowel" gives "TrowelModel", whose pooled copy is called "TrowelModel(Clone)". Call it
    // before Build() for an item that should be on sale.
    WeedItemData& Item(const std::string& name, int cost) {
        auto& item = *items.emplace_back(std::make_unique<WeedItemData>());
        item.itemName = name;
        item.cost = cost;
        item.templateToUse = templates.CreateObject(name + "Model");
        item.localMoveTarget = {0.1f, 0.2f, 0.3f};
        item.localRotateTarget = {0, 90, 0};
        return item;
    }

    void Build(int coins) {
        // A wallet from an earlier Build() outlives its scene, so it has to go first; a case would
        // otherwise meet the previous one's balance.
        if (CoinHandler* old = CoinHandler::instance()) engine.DestroyNow(old->object());
        // The wallet loads its balance from the store when it starts, so the coins must be there
        // before the first frame.
        store->SetInt(keys::CurrentCoins, coins);
        engine::Scene& scene = engine.scenes().CreateEmptyScene("Weed");
        scene.BeginConstruction();
        wallet = &scene.CreateObject("CoinHandler").AddComponent<CoinHandler>();
        popup = &scene.CreateObject("Popup").AddComponent<PopupManager>();
        popup->popupPanel = scene.CreateObject("PopupPanel");
        popup->popupText = popup->popupPanel->AddComponent<engine::TextLabel>();
        // The nesting and the names follow the shipped scene's path to HoldPosition. Without this
        // chain, using a slot logs InventorySlot::kHoldMissing.
        if (withHand) {
            engine::SceneObject& player = scene.CreateObject("FirstPersonController");
            engine::SceneObject& joint = scene.CreateObject("Joint", &player.transform());
            engine::SceneObject& camera = scene.CreateObject("PlayerCamera", &joint.transform());
            hold = &scene.CreateObject("HoldPosition", &camera.transform());
        }
        inventory = &scene.CreateObject("Inventory").AddComponent<WeedInventoryManager>();
        inventory->inventoryGrid = scene.CreateObject("Grid", &inventory->transform()).transform();
        inventory->inventorySlotTemplate = SlotTemplate();
        BuildShop(scene);
        auto& pooler = scene.CreateObject("Pooler").AddComponent<ObjectPooler>();
        // Each pool is tagged with the item's name, so two items of the same name would share a
        // tag.
        for (const auto& item : items) pooler.pools.push_back({item->itemName, item->templateToUse, poolSize});
        pooler.holdParent = pooler.transform();
        scene.EndConstruction();
        engine.Frame(engine::Engine::kHeadlessFrameTime);
    }

    // The add button of the shop row for item `index`.
    void TapAdd(int index) { Row(*shop->itemContainer, index).GetChild(2).object().GetComponent<engine::Button>()->onClick.Invoke(); }
    // Counts positions in the cart, not in the shop: once entry 0 is removed, the next entry
    // answers to 0. An index past the end throws from at().
    void TapRemove(int cartIndex) {
        shop->CartEntries().at(cartIndex).uiObject->transform().GetChild(2).object().GetComponent<engine::Button>()->onClick.Invoke();
    }
    void TapPurchase() { shop->purchaseButton->onClick.Invoke(); }
    // Fillers are made after Build(), so they have neither a shop row nor a pool and only take up
    // slots.
    void FillSlots(int count) {
        for (int i = 0; i < count; ++i) inventory->AddItem(&Item("Filler" + std::to_string(i), 0));
    }
    int Coins() const { return wallet->GetCurrentCoins(); }
    const std::string& Total() const { return shop->totalText->text; }
    const std::string& PopupText() const { return popup->popupText->text; }
    bool PopupShown() const { return popup->popupPanel->activeSelf(); }

private:
    static engine::Transform& Row(engine::Transform& container, int index) { return container.GetChild(index); }

    engine::SceneObject& SlotTemplate() {
        engine::SceneObject& root = templates.CreateObject("Slot");
        auto& slot = root.AddComponent<InventorySlot>();
        slot.icon = templates.CreateObject("Icon", &root.transform()).AddComponent<engine::Image>();
        slot.useButton = templates.CreateObject("Use", &root.transform()).AddComponent<engine::Button>();
        slot.clickHighlight = templates.CreateObject("Highlight", &root.transform());
        return root;
    }

    // The order of the children is a contract: 0 is the name, 1 the price, 2 the button. The icon
    // comes last so that cart rows, which have none, still keep their button at 2, where TapAdd()
    // and TapRemove() look for it.
    engine::SceneObject& RowTemplate(const std::string& name, bool withIcon) {
        engine::SceneObject& root = templates.CreateObject(name);
        templates.CreateObject("Name", &root.transform()).AddComponent<engine::TextLabel>();
        templates.CreateObject("Price", &root.transform()).AddComponent<engine::TextLabel>();
        templates.CreateObject("Button", &root.transform()).AddComponent<engine::Button>();
        if (withIcon) templates.CreateObject("Icon", &root.transform()).AddComponent<engine::Image>();
        return root;
    }

    void BuildShop(engine::Scene& scene) {
        engine::SceneObject& panel = scene.CreateObject("ShopPanel");
        shop = &panel.AddComponent<ShopManager>();
        shop->shopPanel = panel;
        shop->itemContainer = scene.CreateObject("Items", &panel.transform()).transform();
        shop->cartListContainer = scene.CreateObject("Cart", &panel.transform()).transform();
        shop->itemButtonTemplate = RowTemplate("ItemRow", true);
        shop->cartItemTemplate = RowTemplate("CartRow", false);
        shop->lessCashPanel = scene.CreateObject("LessCash", &panel.transform());
        // Starts hidden, so a test that finds it shown knows the purchase brought it up.
        shop->lessCashPanel->SetActive(false);
        shop->totalText = scene.CreateObject("Total", &panel.transform()).AddComponent<engine::TextLabel>();
        shop->purchaseButton = scene.CreateObject("Purchase", &panel.transform()).AddComponent<engine::Button>();
        shop->clearButton = scene.CreateObject("Clear", &panel.transform()).AddComponent<engine::Button>();
        // Rows follow the order of the Item() calls, which is why TapAdd(1) reaches the second
        // item.
        for (const auto& item : items) shop->shopItems.emplace_back(item.get());
    }
};

}  // namespace game::test
