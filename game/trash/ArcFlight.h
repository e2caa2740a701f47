#pragma once
// The flight of trash along an arc (into the bin, out to the dump point, the pooled copies):
// from where the piece is now to `end`, through the midpoint raised by `arcHeight` metres, as a
// curved path eased InOutQuad. The tween dies with `owner`.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

engine::Tween ArcFlight(engine::Transform& piece, const engine::Vector3& end, float arcHeight, float seconds,
                        const engine::Object& owner);

}  // namespace game
