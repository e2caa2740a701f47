/*
 * Makes and copies materials and keeps their named float properties in a small list searched from
 * the front. SetFloat overwrites a name it finds and appends one it doesn't, so it adds no
 * duplicates; if data brought some, the first wins for both reading and writing.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    auto made = std::make_shared<Material>();
    made->shader = std::string(shaderName);
    return made;
}

std::shared_ptr<Material> Material::Clone() const {
    // Copied field by field into a new object: a field added to the class must be added here too,
    // or clones take its default.
    auto copy = std::make_shared<Material>();
    copy->shader = shader;
    copy->color = color;
    copy->texture = texture;
    copy->emissionColor = emissionColor;
    copy->emissionStrength = emissionStrength;
    copy->floats = floats;
    return copy;
}

const MaterialFloat* Material::Find(std::string_view property) const {
    auto it = std::find_if(floats.begin(), floats.end(), [&](const MaterialFloat& f) { return f.name == property; });
    return it == floats.end() ? nullptr : &*it;
}

void Material::SetFloat(std::string_view property, float value) {
    auto it = std::find_if(floats.begin(), floats.end(), [&](const MaterialFloat& f) { return f.name == property; });
    if (it != floats.end()) it->value = value;
    else floats.push_back({std::string(property), value});
}

float Material::GetFloat(std::string_view property, float fallback) const {
    const MaterialFloat* found = Find(property);
    return found ? found->value : fallback;
}

bool Material::HasProperty(std::string_view property) const { return Find(property) != nullptr; }

}  // namespace engine
