#pragma once
// Internal to engine/physics: Bullet shapes from collider descriptions.
#include "engine/physics/ShapeDesc.h"

#include <memory>

class btCollisionShape;

namespace engine {

// A Bullet shape and whatever it reads from (a triangle mesh's arrays). Declared so the shape
// goes before its data.
struct BuiltShape {
    struct MeshArrays;
    std::shared_ptr<MeshArrays> meshArrays;
    std::unique_ptr<btCollisionShape> shape;

    BuiltShape();
    BuiltShape(BuiltShape&&) noexcept;
    BuiltShape& operator=(BuiltShape&&) noexcept;
    ~BuiltShape();
};

// `scale` is the object's world scale; `convexOnly` turns meshes into their hulls (bodies
// cannot move triangle meshes). A mesh without triangles gives a shape that touches nothing.
BuiltShape BuildShape(const ShapeDesc& desc, const Vector3& scale, bool convexOnly);

}  // namespace engine
