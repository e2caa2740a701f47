/*
 * Holds one item reference and, on use, brings a pooled copy of that item into the hand. The
 * active slot and the copy in the hand live in the shared registry, which is how using one slot
 * switches off the highlight and the copy of another. UseItem does nothing until SetItem has
 * supplied an item, and ClearSlot leaves a copy already in the hand alone.
 */
#include "game/shop/InventorySlot.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Game_Controller.h"
#include "game/shop/ObjectPooler.h"
#include "game/shop/WeedItemData.h"

namespace game {

void InventorySlot::SetItem(const engine::Ref<WeedItemData>& newItem) {
    item = newItem;
    if (icon) {
        icon->sprite = item ? item->inventoryIcon : engine::Ref<engine::Sprite>();
        // The native size comes from the sprite, so it is applied after the new sprite is in place
        // and skipped when there is none.
        if (icon->sprite) icon->SetNativeSize();
        icon->SetEnabled(true);
    }
    if (useButton) {
        useButton->interactable = true;
        // A slot can be filled again, so the old listeners go first; otherwise each SetItem would
        // add one more and a single tap would use the item several times.
        useButton->onClick.RemoveAllListeners();
        useButton->onClick.AddListener([self = engine::Ref<InventorySlot>(this)] { if (self) self->UseItem(); });
    }
    if (clickHighlight) clickHighlight->SetActive(false);
}

void InventorySlot::ClearSlot() {
    item = {};
    if (icon) icon->SetEnabled(false);
    if (useButton) useButton->interactable = false;
    if (clickHighlight) clickHighlight->SetActive(false);
}

void InventorySlot::UseItem() {
    // An empty slot, or an item without a hand object, leaves the current hand and highlight as
    // they are.
    if (!item || !item->templateToUse) return;
    engine::SceneObject* hold = engine::Engine::Current().scenes().Find(kHoldPath);
    if (!hold) {
        engine::Log::Error(kHoldMissing);
        return;
    }
    Game_Controller& registry = Game_Controller::Instance();
    engine::Ref<InventorySlot>& activeSlot = registry.activeSlot;
    engine::Ref<engine::SceneObject>& activeSpawnedItem = registry.activeSpawnedItem;
    if (activeSlot && activeSlot.get() != this && activeSlot->clickHighlight) activeSlot->clickHighlight->SetActive(false);
    // The old copy is hidden before the spawn because the pool may hand back the very same object;
    // hiding it afterwards would switch off the new one.
    if (activeSpawnedItem) activeSpawnedItem->SetActive(false);
    activeSpawnedItem = {};
    activeSlot = this;
    if (clickHighlight) clickHighlight->SetActive(true);

    ObjectPooler* pooler = registry.objectPooler.get();
    engine::SceneObject* copy = pooler ? pooler->SpawnFromPool(item->itemName, {0, 0, 0}, engine::IdentityRotation()) : nullptr;
    // If the pool has nothing to give, this slot stays active and highlighted with an empty hand,
    // since the old copy is already put away.
    if (!copy) return;
    activeSpawnedItem = *copy;

    engine::Transform& tf = copy->transform();
    // The parent is set first because the position and rotation that follow are local to the hold
    // point.
    tf.SetParent(&hold->transform(), true);
    tf.SetLocalPosition(item->localInitialPosition);
    tf.SetLocalRotation(engine::EulerToQuaternion(item->localInitialRotationEuler));
    // A copy handed out again mid-animation starts its pose over.
    engine::Tweens::Kill(tf);
    engine::Tweens::MoveLocal(tf, item->localMoveTarget, item->tweenDuration).SetEase(engine::Ease::OutBack).SetLink(*copy);
    engine::Tweens::RotateLocal(tf, item->localRotateTarget, item->tweenDuration).SetEase(engine::Ease::OutCubic).SetLink(*copy);
}

void InventorySlot::Reflect() {
    engine::Reflect<InventorySlot>("InventorySlot")
        .Field("icon", &InventorySlot::icon)
        .Field("useButton", &InventorySlot::useButton)
        .Field("clickHighlight", &InventorySlot::clickHighlight)
        .Method("UseItem", &InventorySlot::UseItem);
}

}  // namespace game
