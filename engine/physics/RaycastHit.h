#pragma once
// What a query found. The collider stays valid for the rest of the frame (destruction happens at
// its end); keep a Ref<Collider> to hold on to it longer.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// Whether a query reports trigger volumes.
enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};   // world space
    Vector3 normal{0, 0, 0};  // surface normal at the point, unit length
    float distance = 0;       // from the ray origin (for casts: how far the shape travelled)

    SceneObject& object() const;
    Transform& transform() const;
    // The body that moves the collider, or nullptr.
    Rigidbody* rigidbody() const;
};

}  // namespace engine
