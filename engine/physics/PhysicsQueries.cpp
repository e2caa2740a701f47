// Ray casts, sweeps and overlaps, and the contact tests behind triggers and the character
// controller.
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryCallbacks.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace detail {

// The coarse test on a whole Bullet object, before its colliders are looked at. The object test
// comes first so that a probe which is itself in the world does not find itself.
bool QueryFilter::Accepts(const Entry& entry) const {
    if (entry.object.get() == ignoreObject) return false;
    if (entry.kind == Entry::Kind::Trigger && triggers == QueryTriggers::Ignore) return false;
    // A body's colliders may sit on different layers: they are tested one by one, unless the
    // whole body is ignored (its colliders are all below it), which spares the shape test.
    if (entry.kind == Entry::Kind::Body)
        return !ignoreBelow || !entry.body || !entry.body->transform().IsChildOf(*ignoreBelow);
    // Entries other than bodies hold exactly one part, so that collider's layer and trigger flag
    // settle the whole entry.
    return Accepts(*entry.parts.front().collider);
}

// Reads the layer and isTrigger from the component as they are now, so a change counts for queries
// even before the next sync moves the collider to another kind of entry.
bool QueryFilter::Accepts(const Collider& collider) const {
    if (!mask.Contains(collider.object().layer)) return false;
    if (collider.isTrigger && triggers == QueryTriggers::Ignore) return false;
    return !ignoreBelow || !collider.transform().IsChildOf(*ignoreBelow);
}

}  // namespace detail

namespace {

// Unbounded or silly distances become the longest a query reaches.
float Reach(float maxDistance) {
    // NaN is replaced first because std::clamp would pass it through. So NaN and -5 both give 0,
    // which Usable() turns down, and infinity gives kMaxQueryDistance.
    return std::clamp(std::isnan(maxDistance) ? 0.0f : maxDistance, 0.0f, PhysicsWorld::kMaxQueryDistance);
}

bool Usable(const Ray& ray, float reach) { return reach > 0 && ray.direction != Vector3(0, 0, 0); }

}  // namespace

// --- Queries --------------------------------------------------------------------------------

bool PhysicsWorld::CastRay(const Ray& ray, float maxDistance, const QueryFilter& filter, RaycastHit* nearest,
                           std::vector<RaycastHit>* all) const {
    const float reach = Reach(maxDistance);
    if (!Usable(ray, reach)) return false;
    const btVector3 from = ToBullet(ray.origin);
    // Bullet casts between two points and reports hits as fractions of that segment. With a reach
    // of 20, a fraction of 0.25 becomes a distance of 5.
    const btVector3 to = ToBullet(ray.GetPoint(reach));
    detail::RayCollector collector(filter, all != nullptr);
    bullet->world.rayTest(from, to, collector);
    if (collector.found.empty()) return false;

    auto toHit = [&](const detail::RayCollector::Found& found) {
        return RaycastHit{found.collider, ray.GetPoint(found.fraction * reach), found.normal, found.fraction * reach};
    };
    // Each caller asks for either the nearest hit or the full list, not both. The collector's
    // second argument tells it which of the two is wanted.
    if (nearest) *nearest = toHit(collector.found.front());
    if (all) {
        // A mesh reports every triangle it crosses; keep each collider's nearest.
        auto& found = collector.found;
        // Equal fractions are ordered by registration serial, so two surfaces at the same distance
        // come out in the same order on each call.
        std::sort(found.begin(), found.end(), [&](const auto& x, const auto& y) {
            return x.fraction != y.fraction ? x.fraction < y.fraction
                                            : colliders.at(x.collider).serial < colliders.at(y.collider).serial;
        });
        // Relies on the sort above: the first hit met for a collider is its nearest, and later
        // ones are dropped.
        for (const auto& hit : found)
            if (std::none_of(all->begin(), all->end(), [&](const RaycastHit& kept) { return kept.collider == hit.collider; }))
                all->push_back(toHit(hit));
    }
    return true;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggers triggers) const {
    return CastRay(ray, maxDistance, {.mask = mask, .triggers = triggers}, &hit, nullptr);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) const {
    std::vector<RaycastHit> hits;
    CastRay(ray, maxDistance, {.mask = mask, .triggers = triggers}, nullptr, &hits);
    return hits;
}

