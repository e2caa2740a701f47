#pragma once
// One slot of the shop mode's inventory row: the item's icon and a use button that puts a pooled
// copy of the item into the hand. Using never takes the item out of the slot.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class WeedItemData;

class InventorySlot final : public engine::Component {
public:
    // Set in the slot template.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> useButton;
    engine::Ref<engine::SceneObject> clickHighlight;

    static constexpr const char* kHoldPath = "FirstPersonController/Joint/PlayerCamera/HoldPosition";
    static constexpr const char* kHoldMissing = "HoldPosition not found!";

    void SetItem(const engine::Ref<WeedItemData>& newItem);
    void ClearSlot();
    bool IsEmpty() const { return !item; }
    void UseItem();

    const engine::Ref<WeedItemData>& Item() const { return item; }

    static void Reflect();

private:
    engine::Ref<WeedItemData> item;
};

}  // namespace game
