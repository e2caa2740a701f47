/*
 * Forwards game code's queries to the installed physics world, which is looked up anew on every
 * call. A missing world becomes an ordinary miss: false from the casts that report one hit, an
 * empty vector from the rest. No state is kept here but the flag that limits the warning.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// The flag is static and is not cleared again, so a world that is installed and later removed does
// not bring the error back.
const PhysicsWorld* World() {
    const PhysicsWorld* world = PhysicsWorld::Installed();
    static bool warned = false;
    if (!world && !warned) {
        warned = true;
        Log::Error("Physics query without a physics world: nothing is hit");
    }
    return world;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    const PhysicsWorld* world = World();
    // Without a world the && stops before the call, so hit keeps whatever the caller had in it.
    // Read it after a true result.
    return world && world->Raycast(ray, hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    const PhysicsWorld* world = World();
    return world ? world->RaycastAll(ray, maxDistance, mask, triggers) : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, LayerMask mask,
                         QueryTriggers triggers, const Transform* ignoreBelow) {
    const PhysicsWorld* world = World();
    return world && world->SphereCast(ray, radius, hit, maxDistance, mask, triggers, ignoreBelow);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask, QueryTriggers triggers) {
    const PhysicsWorld* world = World();
    return world ? world->OverlapSphere(center, radius, mask, triggers) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                                           LayerMask mask, QueryTriggers triggers) {
    const PhysicsWorld* world = World();
    return world ? world->OverlapBox(center, halfExtents, rotation, mask, triggers) : std::vector<Collider*>{};
}

}  // namespace engine
