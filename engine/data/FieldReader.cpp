/*
 * Keeps the text path of the field being read, growing and cutting it with a stack of earlier
 * lengths, and turns a resource path into the object a reference needs.
 */
#include "engine/data/FieldReader.h"

#include "engine/data/TypeRegistry.h"

#include <fmt/format.h>

namespace engine {

void FieldReader::EnterField(std::string_view name) {
    // Saved before the dot goes in, so Leave removes the separator too: "A.b" returns to "A".
    lengths.push_back(fieldPath.size());
    if (!fieldPath.empty()) fieldPath += '.';
    fieldPath += name;
}

void FieldReader::EnterIndex(std::size_t index) {
    lengths.push_back(fieldPath.size());
    fieldPath += fmt::format("[{}]", index);
}

void FieldReader::Leave() {
    if (lengths.empty()) return;
    fieldPath.resize(lengths.back());
    lengths.pop_back();
}

Object* ResolveResourceReference(std::string_view path, const RefTarget& target, std::string& whyNot) {
    // A loader, when set, decides alone; the template lookup below is never its fallback.
    if (target.loadResource) return target.loadResource(path, whyNot);
    SceneObject* root = Resources::FindTemplate(path, whyNot);
    if (!root) return nullptr;
    if (Object* part = target.fromObject(*root)) return part;
    whyNot = fmt::format("the template '{}' has no {} on its root", path, Reflection::NameOf(target.type, "such component"));
    return nullptr;
}

}  // namespace engine
