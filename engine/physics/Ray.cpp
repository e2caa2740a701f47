/*
 * Builds normalised rays, either from a given direction or through a screen point, where the
 * constructor does the normalising.
 */
#include "engine/physics/Ray.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace engine {

Ray::Ray(const Vector3& from, const Vector3& towards) : origin(from) {
    const float length = glm::length(towards);
    // The threshold keeps a near-zero length out of the division.
    direction = length < 0.00001f ? Vector3(0, 0, 0) : towards / length;
}

Ray ScreenPointToRay(const Transform& camera, float fieldOfViewDegrees, Vector2 screenSize, Vector2 screenPoint) {
    // Negating the range test also rejects a NaN field of view, which would pass separate
    // out-of-range comparisons.
    if (screenSize.x <= 0 || screenSize.y <= 0 || !(fieldOfViewDegrees > 0 && fieldOfViewDegrees < 180)) {
        Log::Error("Cannot make a screen ray for a {}x{} screen with a field of view of {} degrees", screenSize.x,
                   screenSize.y, fieldOfViewDegrees);
        return Ray(camera.position(), camera.forward());
    }
    // Screen point to [-1, 1] on both axes, then onto the plane one unit in front of the camera.
    const float tanHalf = std::tan(fieldOfViewDegrees * 0.5f * kDegToRad);
    const float aspect = screenSize.x / screenSize.y;
    // On a 200x100 screen at 90 degrees, tanHalf is 1 and aspect 2, so point (150, 50) gives (1,
    // 0, 1) before rotation.
    const float x = (2 * screenPoint.x / screenSize.x - 1) * tanHalf * aspect;
    const float y = (2 * screenPoint.y / screenSize.y - 1) * tanHalf;
    return Ray(camera.position(), camera.rotation() * Vector3(x, y, 1));
}

}  // namespace engine
