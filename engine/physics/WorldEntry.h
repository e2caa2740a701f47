#pragma once
// Internal to engine/physics: what the world keeps for each Bullet object it owns.
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Pose.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine::detail {

struct BulletWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// One collider's share of a Bullet object.
struct Part {
    Collider* collider = nullptr;
    ShapeDesc desc;      // as built
    Pose frame;          // the collider's object in the Bullet object's frame (scale: its world scale)
    BuiltShape shape;

    // Where the shape sits in the Bullet object's frame: the collider's centre, scaled.
    btTransform Offset() const {
        return ToBullet(frame.position + frame.rotation * (desc.center * frame.scale), frame.rotation);
    }
};

struct BodyConfig {
    bool kinematic = false;
    float mass = 1;
    bool gravity = true;
    float drag = 0;
    float angularDrag = 0;
    friend bool operator==(const BodyConfig&, const BodyConfig&) = default;
};

struct Entry {
    enum class Kind {
        Static,      // a collider without a body: moved only when its transform moves
        Trigger,     // a trigger volume (carried along when it has a body above it)
        Controller,  // a character controller's capsule
        Body,        // a Rigidbody with the colliders it moves
    };

    Kind kind = Kind::Static;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for Body
    Pose pose;                  // the object's world pose as Bullet last saw it
    const Transform* parent = nullptr;  // standalone: the parent it had, to notice being carried off
    std::uint64_t syncedStamp = 0;      // standalone: its transform's WorldChangeStamp when last synced
    std::vector<Part> parts;    // one for standalone kinds; a Body's in compound child order
    // Body only.
    Rigidbody* body = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    BodyConfig applied;
    bool inBullet = false;
    // Where the world keeps it: its place among all entries, and in the list it is looked at
    // from (the moving entries, or for a static one the statics to look at next step; -1: none).
    size_t slot = 0;
    int listSlot = -1;
    Transform* at = nullptr;  // static: its collider's transform
    bool marked = false;      // static: `at` carries a mark for it (not once the collider is dying)

    btRigidBody& rigidBody() const { return static_cast<btRigidBody&>(*object); }
    // The collider a Bullet hit names: standalone objects have one; compound children by index.
    Collider* ColliderAt(int childIndex) const {
        if (kind != Kind::Body) return parts.front().collider;
        return childIndex >= 0 && childIndex < static_cast<int>(parts.size()) ? parts[childIndex].collider : nullptr;
    }
    static Entry* Of(const btCollisionObject* object) {
        return object ? static_cast<Entry*>(object->getUserPointer()) : nullptr;
    }
};

// Which colliders a query sees.
struct QueryFilter {
    LayerMask mask = LayerMask::kDefaultRaycastLayers;
    QueryTriggers triggers = QueryTriggers::Collide;
    const Transform* ignoreBelow = nullptr;  // skips colliders on this object and its descendants
    const btCollisionObject* ignoreObject = nullptr;

    bool Accepts(const Entry& entry) const;
    bool Accepts(const Collider& collider) const;
};

}  // namespace engine::detail