// Moves a convex shape from one pose to the other and keeps the closest hit. The distance is how
// far the shape's origin travels before contact, not how far the contact point lies from the
// start. hit is written only when something was struck.
bool PhysicsWorld::Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to, RaycastHit& hit,
                         const QueryFilter& filter) const {
    detail::SweepCollector collector(filter);
    bullet->world.convexSweepTest(&shape, from, to, collector);
    if (!collector.collider) return false;
    const float length = (to.getOrigin() - from.getOrigin()).length();
    hit = {collector.collider, collector.point, collector.normal, collector.m_closestHitFraction * length};
    return true;
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, LayerMask mask,
                              QueryTriggers triggers, const Transform* ignoreBelow) const {
    const float reach = Reach(maxDistance);
    if (!Usable(ray, reach)) return false;
    if (!(radius > 0)) return Raycast(ray, hit, maxDistance, mask, triggers);
    // A sphere looks the same from every side, so both poses use the identity rotation.
    const btSphereShape sphere(radius);
    const btQuaternion none = btQuaternion::getIdentity();
    return Sweep(sphere, btTransform(none, ToBullet(ray.origin)), btTransform(none, ToBullet(ray.GetPoint(reach))), hit,
                 {.mask = mask, .triggers = triggers, .ignoreBelow = ignoreBelow});
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                                   QueryTriggers triggers) const {
    // A zero or negative radius becomes a tiny sphere, which makes the query act as a point test.
    btSphereShape sphere(std::max(radius, 0.0001f));
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBullet(center)), {.mask = mask, .triggers = triggers});
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                                                LayerMask mask, QueryTriggers triggers) const {
    // The minimum applies per axis, so a flat box such as (2, 0, 2) keeps a little thickness.
    btBoxShape box(ToBullet(glm::max(halfExtents, Vector3(0.0001f))));
    return Overlap(box, ToBullet(center, rotation), {.mask = mask, .triggers = triggers});
}

// The probe is a temporary object that is not added to the world: contactTest finds its neighbours
// through the broadphase, which is also where static colliders live.
std::vector<Collider*> PhysicsWorld::Overlap(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter) const {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    detail::ContactCollector collector(probe, filter);
    bullet->world.contactTest(&probe, collector);

    std::vector<Collider*> found;
    // One pair of shapes can touch at several points, so the same collider may appear in several
    // contacts.
    for (const auto& contact : collector.contacts)
        if (std::find(found.begin(), found.end(), contact.collider) == found.end()) found.push_back(contact.collider);
    // Registration order keeps the result independent of the order in which Bullet met the pairs.
    std::sort(found.begin(), found.end(),
              [&](Collider* x, Collider* y) { return colliders.at(x).serial < colliders.at(y).serial; });
    return found;
}

// --- Triggers -------------------------------------------------------------------------------

void PhysicsWorld::UpdateTriggers() {
    // A pair counts when either side moves: carried by a body, or a character controller.
    auto moves = [this](const Entry& entry, const Collider& collider) {
        return entry.kind == Entry::Kind::Controller || colliders.at(&collider).body != nullptr;
    };
    auto bodyObject = [this](const Collider& collider) -> SceneObject* {
        Rigidbody* body = colliders.at(&collider).body;
        return body ? &body->object() : nullptr;
    };

    // Gathered in full before the tracker hears of them, so its listeners do not run while Bullet
    // is being queried or moving is being walked.
    std::vector<TriggerTracker::Overlap> overlaps;
    const QueryFilter everything{.mask = LayerMask::kEverything};
    for (size_t i = 0; i < moving.size(); ++i) {
        // Removed entries leave null slots in moving until the next compaction.
        if (!moving[i] || moving[i]->kind != Entry::Kind::Trigger) continue;
        Entry& volume = *moving[i];
        SyncStandalone(volume);  // a carried trigger follows its body's new pose
        Collider& trigger = *volume.parts.front().collider;
        const bool triggerMoves = moves(volume, trigger);
        // Static colliders can only count against a moving trigger; skip them before any test.
        detail::ContactCollector collector(*volume.object, everything, [&](const Entry& other) {
            return triggerMoves || other.kind != Entry::Kind::Static;
        });
        bullet->world.contactTest(volume.object.get(), collector);
        for (const auto& contact : collector.contacts) {
            const Entry& otherEntry = *colliders.at(contact.collider).entry;
            // The filter above works on whole entries; this looks at the collider. Two triggers
            // that both stand still, for example, pass the filter when neither has a body and are
            // dropped here.
            if (!triggerMoves && !moves(otherEntry, *contact.collider)) continue;
            const std::uint64_t a = colliders.at(&trigger).serial;
            const std::uint64_t b = colliders.at(contact.collider).serial;
            // The key is the same whichever side is the trigger at hand: serials 7 and 3 give 3 <<
            // 32 | 7 both ways. The smaller serial fills the high half, so serials must stay below
            // 2^32 for keys to be unique.
            overlaps.push_back({std::min(a, b) << 32 | std::max(a, b), {&trigger, bodyObject(trigger)},
                                {contact.collider, bodyObject(*contact.collider)}});
        }
    }
    // SyncStandalone above may have queued colliders whose kind or body changed. They are replaced
    // here, after the loop, because that edits moving and frees entries. The gathered overlaps
    // point to components, not entries, so they stay valid.
    ReplaceChangedColliders();
    triggerTracker->Update(std::move(overlaps));
}

