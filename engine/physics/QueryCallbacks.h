#pragma once
// Internal to engine/physics: Bullet result callbacks that see colliders through a QueryFilter.
#include "engine/physics/WorldEntry.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <functional>

namespace engine::detail {

// The collider behind one of Bullet's hits: compound children are named by index.
inline Collider* ColliderOfHit(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* shapeInfo) {
    const auto* entry = Entry::Of(object);
    return entry ? entry->ColliderAt(shapeInfo ? shapeInfo->m_triangleIndex : -1) : nullptr;
}

inline bool ProxyPasses(const QueryFilter& filter, const btBroadphaseProxy* proxy) {
    const auto* entry = Entry::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return entry && filter.Accepts(*entry);
}

inline Vector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    const btVector3 world = inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
    return glm::normalize(FromBullet(world));
}

// Ray hits: the nearest one, or every one.
class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    struct Found {
        Collider* collider;
        float fraction;
        Vector3 normal;
    };

    RayCollector(const QueryFilter& query, bool keepAll) : filter(query), collectAll(keepAll) {
        // Bullet's default ray-versus-convex test is approximate: on a slab as long as a street it
        // reports the top face a third of a metre too high, over a piece of trash lying on it.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyPasses(filter, proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        Collider* collider = ColliderOfHit(result.m_collisionObject, result.m_localShapeInfo);
        if (!collider || !filter.Accepts(*collider)) return m_closestHitFraction;
        // The exact test reports a collider the ray starts in (the camera in the player's own
        // capsule) as hit at once; a ray sees only what lies ahead of it.
        if (result.m_hitFraction <= 0) return m_closestHitFraction;
        if (!collectAll && result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        const Found hit{collider, result.m_hitFraction,
                        WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace)};
        if (collectAll) {
            found.push_back(hit);
        } else {
            found.assign(1, hit);
            m_closestHitFraction = result.m_hitFraction;
        }
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
    }

    std::vector<Found> found;

private:
    const QueryFilter& filter;
    bool collectAll;
};

// The first hit of a swept convex shape.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepCollector(const QueryFilter& query) : filter(query) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyPasses(filter, proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        Collider* found = ColliderOfHit(result.m_hitCollisionObject, result.m_localShapeInfo);
        if (!found || !filter.Accepts(*found) || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        collider = found;
        m_closestHitFraction = result.m_hitFraction;
        point = FromBullet(result.m_hitPointLocal);  // Bullet reports sweep points in world space
        normal = WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        return m_closestHitFraction;
    }

    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};

private:
    const QueryFilter& filter;
};

// Colliders that overlap one object, with how deep and which way out.
class ContactCollector final : public btCollisionWorld::ContactResultCallback {
public:
    struct Contact {
        Collider* collider;
        float depth;    // positive
        Vector3 outOf;  // unit direction that moves `self` out of the collider
    };
    using EntryTest = std::function<bool(const Entry&)>;

    ContactCollector(const btCollisionObject& probe, const QueryFilter& query, EntryTest extraTest = {})
        : self(probe), filter(query), alsoRequire(std::move(extraTest)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ProxyPasses(filter, proxy)) return false;
        const auto* entry = Entry::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return entry->object.get() != &self && (!alsoRequire || alsoRequire(*entry));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        if (point.getDistance() >= 0) return 0;
        const bool selfIsA = a->getCollisionObject() == &self;
        const btCollisionObject* other = selfIsA ? b->getCollisionObject() : a->getCollisionObject();
        const auto* entry = Entry::Of(other);
        Collider* collider = entry ? entry->ColliderAt(selfIsA ? indexB : indexA) : nullptr;
        if (!collider || !filter.Accepts(*collider)) return 0;
        // Bullet's normal points from B towards A.
        const Vector3 normal = FromBullet(point.m_normalWorldOnB);
        contacts.push_back({collider, -point.getDistance(), selfIsA ? normal : -normal});
        return 0;
    }

    std::vector<Contact> contacts;

private:
    const btCollisionObject& self;
    const QueryFilter& filter;
    EntryTest alsoRequire;
};

}  // namespace engine::detail
