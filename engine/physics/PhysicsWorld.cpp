/*
 * Mirrors the scene's colliders and rigidbodies into a Bullet world and runs the fixed step. A
 * record per collider names its entry and the body it moves with; an entry owns one Bullet object,
 * either a body with a compound of parts or a single standalone collider. A step syncs changes
 * into Bullet, applies pushes, simulates, writes poses back and then tests triggers. Syncing
 * queues colliders that need another entry, and the queue is worked off after the loops. During a
 * step, static entries are looked at only when woken.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/StaticProxyRemoval.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/physics/WorldEntry.h"

#include <algorithm>

namespace engine {
namespace {

// Broadphase groups: what may touch what in the simulation. Queries choose for themselves.
struct Filter {
    int group;
    // Bullet pairs two objects only if each one's mask contains the other's group.
    int mask;
};
constexpr Filter kDynamicFilter{btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter};
// A dynamic body meets a static collider because each accepts the other's group. Two kinematic
// bodies, or a kinematic and a static one, do not pair, as neither mask holds more than
// DefaultFilter.
constexpr Filter kKinematicFilter{btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::DefaultFilter};
constexpr Filter kStaticFilter{btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter};
constexpr Filter kControllerFilter{btBroadphaseProxy::CharacterFilter, btBroadphaseProxy::DefaultFilter};
// Triggers take part in no simulated pair; the world tests them itself after each step.
constexpr Filter kTriggerFilter{btBroadphaseProxy::SensorTrigger, 0};

// Fewer unlinked static proxies than this leave the broadphase's bounds as they are.
constexpr size_t kRetightenAfterRemovals = 512;

// Goes depth first and takes colliders whether or not they are registered, so the caller has to
// filter.
void CollectColliders(const Transform& transform, std::vector<Collider*>& out) {
    for (const auto& component : transform.object().Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get())) out.push_back(collider);
    for (const Transform* child : transform.Children()) CollectColliders(*child, out);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& owner)
    : engine(owner), bullet(std::make_unique<detail::BulletWorld>()), triggerTracker(std::make_unique<TriggerTracker>()) {
    bullet->world.setGravity(ToBullet(worldGravity));
    // The world updates the bounds of what it moves itself; static colliders are set asleep so
    // Bullet does not recompute theirs every step.
    bullet->world.setForceUpdateAllAabbs(false);
    // Turned on before anything is registered, so moves made from here on are noted for
    // SyncChanged().
    Transform::ListenForMoves(true);
    engine.AddSystem(FramePhase::FixedStep, *this);
    // Pick up what was enabled before the world existed.
    for (Rigidbody* body : engine.scenes().FindObjectsOfType<Rigidbody>())
        if (body->isActiveAndEnabled()) Register(*body);
    // Colliders follow the bodies so that each finds its body straight away; the other way round,
    // they would be built standalone and then moved over.
    for (Collider* collider : engine.scenes().FindObjectsOfType<Collider>())
        if (collider->isActiveAndEnabled()) Register(*collider);
}

PhysicsWorld::~PhysicsWorld() {
    engine.RemoveSystem(*this);
    Transform::ListenForMoves(false);
    // The components outlive the world, so their back pointers must go. The maps hold const keys,
    // hence the casts.
    for (auto& [collider, record] : colliders) const_cast<Collider*>(collider)->world = nullptr;
    for (auto& [body, entry] : bodies) const_cast<Rigidbody*>(body)->world = nullptr;
    triggerTracker->Clear();
    // Bullet keeps raw pointers to the objects that entries own, so they leave its world before
    // they are freed.
    for (auto& entry : entries)
        if (entry) RemoveFromBullet(*entry);
    entries.clear();
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    worldGravity = gravity;
    bullet->world.setGravity(ToBullet(gravity));
    // Bullet only updates awake bodies; sleeping ones must learn it too.
    for (auto& [body, entry] : bodies)
        if (entry->applied.gravity && !entry->applied.kinematic) {
            // Goes by the applied settings, not the component's fields. A field changed since the
            // last sync arrives through ApplyBodyConfig, which adds the body again and so gives it
            // the current gravity.
            entry->rigidBody().setGravity(ToBullet(gravity));
            entry->rigidBody().activate(true);
        }
}

// Null means either an unregistered collider or one without a body. A trigger under a body does
// report it, although its entry stands alone.
Rigidbody* PhysicsWorld::AttachedBody(const Collider& collider) const {
    auto it = colliders.find(&collider);
    return it == colliders.end() ? nullptr : it->second.body;
}

// --- Registration ---------------------------------------------------------------------------

Rigidbody* PhysicsWorld::NearestBody(const Transform& transform) const {
    // Starts at the transform itself and climbs. A body not registered here is passed over, so its
    // colliders go to the next registered one further up.
    for (const Transform* at = &transform; at; at = at->parent())
        for (const auto& component : at->object().Components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->world == this) return body;
    return nullptr;
}

Rigidbody* PhysicsWorld::BodyFor(const Collider& collider) const {
    // A controller moves itself.
    return dynamic_cast<const CharacterController*>(&collider) ? nullptr : NearestBody(collider.transform());
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider.world == this) return;
    // A collider belongs to one world at a time.
    if (collider.world) collider.world->Unregister(collider);
    collider.world = this;
    ColliderRecord& record = colliders[&collider];
    // Serials rise with registration and are kept when the collider is later replaced. They order
    // query results and form the keys of trigger pairs.
    record.serial = nextSerial++;
    // Must be set before Place(), which reads it to choose between a body and a standalone entry.
    record.body = BodyFor(collider);
    Place(collider, record);
}

void PhysicsWorld::Unregister(Collider& collider) { Forget(collider, true); }

// Serves both plain removal and a collider that is being destroyed; tellListeners is false for the
// latter.
void PhysicsWorld::Forget(Collider& collider, bool tellListeners) {
    if (collider.world != this) return;
    // Cleared first, so a nested call for the same collider returns at once.
    collider.world = nullptr;
    // A queued replacement would otherwise keep a pointer to a collider that may soon be gone.
    std::erase(toReplace, &collider);
    if (auto it = colliders.find(&collider); it != colliders.end()) {
        // A dying collider's parents may be gone already: its marks are not taken back.
        if (!tellListeners && it->second.entry && it->second.entry->kind == Entry::Kind::Static)
            it->second.entry->marked = false;
        Detach(collider, it->second);
        colliders.erase(it);
    }
    // Last: the listeners told may change the world again.
    triggerTracker->Forget(collider, tellListeners);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.world == this) return;
    if (body.world) body.world->Unregister(body);
    body.world = this;

    auto made = std::make_unique<Entry>();
    Entry& entry = *made;
    entry.kind = Entry::Kind::Body;
    entry.body = &body;
    entry.compound = std::make_unique<btCompoundShape>();
    // There is no motion state: SyncBody and WriteBackBodies carry poses across themselves. The
    // compound is still empty and is filled as colliders are placed.
    entry.object = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(body.EffectiveMass(), nullptr, entry.compound.get()));
    entry.object->setUserPointer(&entry);
    entry.pose = WorldPoseOf(body.transform());
    const btTransform start = ToBullet(entry.pose.position, entry.pose.rotation);
    entry.rigidBody().setWorldTransform(start);
    // Bullet derives motion from the gap between this and the world transform, so both start
    // equal.
    entry.rigidBody().setInterpolationWorldTransform(start);
    // This only lists the entry; ApplyBodyConfig below puts it into Bullet.
    AddEntry(std::move(made));
    bodies[&body] = &entry;
    ApplyBodyConfig(entry);

    // Colliders below that now move with this body (not those under a nearer body).
    std::vector<Collider*> below;
    CollectColliders(body.transform(), below);
    // Has to come before the sort, whose colliders[x] would insert an empty record for an
    // unregistered collider.
    std::erase_if(below, [&](Collider* c) { return !colliders.contains(c); });
    std::sort(below.begin(), below.end(), [&](Collider* x, Collider* y) { return colliders[x].serial < colliders[y].serial; });
    for (Collider* collider : below) {
        ColliderRecord& record = colliders[collider];
        // Also skips character controllers, for which BodyFor gives null.
        if (BodyFor(*collider) != &body) continue;
        // Triggers pass through here too: they get a standalone entry again, but their record now
        // names this body.
        Detach(*collider, record);
        record.body = &body;
        Place(*collider, record);
    }
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.world != this) return;
    // Cleared before the colliders are placed again, so that NearestBody no longer finds this
    // body.
    body.world = nullptr;
    auto it = bodies.find(&body);
    if (it == bodies.end()) return;
    Entry& entry = *it->second;
    bodies.erase(it);

    // Its colliders stay: they join the next body up, or stand on their own.
    std::vector<Collider*> carried;
    for (auto& [collider, record] : colliders)
        if (record.body == &body) carried.push_back(const_cast<Collider*>(collider));
    // Restores registration order, which then decides the order of parts in the next body.
    std::sort(carried.begin(), carried.end(), [&](Collider* x, Collider* y) { return colliders[x].serial < colliders[y].serial; });
    // The entry is about to be freed whole. Dropping the links keeps the Detach below from
    // touching it, and spares a rebuild for each collider that leaves.
    for (Collider* collider : carried)
        if (colliders[collider].entry == &entry) colliders[collider].entry = nullptr;
    RemoveEntry(entry);
    for (Collider* collider : carried) {
        ColliderRecord& record = colliders[collider];
        // What still has an entry at this point is a carried trigger, which owns a standalone one.
        if (record.entry) Detach(*collider, record);
        record.body = BodyFor(*collider);
        Place(*collider, record);
    }
}

// Gives a collider its entry: a part in its body's compound, or an object of its own. Triggers and
// controllers stand alone even below a body. The record must have no entry yet, so callers detach
// first.
void PhysicsWorld::Place(Collider& collider, ColliderRecord& record) {
    if (!record.body || collider.isTrigger || dynamic_cast<CharacterController*>(&collider)) {
        record.entry = &MakeStandalone(collider);
        return;
    }
    Entry& entry = *bodies.at(record.body);
    detail::Part part;
    part.collider = &collider;
    part.desc = collider.Describe();
    // Relative to the body, so a body that moves as a whole leaves its parts' frames unchanged.
    part.frame = PoseInFrame(collider.transform(), record.body->transform());
    entry.parts.push_back(std::move(part));
    RebuildBody(entry);
    record.entry = &entry;
}

// Takes a collider out of its entry and leaves the record without one. A standalone entry is
// destroyed, so references to it are dead afterwards; a body's entry stays, even with no parts
// left.
void PhysicsWorld::Detach(Collider& collider, ColliderRecord& record) {
    Entry* entry = record.entry;
    record.entry = nullptr;
    if (!entry) return;
    if (entry->kind != Entry::Kind::Body) {
        RemoveEntry(*entry);
        return;
    }
    std::erase_if(entry->parts, [&](const detail::Part& part) { return part.collider == &collider; });
    RebuildBody(*entry);
}

detail::Entry& PhysicsWorld::MakeStandalone(Collider& collider) {
    auto made = std::make_unique<Entry>();
    Entry& entry = *made;
    const bool controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    // The controller test comes first, so a controller with isTrigger set is still a controller.
    entry.kind = controller ? Entry::Kind::Controller : collider.isTrigger ? Entry::Kind::Trigger : Entry::Kind::Static;
    entry.object = std::make_unique<btCollisionObject>();
    entry.object->setUserPointer(&entry);
    // Remembered so that SyncStandalone can notice a new parent.
    entry.parent = collider.transform().parent();
    switch (entry.kind) {
        case Entry::Kind::Static: entry.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT); break;
        case Entry::Kind::Trigger:
            entry.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            break;
        case Entry::Kind::Controller:
            entry.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            entry.object->setActivationState(DISABLE_DEACTIVATION);
            break;
        case Entry::Kind::Body: break;
    }
    detail::Part part;
    part.collider = &collider;
    entry.parts.push_back(std::move(part));
    AddEntry(std::move(made));
    // Must run before AddToBullet, because the static proxy's bounds are computed from the shape
    // and pose set here.
    SyncStandalone(entry, true);  // builds the shape and places it
    if (entry.kind != Entry::Kind::Controller) entry.object->setActivationState(ISLAND_SLEEPING);
    AddToBullet(entry);
    return entry;
}

void PhysicsWorld::AddEntry(std::unique_ptr<Entry> made) {
    // Compacts once more than half the slots are empty: with 10 slots, 6 gaps do it and 5 do not.
    // This renumbers slots, so entries must not be added while a loop walks entries or moving.
    if (gaps > entries.size() / 2) CompactEntries();
    Entry& entry = *made;
    entry.slot = entries.size();
    entries.push_back(std::move(made));
    if (entry.kind == Entry::Kind::Static) {
        entry.at = &entry.parts.front().collider->transform();
        // Counts this static on its transform, so that WakeStaticsBelow can skip branches without
        // any.
        entry.at->Mark(1);
        entry.marked = true;
        staticsAt.emplace(entry.at, &entry);
        Wake(entry);  // fields set right after enabling count from the next step
    } else {
        // listSlot is an index into moving for these entries. For statics it is an index into
        // woken, or negative when not listed.
        entry.listSlot = static_cast<int>(moving.size());
        moving.push_back(&entry);
    }
}

void PhysicsWorld::RemoveEntry(Entry& entry) {
    RemoveFromBullet(entry);
    const auto listed = static_cast<size_t>(entry.listSlot);
    if (entry.kind == Entry::Kind::Static) {
        // A dying collider gave up its mark in Forget, so its transform is not touched; below, the
        // pointer serves just as a lookup key.
        if (entry.marked) entry.at->Mark(-1);
        // Several static colliders can sit on one object, so the entry itself has to be found
        // among those with the same key.
        auto [first, last] = staticsAt.equal_range(entry.at);
        for (auto it = first; it != last; ++it)
            if (it->second == &entry) {
                staticsAt.erase(it);
                break;
            }
        // Slots are set to null rather than erased, which keeps the indices stored in other
        // entries right.
        if (entry.listSlot >= 0) woken[listed] = nullptr;
    } else {
        moving[listed] = nullptr;
    }
    ++gaps;
    // Destroys the entry along with its Bullet object; the reference passed in is dead from here
    // on.
    entries[entry.slot].reset();
}

// Closes the gaps and renumbers what is left, in the same order. woken needs no such pass, since
// it is emptied after each sync.
void PhysicsWorld::CompactEntries() {
    std::erase(entries, nullptr);
    std::erase(moving, nullptr);
    for (size_t i = 0; i < entries.size(); ++i) entries[i]->slot = i;
    for (size_t i = 0; i < moving.size(); ++i) moving[i]->listSlot = static_cast<int>(i);
    gaps = 0;
}

void PhysicsWorld::AddToBullet(Entry& entry) {
    if (entry.inBullet) return;
    entry.inBullet = true;
    Filter filter = kStaticFilter;
    switch (entry.kind) {
        case Entry::Kind::Static: break;
        case Entry::Kind::Trigger: filter = kTriggerFilter; break;
        case Entry::Kind::Controller: filter = kControllerFilter; break;
        case Entry::Kind::Body:
            // Reads entry.applied, so ApplyBodyConfig stores the new settings before it calls
            // this.
            bullet->world.addRigidBody(&entry.rigidBody(), entry.applied.kinematic ? kKinematicFilter.group : kDynamicFilter.group,
                                       entry.applied.kinematic ? kKinematicFilter.mask : kDynamicFilter.mask);
            return;
    }
    btCollisionObject& object = *entry.object;
    if (entry.kind == Entry::Kind::Static) {
        // Only in the broadphase: pairs, contacts and queries find it there, and Bullet's
        // per-object passes over its world (bounds, islands, saved states) skip it, so a
        // street of props costs nothing a step.
        btVector3 min, max;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        object.setBroadphaseHandle(bullet->broadphase.createProxy(min, max, object.getCollisionShape()->getShapeType(),
                                                                  &object, filter.group, filter.mask,
                                                                  &bullet->dispatcher));
        return;
    }
    bullet->world.addCollisionObject(&object, filter.group, filter.mask);
}

void PhysicsWorld::RemoveFromBullet(Entry& entry) {
    if (!entry.inBullet) return;
    entry.inBullet = false;
    if (entry.kind == Entry::Kind::Body) {
        bullet->world.removeRigidBody(&entry.rigidBody());
    } else if (entry.kind == Entry::Kind::Static) {
        btBroadphaseProxy* proxy = entry.object->getBroadphaseHandle();
        // Cached pairs point at the proxy, so they are cleared before it goes.
        bullet->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &bullet->dispatcher);
        detail::RemoveStaticProxy(bullet->broadphase, proxy, &bullet->dispatcher);
        // Counted towards the rebuild of the broadphase bounds in RetightenAfterRemovals.
        ++looseRemovals;
        entry.object->setBroadphaseHandle(nullptr);
    } else {
        bullet->world.removeCollisionObject(entry.object.get());
    }
}

void PhysicsWorld::RetightenAfterRemovals() {
    // Rebuilt once the unlinked proxies are many against what is left: after an unload that is
    // little, and bounds that no longer fit slow no query for long.
    const btDbvtBroadphase& broadphase = bullet->broadphase;
    const auto leaves = static_cast<size_t>(broadphase.m_sets[0].m_leaves + broadphase.m_sets[1].m_leaves);
    // 600 removals with 200 proxies left pass the floor of 512 and rebuild; with 2000 left, it
    // takes 2000 removals.
    if (looseRemovals < std::max(kRetightenAfterRemovals, leaves)) return;
    detail::RetightenBroadphase(bullet->broadphase);
    looseRemovals = 0;
}

// --- Keeping Bullet in step with the scene ----------------------------------------------------

void PhysicsWorld::Step(FramePhase phase) {
    if (phase != FramePhase::FixedStep) return;
    const float stepSeconds = engine.clock().fixedDeltaTime;
    RetightenAfterRemovals();
    SyncChanged();
    // Follows the sync, so a body just switched from kinematic to dynamic gets its stored velocity
    // in this same step.
    ApplyBodyMotion(stepSeconds);
    // Zero substeps makes Bullet advance once by exactly the time given, with no remainder carried
    // over and no interpolation.
    bullet->world.stepSimulation(stepSeconds, 0, stepSeconds);
    // Comes before the triggers, so that those carried by a body are tested at its new pose.
    WriteBackBodies();
    UpdateTriggers();
}

// The thorough variant of SyncChanged(): it checks the statics one by one instead of relying on
// noted moves and wake-ups.
void PhysicsWorld::SyncTransforms() {
    SyncMoving();
    // Index loops over lists that do not change here (replacements run after them).
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] && entries[i]->kind == Entry::Kind::Static) SyncStandalone(*entries[i]);
    // The loop above covered these too. Their slots must be reset, or Wake() would take them for
    // still listed and ignore them.
    for (Entry* entry : woken)
        if (entry) entry->listSlot = -1;
    woken.clear();
    ReplaceChangedColliders();
}

void PhysicsWorld::SyncChanged() {
    SyncMoving();
    Transform::TakeMoves(movedScratch);
    if (!staticsAt.empty())
        for (const Transform* moved : movedScratch) WakeStaticsBelow(*moved);
    // Removal leaves nulls in this list, and the size is read anew each round, so an entry woken
    // meanwhile is reached as well.
    for (size_t i = 0; i < woken.size(); ++i) {
        Entry* entry = woken[i];
        if (!entry) continue;
        entry->listSlot = -1;
        SyncStandalone(*entry);
    }
    woken.clear();
    ReplaceChangedColliders();
}

void PhysicsWorld::SyncMoving() {
    // Done ahead of the loop, which depends on indices staying put.
    if (gaps > 0) CompactEntries();
    for (size_t i = 0; i < moving.size(); ++i) {
        if (!moving[i]) continue;
        Entry& entry = *moving[i];
        if (entry.kind == Entry::Kind::Body)
            SyncBody(entry);
        else
            SyncStandalone(entry);
    }
}

// Lists a static entry for the next sync, once at most. Other kinds are ignored because SyncMoving
// visits them anyway.
void PhysicsWorld::Wake(Entry& entry) {
    if (entry.kind != Entry::Kind::Static || entry.listSlot >= 0) return;
    entry.listSlot = static_cast<int>(woken.size());
    woken.push_back(&entry);
}

void PhysicsWorld::WakeStaticsBelow(const Transform& transform) {
    // No static entry sits here or further down, so the whole branch is skipped. This keeps moving
    // a large tree without statics cheap.
    if (transform.MarkedBelow() <= 0) return;
    auto [first, last] = staticsAt.equal_range(&transform);
    for (auto it = first; it != last; ++it) Wake(*it->second);
    for (const Transform* child : transform.Children()) WakeStaticsBelow(*child);
}

// Matters for statics, which are not compared at each step. A collider that is unregistered or
// between entries is ignored; placing it describes the shape afresh.
void PhysicsWorld::ShapeChanged(const Collider& collider) {
    auto it = colliders.find(&collider);
    if (it != colliders.end() && it->second.entry) Wake(*it->second.entry);
}

// Only queues: callers are in the middle of walking parts or entries, which a replacement would
// change under them.
void PhysicsWorld::Replace(Collider& collider) {
    if (std::find(toReplace.begin(), toReplace.end(), &collider) == toReplace.end()) toReplace.push_back(&collider);
}

void PhysicsWorld::ReplaceChangedColliders() {
    std::vector<Collider*> changed;
    // Emptied up front, so a collider queued while this list is worked off lands in a fresh queue.
    changed.swap(toReplace);
    for (Collider* collider : changed) {
        auto it = colliders.find(collider);
        if (it == colliders.end()) continue;
        // Old entry out, nearest body looked up, new entry in. The record and its serial survive,
        // so the collider keeps its place in result order.
        Detach(*collider, it->second);
        it->second.body = BodyFor(*collider);
        Place(*collider, it->second);
    }
}

void PhysicsWorld::SyncStandalone(Entry& entry, bool rebuildShape) {
    detail::Part& part = entry.parts.front();
    Collider& collider = *part.collider;
    if (entry.kind != Entry::Kind::Controller) {
        // Put under another parent, it may now move with a body (or no longer).
        const bool reparented = collider.transform().parent() != entry.parent;
        entry.parent = collider.transform().parent();
        // A new parent matters only if the nearest body differs; moving between two children of
        // the same body just updates entry.parent. A flipped isTrigger calls for another kind of
        // entry in either case.
        if ((reparented && BodyFor(collider) != colliders.at(&collider).body) ||
            collider.isTrigger != (entry.kind == Entry::Kind::Trigger)) {
            Replace(collider);
            return;
        }
    }
    // Most colliders are props that never move: unless their transform chain changed since the
    // last sync, only the collider's own fields need a look.
    const std::uint64_t stamp = collider.transform().WorldChangeStamp();
    const bool mayHaveMoved = rebuildShape || entry.kind == Entry::Kind::Controller || stamp != entry.syncedStamp;
    // Asked for even when nothing moved, since fields such as a mesh's convex are plain members
    // that can change without notice.
    ShapeDesc desc = collider.Describe();
    if (!mayHaveMoved && desc == part.desc) return;
    entry.syncedStamp = stamp;
    const Pose pose = mayHaveMoved ? WorldPoseOf(collider.transform()) : entry.pose;
    // Scale is built into the shape, so a new scale needs a new shape, while a new position or
    // rotation just moves the object.
    const bool reshaped = rebuildShape || !(desc == part.desc) || pose.scale != part.frame.scale;
    if (reshaped) {
        part.desc = std::move(desc);
        part.frame = Pose{{0, 0, 0}, IdentityRotation(), pose.scale};
        BuiltShape shape = BuildShape(part.desc, pose.scale, false);
        // Points Bullet at the new shape before the assignment below releases the old one.
        entry.object->setCollisionShape(shape.shape.get());
        part.shape = std::move(shape);
        // Cached contact algorithms belong to the old shape.
        if (entry.inBullet)
            bullet->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(entry.object->getBroadphaseHandle(),
                                                                             &bullet->dispatcher);
    }
    if (!reshaped && pose == entry.pose) return;
    entry.pose = pose;
    entry.object->setWorldTransform(ToBullet(pose.position, pose.rotation) * part.Offset());
    // Bullet does not refresh a static's bounds by itself, so without this, queries would look for
    // it in its old place.
    if (entry.inBullet) bullet->world.updateSingleAabb(entry.object.get());
}

void PhysicsWorld::SyncBody(Entry& entry) {
    Rigidbody& body = *entry.body;
    bool reshaped = false;
    for (detail::Part& part : entry.parts) {
        Collider& collider = *part.collider;
        // The part stays in the compound until the queue is worked off, because erasing it here
        // would break this loop.
        if (collider.isTrigger || !collider.transform().IsChildOf(body.transform())) {
            Replace(collider);
            continue;
        }
        ShapeDesc desc = collider.Describe();
        const Pose frame = PoseInFrame(collider.transform(), body.transform());
        if (desc == part.desc && frame == part.frame) continue;
        part.desc = std::move(desc);
        part.frame = frame;
        reshaped = true;
    }
    // One rebuild covers all changed parts. It ends in ApplyBodyConfig, so changed settings need a
    // separate call only when no shape changed.
    if (reshaped)
        RebuildBody(entry);
    else if (!(ConfigOf(body) == entry.applied))
        ApplyBodyConfig(entry);

    const Pose pose = WorldPoseOf(body.transform());
    // entry.pose holds what the last write-back or sync left, so a difference means that something
    // else moved the transform.
    if (pose.position == entry.pose.position && pose.rotation == entry.pose.rotation) return;
    // Moved by its transform: carried if kinematic, put somewhere else if dynamic.
    entry.pose = pose;
    btRigidBody& rigid = entry.rigidBody();
    const btTransform placed = ToBullet(pose.position, pose.rotation);
    rigid.setWorldTransform(placed);
    // A kinematic body keeps its old interpolation transform, from which Bullet works out the
    // speed it is carried at. A dynamic one gets both, so the jump does not count as motion, and
    // is woken to react to its new surroundings.
    if (!entry.applied.kinematic) {
        rigid.setInterpolationWorldTransform(placed);
        rigid.activate(true);
    }
    if (entry.inBullet) bullet->world.updateSingleAabb(&rigid);
}

// Empties the compound before the parts get new shapes, as it holds raw pointers to the old ones.
// Scale goes into each shape, and position and rotation into the child's offset.
void PhysicsWorld::RebuildBody(Entry& entry) {
    btCompoundShape& compound = *entry.compound;
    // From the back: removing by index moves the last child into the gap.
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    for (detail::Part& part : entry.parts) {
        part.shape = BuildShape(part.desc, part.frame.scale, true);
        compound.addChildShape(part.Offset(), part.shape.shape.get());
    }
    if (entry.inBullet)
        bullet->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(entry.object->getBroadphaseHandle(),
                                                                         &bullet->dispatcher);
    // Needed even with unchanged settings, because the inertia depends on the compound's new
    // shape.
    ApplyBodyConfig(entry);
}

detail::BodyConfig PhysicsWorld::ConfigOf(const Rigidbody& body) {
    return {body.isKinematic, body.EffectiveMass(), body.useGravity, body.drag, body.angularDrag};
}

void PhysicsWorld::ApplyBodyConfig(Entry& entry) {
    const BodyConfig config = ConfigOf(*entry.body);
    btRigidBody& rigid = entry.rigidBody();
    // Bullet wants a body out of the world while it changes kind.
    RemoveFromBullet(entry);
    // Read before the next line overwrites it; the change from kinematic to dynamic is handled
    // below.
    const bool wasKinematic = entry.applied.kinematic;
    entry.applied = config;
    if (config.kinematic) {
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass makes the body immovable to the solver.
        rigid.setMassProps(0, btVector3(0, 0, 0));
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        entry.compound->calculateLocalInertia(config.mass, inertia);
        rigid.setMassProps(config.mass, inertia);
        // Forced, because Bullet's plain setter does not leave DISABLE_DEACTIVATION, the state a
        // kinematic body was in.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0);
        // Set free where it was carried, with the velocity it was given (none, unless thrown).
        if (wasKinematic) {
            rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
            // Makes ApplyBodyMotion send the component's velocity and spin to Bullet, where both
            // were zeroed while it was kinematic.
            entry.body->velocitySet = true;
        }
    }
    // Bullet takes damping as a fraction between 0 and 1, so a drag of 2.5 acts like 1.
    rigid.setDamping(std::clamp(config.drag, 0.0f, 1.0f), std::clamp(config.angularDrag, 0.0f, 1.0f));
    if (config.gravity) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    } else {
        // Set before the body is added again, since adding is when Bullet hands out the world's
        // gravity. The zero below clears what it had earlier.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
    rigid.updateInertiaTensor();
    AddToBullet(entry);  // gives it the world's gravity unless switched off
}

// Turns the pushes gathered since the last step into velocity. From rest, a velocity change of 2
// and an acceleration of 10 over 0.02 seconds give 2 + 10 * 0.02 = 2.2.
void PhysicsWorld::ApplyBodyMotion(float stepSeconds) {
    for (auto& [key, entry] : bodies) {
        Rigidbody& body = *entry->body;
        // A body nobody pushed is left alone, so a sleeping one stays asleep.
        const bool pushed = body.velocitySet || body.pendingAcceleration != Vector3(0) || body.pendingVelocityChange != Vector3(0);
        if (pushed && !entry->applied.kinematic) {
            body.linearVelocity += body.pendingVelocityChange + body.pendingAcceleration * stepSeconds;
            btRigidBody& rigid = entry->rigidBody();
            rigid.setLinearVelocity(ToBullet(body.linearVelocity));
            rigid.setAngularVelocity(ToBullet(body.spin));
            rigid.activate(true);
        }
        // Cleared for kinematic bodies too, so pushes they received do not pile up and fire when
        // they are set free.
        body.pendingAcceleration = body.pendingVelocityChange = Vector3(0);
        body.velocitySet = false;
    }
}

void PhysicsWorld::WriteBackBodies() {
    // Through the bodies alone: the static entries are the many.
    for (auto& [key, entry] : bodies) {
        // For these the scene leads and Bullet follows, so there is nothing to read back.
        if (entry->applied.kinematic) continue;
        Rigidbody& body = *entry->body;
        const btRigidBody& rigid = entry->rigidBody();
        body.linearVelocity = FromBullet(rigid.getLinearVelocity());
        body.spin = FromBullet(rigid.getAngularVelocity());
        body.sleeping = !rigid.isActive();
        // Its velocity is still refreshed above, but the transform is left alone, so no move is
        // reported for a body at rest.
        if (body.sleeping) continue;
        const btTransform& placed = rigid.getWorldTransform();
        body.transform().SetPositionAndRotation(FromBullet(placed.getOrigin()), FromBullet(placed.getRotation()));
        // What the transform now reads back, so the next sync does not take it for a move.
        entry->pose = WorldPoseOf(body.transform());
    }
}

}  // namespace engine
