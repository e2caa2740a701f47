#pragma once
// The bag panels' switch: the HUD's trunk button opens and closes the trunk panel through it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class InventoryManager final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> trunkPanelParent;

    void ActivateTruckPanel(bool state);

    static void Reflect();
};

}  // namespace game
