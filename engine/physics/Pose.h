#pragma once
// Internal to engine/physics: a transform's place in the world (or relative to an ancestor), in
// one walk up the hierarchy. Unlike the matrix path it composes position, rotation and scale
// separately, which is exact for the unskewed hierarchies scenes use and cheap enough to run
// for every collider on every step. The same inputs always give bit-identical results, so
// comparing two poses tells whether anything moved.
#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Pose {
    Vector3 position{0, 0, 0};
    Quaternion rotation = IdentityRotation();
    Vector3 scale{1, 1, 1};

    friend bool operator==(const Pose&, const Pose&) = default;
};

Pose WorldPoseOf(const Transform& transform);
// The pose of `transform` in the frame of its ancestor `frame` (which must be on its parent
// chain), with frame's own world scale applied, as a body with that frame sees its colliders.
Pose PoseInFrame(const Transform& transform, const Transform& frame);

}  // namespace engine
