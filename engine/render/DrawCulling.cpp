#include "engine/render/DrawCulling.h"

namespace engine {

DrawCulling::DrawCulling(Vector3 eyeAt, Vector3 looking, float farthest, float smallest)
    : eye(eyeAt), forward(looking), farDepth(farthest), minSize(smallest) {}

bool DrawCulling::Keeps(Vector3 centre, float radius) const {
    // The same depth the fog is measured by, so a part goes only once it is fully fogged.
    if (glm::dot(centre - eye, forward) - radius > farDepth) return false;
    // Compared without a division; a part around the camera always passes.
    return radius >= minSize * glm::length(centre - eye);
}

}  // namespace engine
