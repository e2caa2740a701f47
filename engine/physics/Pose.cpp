/*
 * Composes poses by recursing up to the root, or to a chosen frame, then applying one child
 * transform at a time on the way back.
 */
#include "engine/physics/Pose.h"

#include "engine/core/Transform.h"

namespace engine {
namespace {

Pose Child(const Pose& parent, const Transform& child) {
    // Parent scale comes before parent rotation because it acts along the parent's own axes.
    return {parent.position + parent.rotation * (parent.scale * child.localPosition()),
            parent.rotation * child.localRotation(), parent.scale * child.localScale()};
}

Vector3 WorldScaleOf(const Transform& transform) {
    const Transform* parent = transform.parent();
    return parent ? WorldScaleOf(*parent) * transform.localScale() : transform.localScale();
}

}  // namespace

Pose WorldPoseOf(const Transform& transform) {
    const Transform* parent = transform.parent();
    if (!parent) return {transform.localPosition(), transform.localRotation(), transform.localScale()};
    return Child(WorldPoseOf(*parent), transform);
}

Pose PoseInFrame(const Transform& transform, const Transform& frame) {
    // The frame contributes only its scale: a child at local x 2 under a frame of world scale 3
    // lands at x 6.
    if (&transform == &frame || !transform.parent()) return {{0, 0, 0}, IdentityRotation(), WorldScaleOf(frame)};
    return Child(PoseInFrame(*transform.parent(), frame), transform);
}

}  // namespace engine
