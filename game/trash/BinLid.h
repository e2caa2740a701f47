#pragma once
// What the two bin trigger volumes (the dump zone and the money-bag area) share: only the player
// counts, and a lid swings open with a bounce past the angle and shuts with a wind-up.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace game {

inline bool IsPlayerCollider(const engine::Collider& other) { return other.object().tag == "Player"; }

// Turns the lid about its local x axis to `angle` degrees; a swing still running is dropped, so
// a quick leave turns the lid back from wherever it is.
inline void SwingBinLid(engine::Transform& lid, float angle, float duration, const engine::Object& owner) {
    const bool opening = angle != 0;
    engine::Tweens::Kill(lid);
    engine::Tweens::RotateLocal(lid, engine::Vector3(angle, 0, 0), duration)
        .SetEase(opening ? engine::Ease::OutBack : engine::Ease::InBack)
        .SetLink(owner);
}

}  // namespace game
