/*
 * Builds the path from two waypoints, the start being wherever the piece is at the time of the
 * call.
 */
#include "game/trash/ArcFlight.h"

#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr int kPathResolution = 10;

}  // namespace

engine::Tween ArcFlight(engine::Transform& piece, const engine::Vector3& end, float arcHeight, float seconds,
                        const engine::Object& owner) {
    const engine::Vector3 start = piece.position();
    // From (0, 1, 0) to (4, 0, 0) with arcHeight 2 the midpoint (2, 0.5, 0) becomes (2, 2.5, 0).
    const engine::Vector3 middle = (start + end) * 0.5f + engine::Vector3(0, arcHeight, 0);
    return engine::Tweens::Path(piece, {middle, end}, seconds, kPathResolution)
        .SetEase(engine::Ease::InOutQuad)
        .SetLink(owner);
}

}  // namespace game
