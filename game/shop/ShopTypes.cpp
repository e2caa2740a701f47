#include "game/shop/ShopTypes.h"

#include "engine/data/JsonRecord.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/shop/InventorySlot.h"
#include "game/shop/ObjectPooler.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopTrigger.h"
#include "game/shop/WeedGameManager.h"
#include "game/shop/WeedInventoryManager.h"
#include "game/shop/WeedItemData.h"

#include <tuple>

namespace game {

// Written out by hand: the scene's field name "template" cannot be a member name.
[[maybe_unused]] constexpr auto CurbsideRecordFields(const ObjectPooler::Pool*) {
    return std::make_tuple(engine::MakeRecordField("tag", &ObjectPooler::Pool::tag),
                           engine::MakeRecordField("template", &ObjectPooler::Pool::prefab),
                           engine::MakeRecordField("size", &ObjectPooler::Pool::size));
}
CURBSIDE_RECORD(WeedGameManager::LocationData, locationName, locationObject);

void RegisterShopTypes() {
    using engine::Reflect;

    Reflect<WeedItemData>("WeedItemData")
        .Field("itemName", &WeedItemData::itemName)
        .Field("icon", &WeedItemData::icon)
        .Field("inventoryIcon", &WeedItemData::inventoryIcon)
        .Field("cost", &WeedItemData::cost)
        .Field("templateToUse", &WeedItemData::templateToUse)
        .Field("localInitialPosition", &WeedItemData::localInitialPosition)
        .Field("localInitialRotationEuler", &WeedItemData::localInitialRotationEuler)
        .Field("localMoveTarget", &WeedItemData::localMoveTarget)
        .Field("localRotateTarget", &WeedItemData::localRotateTarget)
        .Field("tweenDuration", &WeedItemData::tweenDuration);
    Reflect<ShopManager>("ShopManager")
        .Field("shopPanel", &ShopManager::shopPanel)
        .Field("itemContainer", &ShopManager::itemContainer)
        .Field("itemButtonTemplate", &ShopManager::itemButtonTemplate)
        .Field("lessCashPanel", &ShopManager::lessCashPanel)
        .Field("cartListContainer", &ShopManager::cartListContainer)
        .Field("cartItemTemplate", &ShopManager::cartItemTemplate)
        .Field("totalText", &ShopManager::totalText)
        .Field("purchaseButton", &ShopManager::purchaseButton)
        .Field("clearButton", &ShopManager::clearButton)
        .Field("closeShopButton", &ShopManager::closeShopButton)
        .Field("shopItems", &ShopManager::shopItems)
        .Method("Purchase", &ShopManager::Purchase)
        .Method("ClearCart", &ShopManager::ClearCart)
        .Method("ToggleShop", &ShopManager::ToggleShop);
    Reflect<Shop>("Shop")
        .Field("cashPanel", &Shop::cashPanel)
        .Field("freePanel", &Shop::freePanel)
        .Field("cashButton", &Shop::cashButton)
        .Field("freeButton", &Shop::freeButton)
        .Method("OpenCashPanel", &Shop::OpenCashPanel)
        .Method("OpenFreePanel", &Shop::OpenFreePanel);
    Reflect<ShopTrigger>("ShopTrigger").Field("interactionPrompt", &ShopTrigger::interactionPrompt);
    Reflect<WeedInventoryManager>("WeedInventoryManager")
        .Field("inventoryUI", &WeedInventoryManager::inventoryUI)
        .Field("inventoryGrid", &WeedInventoryManager::inventoryGrid)
        .Field("inventorySlotTemplate", &WeedInventoryManager::inventorySlotTemplate)
        .Field("slotCount", &WeedInventoryManager::slotCount)
        .Method("ToggleInventory", &WeedInventoryManager::ToggleInventory);
    Reflect<InventorySlot>("InventorySlot")
        .Field("icon", &InventorySlot::icon)
        .Field("useButton", &InventorySlot::useButton)
        .Field("clickHighlight", &InventorySlot::clickHighlight)
        .Method("UseItem", &InventorySlot::UseItem);
    Reflect<ObjectPooler>("ObjectPooler")
        .Field("pools", &ObjectPooler::pools)
        .Field("holdParent", &ObjectPooler::holdParent);
    Reflect<WeedGameManager>("WeedGameManager")
        .Field("locations", &WeedGameManager::locations)
        .Method("ActivateLocationByName", &WeedGameManager::ActivateLocationByName);
}

}  // namespace game
