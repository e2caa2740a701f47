#pragma once
// Camera space and projection. The engine's space is left-handed (Y up, +Z forward); OpenGL's
// eye space looks down -Z. The one conversion between the two is the Z flip inside
// ClipFromCamera; everything before it stays in the engine's convention.
#include "engine/core/Math.h"

namespace engine {

class Transform;

struct CameraLens {
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
};

// World to camera space: the camera at the origin looking along +Z, +Y up, scale ignored.
glm::mat4 CameraFromWorld(const Transform& camera);
glm::mat4 CameraFromPose(const Vector3& position, const Quaternion& rotation);
// Camera space to OpenGL clip space for a viewport of the given aspect (width / height).
glm::mat4 ClipFromCamera(const CameraLens& lens, float aspect);
// The same for a parallel projection of a box (the sun's shadow view).
glm::mat4 OrthoClipFromCamera(float halfWidth, float halfHeight, float nearClip, float farClip);

// The volume a clip matrix sees, as six planes, for skipping what is outside it.
class Frustum {
public:
    explicit Frustum(const glm::mat4& clipFromWorld);
    // False only when the sphere lies wholly outside.
    bool Intersects(const Vector3& centre, float radius) const;

private:
    Vector4 planes[6];  // xyz inward normal, w offset; normalised
};

// Pixels with the origin bottom-left; z is the distance in front of the camera along its forward
// axis (negative behind it).
Vector3 WorldToScreen(const Transform& camera, const CameraLens& lens, Vector2 screenSize, const Vector3& world);

}  // namespace engine
