#pragma once
// Internal to engine/physics: which trigger pairs overlap, and telling their listeners when that
// starts, goes on and ends (see TriggerListener.h for the rules the game sees).
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class SceneObject;

class TriggerTracker {
public:
    // One side of a pair: the collider, and its body's object when that is another object.
    struct Side {
        Collider* collider = nullptr;
        SceneObject* bodyObject = nullptr;
    };
    // A trigger and a collider found overlapping. The key names the pair, whichever side found it.
    struct Overlap {
        std::uint64_t key = 0;
        Side a;
        Side b;
    };

    // The overlaps of this step, in any order and possibly twice: tells exits, then enters and
    // stays in key order.
    void Update(std::vector<Overlap> overlaps);
    // The collider left the world: its pairs end now and both sides are told (unless not asked).
    void Forget(const Collider& collider, bool tellListeners);
    void Clear() { pairs.clear(); }
    bool Contains(std::uint64_t key) const;

private:
    enum class Event { Enter, Stay, Exit };
    struct Held {
        Ref<Collider> collider;
        Ref<SceneObject> bodyObject;
    };
    struct Pair {
        std::uint64_t key = 0;
        Held a;
        Held b;
    };

    static Pair Hold(const Overlap& overlap);
    void Tell(const Pair& pair, Event event) const;
    static void TellObject(SceneObject* object, Collider& other, Event event);

    std::vector<Pair> pairs;  // sorted by key
};

}  // namespace engine
