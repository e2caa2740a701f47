#pragma once
// The money bag of the shop mode: it rises out of its bin while the player stands by and can then
// be taken by the interaction ray.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Outline.h"

namespace engine {
class Model;
}

namespace game {

class BagCash final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> cashBag;  // on the ray's money-bag layer
    engine::Ref<engine::Outline> cashOutline;
    engine::Ref<engine::MeshCollider> cashCollider;  // the ray hits the bag only while this is on
    float moveDistance = 0.5f;                        // metres up along the bag's local y
    float duration = 0.5f;                            // seconds to rise or sink

    void OnCreate() override;
    void Start() override;

    // Raises the bag and makes it hittable.
    void CashOut();
    // Lowers the bag and makes it unhittable.
    void CashIn();
    // Shows or hides the bag.
    void MoneyBagStatus(bool status);

    static void Reflect();

private:
    void SlideTo(float localY);
    void FitColliderToBag();
    // The box about a model's triangles at rest, in the model's space; false for a model without any.
    static bool ModelBounds(const engine::Model& model, engine::Vector3& low, engine::Vector3& high);

    // Runtime: the bag's local position on the first frame, down in the bin.
    engine::Vector3 originalLocalPos{0, 0, 0};
};

}  // namespace game
