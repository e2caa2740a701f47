/*
 * Adds a small turn each frame, measured in unscaled time so that the display keeps turning while
 * game time is slowed or stopped.
 */
#include "game/progression/Turntable.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"

namespace game {

void Turntable::Update() {
    engine::Transform& turned = transform();
    const float step = degreesPerSecond * engine::Time::unscaledDeltaTime();
    // The step multiplies from the left, so the turn is about the parent's vertical axis even when
    // the object itself is tilted.
    turned.SetLocalRotation(engine::AngleAxis(step, engine::Vector3(0, 1, 0)) * turned.localRotation());
}

void Turntable::Reflect() {
    engine::Reflect<Turntable>("Turntable").Field("degreesPerSecond", &Turntable::degreesPerSecond);
}

}  // namespace game
