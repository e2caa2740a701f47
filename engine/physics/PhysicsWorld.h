#pragma once
// The physics world: Bullet behind the engine's colliders, bodies and controllers. One world is
// current at a time (like the Engine); create it right after the Engine and let it go first.
// Colliders and bodies register with the current world when they are enabled; those that were
// already enabled when the world is made are picked up by its constructor.
//
// Each fixed step (50 Hz, after the components' fixed calls): transforms that moved and
// colliders that changed are pushed to Bullet (a static collider is only looked at in the step
// after it is enabled, moved or given a new mesh, so a street of props costs nothing a step), the simulation advances one step, dynamic
// bodies write their poses back to their transforms, and trigger volumes tell their listeners.
// Queries can run at any time; they see colliders where the last step (or SyncTransforms) put
// them. So a collider built in code is there at once, and the fields set on it after it was
// enabled count from the next step (or SyncTransforms); scene data sets fields before enabling.
// Later changes to a static collider's fields count once it moves or at SyncTransforms.
#include "engine/core/Engine.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class btCollisionShape;
class btConvexShape;
class btTransform;

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;
class TriggerTracker;

// Internal to engine/physics (WorldEntry.h).
namespace detail {
struct BulletWorld;
struct Entry;
struct QueryFilter;
struct BodyConfig;
}  // namespace detail

// Installed while it lives; PhysicsWorld::Installed() is the current world, or nullptr.
class PhysicsWorld final : public FrameSystem, public Service<PhysicsWorld> {
public:
    // How far a query with an unbounded distance reaches, metres.
    static constexpr float kMaxQueryDistance = 100000.0f;

    explicit PhysicsWorld(Engine& engine = Engine::Current());
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 gravity() const { return worldGravity; }
    void SetGravity(const Vector3& gravity);

    // --- Queries (Physics.h has the usual shorthands) -------------------------------------
    // The nearest collider along the ray within maxDistance whose object's layer is in the mask.
    // Solid shapes the ray starts inside are not hit (a triangle mesh is hit from either side).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggers triggers) const;
    // Every collider along the ray, each once (its nearest hit), nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) const;
    // A sphere swept along the ray; colliders it starts in are not hit, nor those on `ignoreBelow`'s
    // object and below it (a mover looking ahead from inside its own body).
    bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, LayerMask mask,
                    QueryTriggers triggers, const Transform* ignoreBelow = nullptr) const;
    // Colliders that overlap the sphere, in registration order.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask mask, QueryTriggers triggers) const;
    // Colliders that overlap the box (half its size each way, turned by `rotation`), in registration order.
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                                      LayerMask mask, QueryTriggers triggers) const;

    // --- Stepping -------------------------------------------------------------------------
    void Step(FramePhase phase) override;
    // Pushes moved transforms and changed colliders to Bullet now, every static collider
    // included (each step does this itself for what may have changed).
    void SyncTransforms();

    // --- Registration: the components call these when enabled and disabled -----------------
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    bool IsRegistered(const Collider& collider) const { return colliders.contains(&collider); }
    // The body a registered collider moves with, or nullptr.
    Rigidbody* AttachedBody(const Collider& collider) const;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;
    using Entry = detail::Entry;
    using QueryFilter = detail::QueryFilter;
    using BodyConfig = detail::BodyConfig;
    struct ColliderRecord {
        Entry* entry = nullptr;
        std::uint32_t serial = 0;   // registration order: keeps iteration and trigger order repeatable
        Rigidbody* body = nullptr;  // the body it moves with (its entry's, or a trigger's carrier)
    };

    // Registration internals.
    Rigidbody* NearestBody(const Transform& transform) const;
    Rigidbody* BodyFor(const Collider& collider) const;
    void Place(Collider& collider, ColliderRecord& record);
    void Detach(Collider& collider, ColliderRecord& record);
    void Forget(Collider& collider, bool tellListeners);
    Entry& MakeStandalone(Collider& collider);
    void AddEntry(std::unique_ptr<Entry> made);
    void RemoveEntry(Entry& entry);
    void CompactEntries();
    void AddToBullet(Entry& entry);
    void RemoveFromBullet(Entry& entry);
    // Rebuilds the broadphase trees tight once many static proxies were unlinked from them.
    void RetightenAfterRemovals();

    // Step internals.
    void SyncChanged();
    void SyncMoving();
    void Wake(Entry& entry);
    void WakeStaticsBelow(const Transform& transform);
    void ShapeChanged(const Collider& collider);
    void SyncStandalone(Entry& entry, bool rebuildShape = false);
    void SyncBody(Entry& entry);
    void RebuildBody(Entry& entry);
    void ApplyBodyConfig(Entry& entry);
    static BodyConfig ConfigOf(const Rigidbody& body);
    void ApplyBodyMotion(float stepSeconds);
    void WriteBackBodies();
    void UpdateTriggers();
    // Colliders whose trigger flag or parent changed are placed anew after the pass that saw it.
    void Replace(Collider& collider);
    void ReplaceChangedColliders();

    // Query internals.
    std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter) const;
    bool Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to, RaycastHit& hit,
               const QueryFilter& filter) const;
    bool CastRay(const Ray& ray, float maxDistance, const QueryFilter& filter, RaycastHit* nearest,
                 std::vector<RaycastHit>* all) const;

    // What the character controller needs.
    Vector3 ControllerCenter(CharacterController& controller);
    bool SweepController(const CharacterController& controller, const Vector3& from, const Vector3& to,
                         RaycastHit& hit) const;
    Vector3 ControllerPenetration(const CharacterController& controller, Vector3 center);
    bool SolidRaycast(const CharacterController& controller, const Ray& ray, float maxDistance, RaycastHit& hit) const;
    void PlaceController(CharacterController& controller, const Vector3& center);

    Engine& engine;
    Vector3 worldGravity{0, -9.81f, 0};
    std::unique_ptr<detail::BulletWorld> bullet;
    // Every entry in registration order. Removing one leaves a gap (so it costs nothing) until
    // the gaps are half of the lists, then they are closed in one pass.
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<Entry*> moving;  // bodies, triggers and controllers, looked at every step
    size_t gaps = 0;
    // Static proxies unlinked from the broadphase since its trees were last rebuilt tight.
    size_t looseRemovals = 0;
    std::vector<Entry*> woken;   // static entries to look at in the next step
    std::unordered_multimap<const Transform*, Entry*> staticsAt;  // by their collider's transform, marked
    std::vector<Transform*> movedScratch;
    std::unordered_map<const Collider*, ColliderRecord> colliders;  // every registered collider
    std::unordered_map<const Rigidbody*, Entry*> bodies;
    std::vector<Collider*> toReplace;
    std::unique_ptr<TriggerTracker> triggerTracker;
    std::uint32_t nextSerial = 1;
    Scope installed{*this};  // last: installed from a whole world until its own teardown
};

}  // namespace engine
