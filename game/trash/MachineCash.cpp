/*
 * Slides the cash bundle out of the machine and back by tweening its local z between the position
 * recorded in Start and that position plus moveDistance. The component registers itself with
 * Game_Controller, through which the bin handler reaches it once the bin is empty. CashIn reverses
 * the slide and tells the listeners of onCashTaken.
 */
#include "game/trash/MachineCash.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tweens.h"
#include "game/core/Game_Controller.h"

namespace game {
namespace {

constexpr float kSlideInSeconds = 0.1f;

}  // namespace

void MachineCash::OnCreate() { Game_Controller::Instance().machineCash = this; }

void MachineCash::Start() {
    if (!cash) {
        engine::Log::Warning("MachineCash: cash is not set; the machine never pays out");
    } else {
        cash->SetActive(false);
        // Must be recorded before any slide, since both directions compute their target from it.
        originalLocalPos = cash->transform().localPosition();
    }
    if (pointArrow) pointArrow->SetActive(false);
}

void MachineCash::CashOut() {
    if (pointArrow) pointArrow->SetActive(true);
    if (!cash) return;
    cash->SetActive(true);
    // Ends a slide still running, so two tweens never pull at the same z. With a recorded z of 1
    // and a moveDistance of 0.5, every call aims at 1.5.
    engine::Tweens::Kill(cash->transform());
    // From the recorded position, so a second call ends where the first did.
    engine::Tweens::MoveLocalZ(cash->transform(), originalLocalPos.z + moveDistance, duration).SetLink(*this);
}

void MachineCash::CashIn() {
    if (cash) {
        engine::Tweens::Kill(cash->transform());
        engine::Tweens::MoveLocalZ(cash->transform(), originalLocalPos.z, kSlideInSeconds)
            .SetLink(*this)
            .OnComplete([bundle = cash] {
                // The bundle is hidden only after the slide, and the reference is tested because
                // it may be gone by then.
                if (bundle) bundle->SetActive(false);
            });
    }
    if (cashOutline) cashOutline->SetEnabled(false);
    if (cashCollider) cashCollider->SetEnabled(false);
    if (pointArrow) pointArrow->SetActive(false);
    // Runs without waiting for the slide, and also when no bundle is set.
    onCashTaken.Invoke();
}

void MachineCash::Reflect() {
    engine::Reflect<MachineCash>("MachineCash")
        .Field("cash", &MachineCash::cash)
        .Field("cashOutline", &MachineCash::cashOutline)
        .Field("cashCollider", &MachineCash::cashCollider)
        .Field("moveDistance", &MachineCash::moveDistance)
        .Field("duration", &MachineCash::duration)
        .Field("pointArrow", &MachineCash::pointArrow)
        .Field("onCashTaken", &MachineCash::onCashTaken)
        .Method("CashOut", &MachineCash::CashOut)
        .Method("CashIn", &MachineCash::CashIn);
}

}  // namespace game
