#include "engine/render/Model.h"

#include "engine/render/ModelPose.h"

namespace engine {

int Model::FindClip(std::string_view clipName) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clipName) return int(i);
    return -1;
}

int Model::PrimitiveCount() const {
    int count = 0;
    for (const ModelMesh& mesh : meshes) count += int(mesh.primitives.size());
    return count;
}

void Model::ComputeRestPose() {
    ModelPose rest;
    rest.Reset(*this);
    restNodeToModel = rest.nodeToModel();

    // The box around every primitive's corners at rest, then the sphere around that box.
    Vector3 low(1e30f), high(-1e30f);
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].mesh < 0) continue;
        // A skinned mesh is placed by its joints, which rest where the bind pose put its vertices.
        const glm::mat4 toModel = nodes[i].skin >= 0 ? glm::mat4(1) : restNodeToModel[i];
        for (const ModelPrimitive& primitive : meshes[nodes[i].mesh].primitives)
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 local((corner & 1) ? primitive.boundsMax.x : primitive.boundsMin.x,
                                    (corner & 2) ? primitive.boundsMax.y : primitive.boundsMin.y,
                                    (corner & 4) ? primitive.boundsMax.z : primitive.boundsMin.z);
                const Vector3 p = Vector3(toModel * Vector4(local, 1));
                low = glm::min(low, p);
                high = glm::max(high, p);
            }
    }
    if (low.x > high.x) low = high = Vector3(0);
    boundsCentre = (low + high) * 0.5f;
    boundsRadius = glm::length(high - low) * 0.5f;
}

}  // namespace engine
