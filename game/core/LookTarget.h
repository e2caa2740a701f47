#pragma once
// What the player looks at, held in a slot: the thing in the slot stays outlined, and the outline
// moves when another thing takes the slot or goes off when the slot is emptied. Cast finds the
// thing once a frame: the nearest collider on the mask within range, so a wall hides what is
// behind it. Things without an outline component are held the same way, only unlit.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"

namespace game {

class LookTarget {
public:
    // The object of the nearest collider the ray meets within `range` metres on `mask`; nullptr
    // when it meets none.
    static engine::SceneObject* Cast(const engine::Ray& ray, float range, engine::LayerMask mask);

    // `object` is in view: it takes the slot and is outlined, and a different thing held before
    // is un-outlined. True when `object` is new to the slot.
    bool See(engine::SceneObject& object);
    // Out of view: the held thing is un-outlined and the slot empties.
    void Clear();

    engine::SceneObject* get() const { return seen.get(); }
    explicit operator bool() const { return static_cast<bool>(seen); }

private:
    engine::Ref<engine::SceneObject> seen;
};

}  // namespace game
