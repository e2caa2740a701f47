#pragma once
// A half-line for queries, and the ray a camera shoots through a point of the screen.
#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};  // unit length, or zero for a degenerate ray

    Ray() = default;
    // The direction is normalised; one shorter than 0.00001 becomes zero (such a ray hits nothing).
    Ray(const Vector3& origin, const Vector3& direction);

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The ray from a perspective camera through a screen point (pixels, origin bottom-left, y up).
// fieldOfViewDegrees is the vertical field of view. The ray starts at the camera's position.
// A screen without area or a field of view outside (0, 180) logs an error and gives the
// camera's forward ray.
Ray ScreenPointToRay(const Transform& camera, float fieldOfViewDegrees, Vector2 screenSize, Vector2 screenPoint);

}  // namespace engine
