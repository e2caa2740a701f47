#pragma once
// One kind of bag the player owns (a data asset): its name, its icon and how full a new bag starts.
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Sprite.h"

#include <string>

namespace game {

class ItemData final : public engine::DataAsset {
public:
    // Set in the asset.
    std::string itemName;
    engine::Ref<engine::Sprite> icon;
    float sliderValue = 0;  // fill of a newly created bag, 0..100

    static void Reflect();
};

}  // namespace game
