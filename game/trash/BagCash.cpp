#include "game/trash/BagCash.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/Game_Controller.h"

namespace game {

void BagCash::OnCreate() { Game_Controller::Instance().bagCash = this; }

void BagCash::Start() {
    if (cashBag)
        originalLocalPos = cashBag->transform().localPosition();
    else
        engine::Log::Warning("BagCash: cashBag is not set; the money bag never rises");
}

void BagCash::CashOut() {
    SlideTo(originalLocalPos.y + moveDistance);
    if (cashCollider) cashCollider->SetEnabled(true);
}

void BagCash::CashIn() {
    SlideTo(originalLocalPos.y);
    if (cashOutline) cashOutline->SetEnabled(false);
    if (cashCollider) cashCollider->SetEnabled(false);
}

void BagCash::MoneyBagStatus(bool status) {
    if (cashBag) cashBag->SetActive(status);
}

void BagCash::SlideTo(float localY) {
    if (!cashBag) return;
    // Leaving mid-rise sinks the bag from wherever it is.
    engine::Tweens::Kill(cashBag->transform());
    engine::Tweens::MoveLocalY(cashBag->transform(), localY, duration).SetLink(*this);
}

}  // namespace game
