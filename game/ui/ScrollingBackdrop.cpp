#include "game/ui/ScrollingBackdrop.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"

#include <cmath>

namespace game {

void ScrollingBackdrop::Update() {
    if (wrapLength <= 0) return;
    // Real time: the menu's backdrop keeps moving whatever the game's time scale.
    const float step = metresPerSecond * engine::Time::unscaledDeltaTime();
    engine::Transform& row = transform();
    for (int i = 0; i < row.childCount(); ++i) {
        engine::Transform& child = row.GetChild(i);
        engine::Vector3 at = child.localPosition();
        at.z -= step;
        // Whole wraps at once: a child placed far behind comes round in one step.
        if (at.z < behindZ) at.z += wrapLength * std::ceil((behindZ - at.z) / wrapLength);
        child.SetLocalPosition(at);
    }
}

void ScrollingBackdrop::Reflect() {
    engine::Reflect<ScrollingBackdrop>("ScrollingBackdrop")
        .Field("metresPerSecond", &ScrollingBackdrop::metresPerSecond)
        .Field("wrapLength", &ScrollingBackdrop::wrapLength)
        .Field("behindZ", &ScrollingBackdrop::behindZ);
}

}  // namespace game
