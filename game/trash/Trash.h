#pragma once
// A piece of trash: how much it adds to a bag, and which bag took it.
#include "engine/core/Component.h"

#include <string>

namespace game {

class Trash final : public engine::Component {
public:
    // Set in the scene.
    float basketFillValue = 10;

    std::string itemId;  // the bag that took this piece, once it reached the bin

    static void Reflect();
};

}  // namespace game
