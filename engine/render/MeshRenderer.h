#pragma once
// Draws one built-in shape with a material. Bigger things are object trees of these parts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshRenderer final : public Component {
public:
    // Set in the scene.
    MeshKind mesh = MeshKind::Box;
    // Scales the shape on top of the transform, so a part's size needs no extra object.
    Vector3 size{1, 1, 1};
    // Shared with every renderer given the same material; none draws plain grey.
    Ref<Material> material;
    // Multiplies the material's colour: parts of one material in several colours.
    Color color{1, 1, 1, 1};
    bool castShadows = true;


    // Draws with a material made in code; the renderer keeps it alive.
    void SetMaterial(std::shared_ptr<Material> made);
    // This renderer's own copy of its material, made on first use: changing it changes no other object.
    Material& OwnMaterial();
    // Shape space (unit primitive) to world, the size included.
    glm::mat4 MeshToWorld() const;


private:
    std::shared_ptr<Material> owned;
};

}  // namespace engine
