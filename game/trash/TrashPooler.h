#pragma once
// An object pool of trash copies flown one after another from the bin in the hand to the dump
// point; a copy that has landed is hidden and reused by the next request.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <deque>

namespace game {

class TrashPooler final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> binInHandPos;  // where each flight starts
    engine::Ref<engine::Transform> trashPoint;    // where it ends
    float moveDuration = 1;                       // seconds per flight
    float arcHeight = 1;                          // metres above the straight line, at mid-flight

    void OnCreate() override;

    // Queues a copy of the template for a flight; flights run one at a time.
    void EnqueueTrash(engine::SceneObject& trashTemplate);

    static void Reflect();

private:
    void ProcessNext();

    std::deque<engine::Ref<engine::SceneObject>> _pool;     // idle, hidden copies
    std::deque<engine::Ref<engine::SceneObject>> _pending;  // shown in the bin, waiting to fly
    bool _isProcessing = false;
};

}  // namespace game
