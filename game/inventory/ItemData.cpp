/*
 * Makes a bag kind's name, icon and starting fill settable by name from asset data.
 */
#include "game/inventory/ItemData.h"

#include "engine/data/Reflection.h"

namespace game {

void ItemData::Reflect() {
    engine::Reflect<ItemData>("ItemData")
        .Field("itemName", &ItemData::itemName)
        .Field("icon", &ItemData::icon)
        .Field("sliderValue", &ItemData::sliderValue);
}

}  // namespace game