// --- The character controller's view of the world ------------------------------------------

namespace {

// What blocks a controller: every solid collider, except those it carries.
detail::QueryFilter SolidFor(const CharacterController& controller) {
    return {.mask = LayerMask::kEverything, .triggers = QueryTriggers::Ignore, .ignoreBelow = &controller.transform()};
}

}  // namespace

// Syncs first, so a transform or field changed since the last step is already in the answer. The
// result is the capsule's centre in the world, which differs from the transform's position when
// the controller has a center offset.
Vector3 PhysicsWorld::ControllerCenter(CharacterController& controller) {
    Entry& entry = *colliders.at(&controller).entry;
    SyncStandalone(entry);
    return FromBullet(entry.object->getWorldTransform().getOrigin());
}

bool PhysicsWorld::SweepController(const CharacterController& controller, const Vector3& from, const Vector3& to,
                                   RaycastHit& hit) const {
    const Entry& entry = *colliders.at(&controller).entry;
    // The rotation is that of the last sync and is kept for the whole sweep; only the centre
    // moves.
    const btQuaternion rotation = entry.object->getWorldTransform().getRotation();
    // The cast is unchecked: it needs the controller's shape to be convex.
    return Sweep(static_cast<const btConvexShape&>(*entry.parts.front().shape.shape), btTransform(rotation, ToBullet(from)),
                 btTransform(rotation, ToBullet(to)), hit, SolidFor(controller));
}

bool PhysicsWorld::SolidRaycast(const CharacterController& controller, const Ray& ray, float maxDistance,
                                RaycastHit& hit) const {
    return CastRay(ray, maxDistance, SolidFor(controller), &hit, nullptr);
}

// Returns how far to push the centre to get out of solid colliders, without moving the controller.
// Each pass resolves the deepest contact and tests again from there. In a corner, a first pass may
// give (0.2, 0, 0) and the second add (0, 0, 0.1), for a push of (0.2, 0, 0.1). After four passes
// it returns what it has, even if some overlap is left.
Vector3 PhysicsWorld::ControllerPenetration(const CharacterController& controller, Vector3 center) {
    constexpr int kPasses = 4;
    constexpr float kTolerance = 0.001f;
    btCollisionObject& capsule = *colliders.at(&controller).entry->object;
    const btTransform original = capsule.getWorldTransform();
    const QueryFilter solid = SolidFor(controller);
    Vector3 push(0, 0, 0);
    for (int pass = 0; pass < kPasses; ++pass) {
        // contactTest takes the pose from the object itself, so the real capsule is moved for the
        // test and put back at the end.
        capsule.setWorldTransform(btTransform(original.getRotation(), ToBullet(center + push)));
        detail::ContactCollector collector(capsule, solid);
        bullet->world.contactTest(&capsule, collector);
        auto deepest = std::max_element(collector.contacts.begin(), collector.contacts.end(),
                                        [](const auto& x, const auto& y) { return x.depth < y.depth; });
        // Stops when nothing touches or the deepest overlap is under 0.001, so resting contact
        // does not cause endless small pushes.
        if (deepest == collector.contacts.end() || deepest->depth < kTolerance) break;
        push += deepest->outOf * deepest->depth;
    }
    // Without this the Bullet object would no longer match the entry's stored pose.
    capsule.setWorldTransform(original);
    return push;
}

void PhysicsWorld::PlaceController(CharacterController& controller, const Vector3& center) {
    Entry& entry = *colliders.at(&controller).entry;
    const detail::Part& part = entry.parts.front();
    // Undoes the offset between transform and capsule centre. With center (0, 1, 0), scale 2 and
    // no rotation the offset is (0, 2, 0), so a wanted centre of (5, 3, 0) puts the transform at
    // (5, 1, 0).
    const Vector3 offset = WorldPoseOf(controller.transform()).rotation * (part.desc.center * part.frame.scale);
    controller.transform().SetPosition(center - offset);
    // Brings Bullet along at once, so the next sweep or query sees the new place without waiting
    // for a step.
    SyncStandalone(entry);
}

}  // namespace engine
