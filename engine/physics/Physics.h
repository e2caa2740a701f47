/*
 * Offers the world's queries as static calls whose defaults decide what a short call means. Casts
 * reach as far as the world allows and use the default raycast layers, while overlaps look at
 * every layer. Triggers count in both unless the caller passes QueryTriggers::Ignore.
 */
#pragma once
// Queries against the current physics world, for game code:
//   RaycastHit hit;
//   if (Physics::Raycast(Ray(camera.position(), camera.forward()), hit, 3.0f)) Use(hit.object());
// Without a world they find nothing (and say so once).
#include "engine/physics/PhysicsWorld.h"

#include <limits>

namespace engine {

class Physics {
public:
    // The world cuts this to PhysicsWorld::kMaxQueryDistance before it computes an end point.
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask mask = LayerMask::kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
    // One hit per collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              LayerMask mask = LayerMask::kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                           LayerMask mask = LayerMask::kDefaultRaycastLayers,
                           QueryTriggers triggers = QueryTriggers::Collide, const Transform* ignoreBelow = nullptr);
    // Lists a collider once however many contacts it has, in order of registration.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                LayerMask mask = LayerMask::kEverything,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    // Half extents of (1, 1, 1) cover a box two units wide on each axis.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                                             LayerMask mask = LayerMask::kEverything,
                                             QueryTriggers triggers = QueryTriggers::Collide);
};

}  // namespace engine
