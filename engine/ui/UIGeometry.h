#pragma once
// Conversions between world points, screen points and the local space of UI rectangles.
// Screen points are pixels with the origin bottom-left, y up (as Input reports them).
#include "engine/core/Math.h"

namespace engine {

class UIRect;

// A world point through a camera's view-projection (world to OpenGL clip space, as the renderer
// builds it). A point behind the camera (clip w <= 0) comes out mirrored; check its depth first.
Vector2 WorldToScreenPoint(const glm::mat4& viewProjection, Vector2 screenSize, Vector3 world);

// The screen point in the rectangle's local space (origin at its pivot, canvas units), looking
// straight into the screen. False (and localOut untouched) when the rectangle is squashed flat,
// e.g. at scale zero. Lays the rectangle out first.
bool ScreenPointToLocalPointInRectangle(UIRect& rect, Vector2 screenPoint, Vector2& localOut);

// The same for any local-to-screen matrix.
bool ScreenPointToLocal(const glm::mat4& localToScreen, Vector2 screenPoint, Vector2& localOut);

}  // namespace engine
