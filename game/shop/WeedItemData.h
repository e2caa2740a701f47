#pragma once
// One item for sale in the store (a data asset): what the shop lists, what a slot shows and how
// the item sits in the hand when used. The name is also the tag of the item's pool.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Sprite.h"

#include <string>

namespace game {

class WeedItemData final : public engine::DataAsset {
public:
    // Set in the asset.
    std::string itemName;
    engine::Ref<engine::Sprite> icon;           // in the shop list
    engine::Ref<engine::Sprite> inventoryIcon;  // in a slot
    int cost = 0;                               // coins
    engine::Ref<engine::SceneObject> templateToUse;  // held in the hand; none: the item cannot be used
    engine::Vector3 localInitialPosition{0, 0, 0};   // hand-local
    engine::Vector3 localInitialRotationEuler{0, 0, 0};
    engine::Vector3 localMoveTarget{0, 0, 0};
    engine::Vector3 localRotateTarget{0, 0, 0};
    float tweenDuration = 0.4f;  // seconds, both movements

    // A negative cost in a broken asset would pay the player; it sells for nothing instead.
    int Price() const { return cost < 0 ? 0 : cost; }

    static void Reflect();
};

}  // namespace game
