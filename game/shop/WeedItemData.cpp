/*
 * Registers the item's asset fields under their names. Price() is worked out from cost and is not
 * listed; a new field needs its own entry here before reflection knows it.
 */
#include "game/shop/WeedItemData.h"

#include "engine/data/Reflection.h"

namespace game {

void WeedItemData::Reflect() {
    engine::Reflect<WeedItemData>("WeedItemData")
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
}

}  // namespace game
