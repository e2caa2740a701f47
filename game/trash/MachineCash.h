#pragma once
// The cash machine at the dump site: hidden until the bin in the hand is empty, then it pushes a
// bundle of notes out of its slot for the interaction ray to take.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Outline.h"

namespace game {

class MachineCash final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> cash;  // the bundle, on the ray's machine-cash layer
    engine::Ref<engine::Outline> cashOutline;
    engine::Ref<engine::BoxCollider> cashCollider;  // what the ray hits
    float moveDistance = 0.5f;                       // metres out along the bundle's local z
    float duration = 0.5f;                           // seconds to slide out
    engine::Ref<engine::SceneObject> pointArrow;     // points at the machine while cash is out
    engine::EventSlot<> onCashTaken;                 // the bundle went back in: the level's end

    void OnCreate() override;
    void Start() override;

    // Shows the arrow and the bundle and slides the bundle out.
    void CashOut();
    // Slides the bundle back in and takes it off the ray at once.
    void CashIn();

    static void Reflect();

private:
    // Runtime: the bundle's local position on the first frame, where it sits inside the machine.
    engine::Vector3 originalLocalPos{0, 0, 0};
};

}  // namespace game
