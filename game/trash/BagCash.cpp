/*
 * Slides the money bag between its resting height and a raised one, and switches its collider
 * along with it. Start records the resting height and gives an empty collider a box mesh; CashOut
 * and CashIn then both aim at heights counted from that record, so Start has to run before either.
 */
#include "game/trash/BagCash.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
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
    // Scene data carries no triangles: a collider left empty takes the box of the bag's shape,
    // a primitive's size or a model's bounds at rest.
    if (!cashCollider || cashCollider->sharedMesh()) return;
    engine::SceneObject& bag = cashCollider->object();
    engine::Vector3 low{0, 0, 0}, high{0, 0, 0};
    if (const auto* shape = bag.GetComponent<engine::MeshRenderer>()) {
        high = shape->size * 0.5f;
        // The shape is centred on its origin: a size of 0.4 runs from -0.2 to 0.2.
        low = -high;
    } else if (const auto* drawn = bag.GetComponent<engine::ModelRenderer>(); drawn && drawn->model) {
        if (!ModelBounds(*drawn->model, low, high)) return;
    } else {
        return;
    }
    std::vector<engine::Vector3> corners;
    // The bits of i pick the corner: 1 for x, 2 for y, 4 for z. Corner 5 is therefore high x, low
    // y, high z, and the index list below relies on this numbering, with two triangles to each
    // face.
    for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z});
    cashCollider->SetMesh(std::move(corners), {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                               2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
}

bool BagCash::ModelBounds(const engine::Model& model, engine::Vector3& low, engine::Vector3& high) {
    bool any = false;
    // Both arrays are indexed by node, so the shorter one ends the loop.
    for (std::size_t node = 0; node < model.nodes.size() && node < model.restNodeToModel.size(); ++node) {
        const int mesh = model.nodes[node].mesh;
        // A node with no valid mesh index adds nothing to the box.
        if (mesh < 0 || mesh >= static_cast<int>(model.meshes.size())) continue;
        for (const engine::ModelPrimitive& primitive : model.meshes[mesh].primitives)
            for (int i = 0; i < 8; ++i) {
                // All eight corners are transformed, not just the two extremes, since after a
                // rotation the extremes may lie at other corners.
                const engine::Vector3 corner{i & 1 ? primitive.boundsMax.x : primitive.boundsMin.x,
                                             i & 2 ? primitive.boundsMax.y : primitive.boundsMin.y,
                                             i & 4 ? primitive.boundsMax.z : primitive.boundsMin.z};
                const engine::Vector3 at = engine::Vector3(model.restNodeToModel[node] * glm::vec4(corner, 1));
                // The first corner replaces whatever the caller passed in; otherwise the caller's
                // zeros would pull the origin into the box.
                low = any ? glm::min(low, at) : at;
                high = any ? glm::max(high, at) : at;
                any = true;
            }
    }
    return any;
}

void BagCash::CashOut() {
    // The target is absolute, so repeated calls do not add up: a rest height of -0.3 and a
    // distance of 0.5 give 0.2 each time.
    SlideTo(originalLocalPos.y + moveDistance);
    if (cashCollider) cashCollider->SetEnabled(true);
}

void BagCash::CashIn() {
    SlideTo(originalLocalPos.y);
    if (cashOutline) cashOutline->SetEnabled(false);
    // Switched off at once, not at the end of the slide, so the ray cannot hit the bag while it
    // sinks.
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

void BagCash::Reflect() {
    engine::Reflect<BagCash>("BagCash")
        .Field("cashBag", &BagCash::cashBag)
        .Field("cashOutline", &BagCash::cashOutline)
        .Field("cashCollider", &BagCash::cashCollider)
        .Field("moveDistance", &BagCash::moveDistance)
        .Field("duration", &BagCash::duration)
        .Method("CashOut", &BagCash::CashOut)
        .Method("CashIn", &BagCash::CashIn)
        .Method("MoneyBagStatus", &BagCash::MoneyBagStatus);
}

}  // namespace game
