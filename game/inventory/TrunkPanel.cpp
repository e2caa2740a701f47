/*
 * Shows a pointing arrow the first time the panel is enabled and hides it 1.5 seconds later. The
 * presence of a stored key, not its value, marks that the arrow was shown.
 */
#include "game/inventory/TrunkPanel.h"

#include "engine/data/PrefStore.h"
#include "engine/data/Reflection.h"
#include "game/core/PrefKeys.h"

namespace game {
namespace {

constexpr float kArrowSeconds = 1.5f;

}  // namespace

void TrunkPanel::OnEnable() {
    engine::PrefStore& store = engine::PrefStore::Current();
    if (store.HasKey(keys::TrunkPointArrow)) {
        if (pointingArrow) pointingArrow->SetActive(false);
        return;
    }
    // Written before the wait, so reopening the panel within those 1.5 seconds counts as a later
    // opening and hides the arrow.
    store.SetInt(keys::TrunkPointArrow, 0);
    if (pointingArrow) pointingArrow->SetActive(true);
    StartRoutine(HideArrowLater());
}

engine::Routine TrunkPanel::HideArrowLater() {
    co_await engine::Wait(kArrowSeconds);
    if (pointingArrow) pointingArrow->SetActive(false);
}

void TrunkPanel::Reflect() {
    engine::Reflect<TrunkPanel>("TrunkPanel").Field("pointingArrow", &TrunkPanel::pointingArrow);
}

}  // namespace game
