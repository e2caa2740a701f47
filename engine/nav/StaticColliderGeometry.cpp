/*
 * Appends every enabled, solid box collider that no Rigidbody governs to the caller's geometry, as
 * a world-space box.
 */
#include "engine/nav/StaticColliderGeometry.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

namespace engine {

void AddStaticColliders(Scene& scene, NavGeometry& into) {
    std::vector<BoxCollider*> boxes;
    scene.CollectComponents(boxes, false);
    for (BoxCollider* box : boxes) {
        if (!box->enabled() || box->isTrigger || box->object().GetComponentInParent<Rigidbody>()) continue;
        const Transform& transform = box->transform();
        // Size takes only the scale, since rotation goes separately: size (1, 1, 1) at scale (2,
        // 1, 3) gives 2 x 1 x 3.
        into.AddBox(transform.TransformPoint(box->center), box->size * transform.lossyScale(), transform.rotation());
    }
}

}  // namespace engine
