#include "game/trash/BagCash.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/Game_Controller.h"

namespace game {

void BagCash::OnCreate() { Game_Controller::Instance().bagCash = this; }

void BagCash::Start() {
    FitColliderToBag();
    if (cashBag)
        originalLocalPos = cashBag->transform().localPosition();
    else
        engine::Log::Warning("BagCash: cashBag is not set; the money bag never rises");
}

void BagCash::FitColliderToBag() {
    // Scene data carries no triangles: a collider left empty takes the box of the bag's model.
    if (!cashCollider || cashCollider->sharedMesh()) return;
    const auto* model = cashCollider->object().GetComponent<engine::MeshRenderer>();
    if (!model) return;
    const engine::Vector3 h = model->size * 0.5f;
    std::vector<engine::Vector3> corners;
    for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
    cashCollider->SetMesh(std::move(corners), {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                               2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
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
