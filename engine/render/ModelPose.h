#pragma once
// Where a model's nodes are at one moment of one clip: each node's matrix to model space, and
// for each skin the matrices the vertex shader blends (joint to model times inverse bind).
// Owned by one ModelRenderer; keeps its storage so steady frames do not allocate.
#include "engine/render/Model.h"

#include <vector>

namespace engine {

class ModelPose {
public:
    // The model at rest (no clip).
    void Reset(const Model& model);
    // `clip` of `model` at `seconds`, looping over the clip's duration. A clip index out of
    // range gives the rest pose.
    void Evaluate(const Model& model, int clip, float seconds);

    const std::vector<glm::mat4>& nodeToModel() const { return nodeMatrices; }
    // The skin's joint matrices, as many as the skin has joints.
    const glm::mat4* SkinMatrices(int skin) const { return skinMatrices.data() + skinOffsets[size_t(skin)]; }

private:
    void Compose(const Model& model);

    std::vector<Vector3> positions;
    std::vector<Quaternion> rotations;
    std::vector<Vector3> scales;
    std::vector<glm::mat4> nodeMatrices;
    std::vector<glm::mat4> skinMatrices;
    std::vector<int> skinOffsets;
};

}  // namespace engine
