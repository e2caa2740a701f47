/*
 * Turns each physics step's overlaps into enter, stay and exit calls. Update compares the new list
 * with the pairs kept from the step before, stores the result, and only then tells listeners,
 * since their calls may lead to Forget and change the pairs. Tell passes an event to both sides,
 * and TellObject passes it to the listeners on one object. The pairs stay sorted by key, which the
 * merge and the binary search in Contains rely on.
 */
#include "engine/physics/TriggerTracker.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"

#include <algorithm>

namespace engine {

TriggerTracker::Pair TriggerTracker::Hold(const Overlap& overlap) {
    return {overlap.key, {Ref<Collider>(overlap.a.collider), Ref<SceneObject>(overlap.a.bodyObject)},
            {Ref<Collider>(overlap.b.collider), Ref<SceneObject>(overlap.b.bodyObject)}};
}

bool TriggerTracker::Contains(std::uint64_t key) const {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key, [](const Pair& p, std::uint64_t k) { return p.key < k; });
    return it != pairs.end() && it->key == key;
}

void TriggerTracker::Update(std::vector<Overlap> overlaps) {
    // Sorting puts repeats of a pair side by side for unique to drop. A repeat left in would find
    // its held pair already used up and be reported as a second enter.
    std::sort(overlaps.begin(), overlaps.end(), [](const Overlap& x, const Overlap& y) { return x.key < y.key; });
    overlaps.erase(std::unique(overlaps.begin(), overlaps.end(),
                               [](const Overlap& x, const Overlap& y) { return x.key == y.key; }),
                   overlaps.end());

    // Merge the pairs held with those found: the same pass decides every event.
    std::vector<Pair> next;
    next.reserve(overlaps.size());
    std::vector<Pair> exits;
    std::vector<std::pair<Pair, Event>> ongoing;
    size_t held = 0;
    // Both lists are in key order, so one walk is enough: held keys 1 and 3 against found keys 3
    // and 5 give exit 1, stay 3 and enter 5.
    for (const Overlap& found : overlaps) {
        while (held < pairs.size() && pairs[held].key < found.key) exits.push_back(std::move(pairs[held++]));
        if (held < pairs.size() && pairs[held].key == found.key) {
            next.push_back(std::move(pairs[held++]));
            // A copy, because `next` becomes `pairs`, which can change while listeners are being
            // told.
            ongoing.emplace_back(next.back(), Event::Stay);
        } else {
            next.push_back(Hold(found));
            ongoing.emplace_back(next.back(), Event::Enter);
        }
    }
    while (held < pairs.size()) exits.push_back(std::move(pairs[held++]));
    // Stored before anyone is told, so a Forget during the calls works on the new pairs and cannot
    // repeat an exit already waiting in `exits`.
    pairs = std::move(next);

    // Listeners may switch colliders off as they are told; a pair that ended meanwhile has
    // already had its exit and hears nothing more.
    for (const Pair& pair : exits) Tell(pair, Event::Exit);
    for (const auto& [pair, event] : ongoing)
        if (Contains(pair.key)) Tell(pair, event);
}

void TriggerTracker::Forget(const Collider& collider, bool tellListeners) {
    std::vector<Pair> ended;
    std::erase_if(pairs, [&](Pair& pair) {
        if (pair.a.collider.get() != &collider && pair.b.collider.get() != &collider) return false;
        ended.push_back(std::move(pair));
        return true;
    });
    // The pairs are already out of the list here, so a listener whose call leads back to Forget
    // cannot end the same pair twice.
    if (tellListeners)
        for (const Pair& pair : ended) Tell(pair, Event::Exit);
}

void TriggerTracker::Tell(const Pair& pair, Event event) const {
    Collider* a = pair.a.collider.get();
    Collider* b = pair.b.collider.get();
    // Each side is handed the other's collider, so if either is gone, neither side is told.
    if (!a || !b) return;
    auto tellSide = [event](Collider& self, SceneObject* bodyObject, Collider& other) {
        TellObject(&self.object(), other, event);
        // Skipped when the body is on the collider's own object, whose listeners would otherwise
        // hear the event twice. A null body object is turned away by TellObject.
        if (bodyObject != &self.object()) TellObject(bodyObject, other, event);
    };
    tellSide(*a, pair.a.bodyObject.get(), *b);
    tellSide(*b, pair.b.bodyObject.get(), *a);
}

void TriggerTracker::TellObject(SceneObject* object, Collider& other, Event event) {
    // An object on its way out (destroyed this frame) hears nothing more; the survivor does.
    if (!object || !object->activeInHierarchy() || object->IsBeingDestroyed()) return;
    // Index loop: a listener may add components.
    for (size_t i = 0; i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        auto* listener = dynamic_cast<TriggerListener*>(component);
        if (!listener || !component->enabled()) continue;
        switch (event) {
            case Event::Enter: listener->OnTriggerEnter(other); break;
            case Event::Stay: listener->OnTriggerStay(other); break;
            case Event::Exit: listener->OnTriggerExit(other); break;
        }
        // A listener may have switched this object off, and the remaining ones on it must then
        // hear nothing.
        if (!object->activeInHierarchy()) return;
    }
}

}  // namespace engine
