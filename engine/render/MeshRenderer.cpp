/*
 * Gives a renderer a material of its own and works out where its shape stands.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void MeshRenderer::SetMaterial(std::shared_ptr<Material> made) {
    owned = std::move(made);
    material = owned.get();
}

Material& MeshRenderer::OwnMaterial() {
    // If material was pointed elsewhere since, it no longer matches owned and is cloned afresh;
    // otherwise repeated calls return the same object.
    if (!owned || material.get() != owned.get()) SetMaterial(material ? material->Clone() : Material::Create());
    return *owned;
}

// Size acts first, along the shape's own axes, before the transform.
glm::mat4 MeshRenderer::MeshToWorld() const { return glm::scale(transform().localToWorldMatrix(), size); }

}  // namespace engine
