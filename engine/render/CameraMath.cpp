/*
 * Builds the matrices that take a point from world to camera to clip space, and uses them to place
 * points on the screen. Frustum takes a combined clip matrix apart into planes, so that bounding
 * spheres can be tested without projecting them.
 */
#include "engine/render/CameraMath.h"

#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// glm's projections look down -Z; flipping Z turns a +Z-forward camera into that.
const glm::mat4 kFlipZ = glm::scale(glm::mat4(1), {1, 1, -1});

// A height of 0 gives 1 instead of a division by zero.
float SafeAspect(Vector2 size) { return size.y > 0 ? size.x / size.y : 1.0f; }

}  // namespace

glm::mat4 CameraFromPose(const Vector3& position, const Quaternion& rotation) {
    // The pose maps camera to world; its inverse is the view matrix.
    glm::mat4 pose = glm::mat4_cast(rotation);
    pose[3] = glm::vec4(position, 1);
    return glm::inverse(pose);
}

glm::mat4 CameraFromWorld(const Transform& camera) { return CameraFromPose(camera.position(), camera.rotation()); }

glm::mat4 ClipFromCamera(const CameraLens& lens, float aspect) {
    // The limits keep the projection finite: near 0.3 with far 0.1 gives far 0.3003, not a
    // reversed or empty range.
    float nearClip = std::max(lens.nearClip, 1e-4f);
    float farClip = std::max(lens.farClip, nearClip * 1.001f);
    float fov = std::clamp(lens.fieldOfView, 1.0f, 179.0f) * kDegToRad;
    return glm::perspective(fov, std::max(aspect, 1e-4f), nearClip, farClip) * kFlipZ;
}

glm::mat4 OrthoClipFromCamera(float halfWidth, float halfHeight, float nearClip, float farClip) {
    return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip) * kFlipZ;
}

Frustum::Frustum(const glm::mat4& clipFromWorld) {
    // Each plane is a sum or difference of the matrix's last row and one other row.
    const glm::mat4 rows = glm::transpose(clipFromWorld);
    // A point is inside when -w <= x <= w, and likewise for y and z. So w + x >= 0 and w - x >= 0
    // are the left and right planes.
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
    // With unit normals, a plane's value at a point is a distance, which Intersects can compare
    // with a radius.
    for (Vector4& plane : planes) plane /= glm::length(Vector3(plane));
}

// Tests each plane by itself, so a sphere just outside a corner of the volume may still pass.
bool Frustum::Intersects(const Vector3& centre, float radius) const {
    for (const Vector4& plane : planes)
        if (glm::dot(Vector3(plane), centre) + plane.w < -radius) return false;
    return true;
}

Vector3 WorldToScreen(const Transform& camera, const CameraLens& lens, Vector2 screenSize, const Vector3& world) {
    Vector4 inCamera = CameraFromWorld(camera) * Vector4(world, 1);
    Vector4 clip = ClipFromCamera(lens, SafeAspect(screenSize)) * inCamera;
    // Clip w equals the depth in front of the camera, so a point level with it would divide by
    // zero. Behind the camera w is negative and x and y come out mirrored; callers can tell by the
    // sign of z.
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    Vector2 ndc = Vector2(clip) / w;
    // Maps -1..1 to pixels: ndc.x of 0.5 on a width of 1920 gives 0.75 * 1920 = 1440.
    return {(ndc.x * 0.5f + 0.5f) * screenSize.x, (ndc.y * 0.5f + 0.5f) * screenSize.y, inCamera.z};
}

}  // namespace engine
