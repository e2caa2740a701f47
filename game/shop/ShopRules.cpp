/*
 * Registers one validation rule that goes through every scene it is given and reports problems as
 * errors. For each scene it first walks the shops, checking each item for sale and gathering the
 * item names, and then holds every pooler's tags against those names in both directions. The shops
 * must come first, because the pool checks need the full set of names. Nothing stops at the first
 * error, so one run lists all that these checks find.
 */
#include "game/shop/ShopRules.h"

#include "engine/core/Scene.h"
#include "engine/data/Validator.h"
#include "game/shop/ObjectPooler.h"
#include "game/shop/ShopManager.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

void CheckItem(engine::ValidationContext& context, const WeedItemData& item) {
    const std::string file = "resources/" + item.resourcePath() + ".json";
    if (!item.icon) context.Error(file, "", "icon", "an item for sale needs an icon");
    if (!item.inventoryIcon) context.Error(file, "", "inventoryIcon", "an item for sale needs a slot icon");
    if (!item.templateToUse) context.Error(file, "", "templateToUse", "an item for sale needs an object for the hand");
    // WeedItemData::Price() turns a negative cost into 0, so a cost of -5 would sell for nothing
    // at run time without a word; here it is reported.
    if (item.cost < 0) context.Error(file, "", "cost", fmt::format("{} is negative", item.cost));
}

void CheckShop(engine::ValidationContext& context, const engine::ValidatedScene& scene) {
    std::vector<ShopManager*> shops;
    std::vector<ObjectPooler*> poolers;
    scene.scene->CollectComponents(shops, true);
    scene.scene->CollectComponents(poolers, true);
    const std::string file = scene.file.string();
    std::set<std::string> names;
    for (const ShopManager* shop : shops) {
        if (shop->shopItems.empty()) context.Error(file, shop->object().name, "ShopManager.shopItems", "the shop sells nothing");
        for (size_t i = 0; i < shop->shopItems.size(); ++i) {
            const WeedItemData* item = shop->shopItems[i].get();
            if (!item) {
                // The index names the entry, and the item is skipped because the checks below read
                // through the pointer.
                context.Error(file, shop->object().name, fmt::format("ShopManager.shopItems[{}]", i), "not set");
                continue;
            }
            CheckItem(context, *item);
            // A set, so an item listed twice still asks for one pool.
            names.insert(item->itemName);
        }
    }
    for (const ObjectPooler* pooler : poolers) {
        std::set<std::string> tags;
        for (size_t i = 0; i < pooler->pools.size(); ++i) {
            const ObjectPooler::Pool& pool = pooler->pools[i];
            const std::string field = fmt::format("ObjectPooler.pools[{}]", i);
            // insert() yields false in its second member when the tag is already there. The set
            // belongs to one pooler, so two poolers may share a tag.
            if (!tags.insert(pool.tag).second) context.Error(file, pooler->object().name, field, fmt::format("tag '{}' is used twice", pool.tag));
            // A scene without a shop has no names to match, so its tags are not held against any.
            if (!shops.empty() && !names.contains(pool.tag))
                context.Error(file, pooler->object().name, field, fmt::format("tag '{}' matches no item for sale", pool.tag));
            if (!pool.prefab) context.Error(file, pooler->object().name, field, "template not set");
        }
        // With items A and B for sale and pools A and C, the loop above reports C and this one
        // reports B.
        for (const std::string& name : names)
            if (!tags.contains(name)) context.Error(file, pooler->object().name, "ObjectPooler.pools", fmt::format("no pool for '{}'", name));
    }
}

}  // namespace

void AddShopRules() {
    engine::Validator::AddRule("shop items and pools", [](engine::ValidationContext& context) {
        for (const engine::ValidatedScene& scene : context.scenes()) CheckShop(context, scene);
    });
}

}  // namespace game
