/*
 * Runs a queue of flights from the bin to the dump point. EnqueueTrash takes an idle copy from the
 * front of _pool, or instantiates one when the pool is empty, and adds it to the end of _pending.
 * ProcessNext takes the front of _pending and starts its arc; when the arc completes, the copy
 * returns to _pool and ProcessNext runs again until nothing waits. _isProcessing stays set
 * throughout that chain, so a request made in mid-flight only joins the queue.
 */
#include "game/trash/TrashPooler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Game_Controller.h"
#include "game/trash/ArcFlight.h"

namespace game {

void TrashPooler::OnCreate() { Game_Controller::Instance().trashPooler = this; }

void TrashPooler::EnqueueTrash(engine::SceneObject& trashTemplate) {
    if (!binInHandPos || !trashPoint) {
        engine::Log::Warning("TrashPooler: binInHandPos or trashPoint is not set; nothing flies");
        return;
    }
    // Copies destroyed by other means drop out of the pool.
    while (!_pool.empty() && !_pool.front()) _pool.pop_front();
    engine::SceneObject* copy = nullptr;
    if (_pool.empty()) {
        copy = &engine::Instantiate(trashTemplate, &transform());
    } else {
        copy = _pool.front().get();
        _pool.pop_front();
    }
    // A reused copy still lies unparented where its last flight ended, so it is moved into the bin
    // before it is shown.
    copy->transform().SetParent(binInHandPos.get(), false);
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->SetActive(true);
    _pending.push_back(*copy);
    // During a flight the completion callback picks this copy up; only an idle queue needs a
    // start.
    if (!_isProcessing) ProcessNext();
}

void TrashPooler::ProcessNext() {
    while (!_pending.empty() && !_pending.front()) _pending.pop_front();
    if (_pending.empty() || !binInHandPos || !trashPoint) {
        _isProcessing = false;
        return;
    }
    _isProcessing = true;
    engine::SceneObject& copy = *_pending.front();
    _pending.pop_front();

    engine::Transform& tf = copy.transform();
    tf.SetParent(nullptr, true);
    // A kinematic body is not moved by gravity or collisions, which would otherwise pull against
    // the arc.
    if (auto* body = copy.GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    tf.SetPosition(binInHandPos->position());
    ArcFlight(tf, trashPoint->position(), arcHeight, moveDuration, *this)
        .OnComplete([this, flown = engine::Ref<engine::SceneObject>(copy)] {
            // A copy destroyed in flight is not pooled, but the queue still moves on.
            if (flown) {
                flown->SetActive(false);
                _pool.push_back(flown);
            }
            ProcessNext();
        });
}

void TrashPooler::Reflect() {
    engine::Reflect<TrashPooler>("TrashPooler")
        .Field("binInHandPos", &TrashPooler::binInHandPos)
        .Field("trashPoint", &TrashPooler::trashPoint)
        .Field("moveDuration", &TrashPooler::moveDuration)
        .Field("arcHeight", &TrashPooler::arcHeight)
        .Method("EnqueueTrash", &TrashPooler::EnqueueTrash);
}

}  // namespace game
