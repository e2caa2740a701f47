#include "engine/ui/UIGeometry.h"

#include "engine/core/Transform.h"
#include "engine/ui/UIRect.h"

#include <cmath>

namespace engine {
namespace {

// Below this a rectangle has no area on screen to hit.
constexpr float kMinDeterminant = 1e-10f;

}  // namespace

Vector2 WorldToScreenPoint(const glm::mat4& viewProjection, Vector2 screenSize, Vector3 world) {
    const Vector4 clip = viewProjection * Vector4(world, 1);
    if (std::abs(clip.w) < 1e-12f) return screenSize * 0.5f;
    const Vector2 ndc = Vector2(clip) / clip.w;
    return (ndc + Vector2(1, 1)) * 0.5f * screenSize;
}

bool ScreenPointToLocal(const glm::mat4& m, Vector2 screenPoint, Vector2& localOut) {
    // Only the rectangle's plane (local z = 0) seen along the screen's z: a 2D affine map.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];  // m[column][row]
    const float det = a * d - b * c;
    if (std::abs(det) < kMinDeterminant) return false;
    const Vector2 offset = screenPoint - Vector2(m[3][0], m[3][1]);
    localOut = {(d * offset.x - b * offset.y) / det, (a * offset.y - c * offset.x) / det};
    return true;
}

bool ScreenPointToLocalPointInRectangle(UIRect& rect, Vector2 screenPoint, Vector2& localOut) {
    rect.UpdateLayout();
    return ScreenPointToLocal(rect.transform().localToWorldMatrix(), screenPoint, localOut);
}

}  // namespace engine
