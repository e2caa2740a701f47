/*
 * Keeps two program-wide lists of component types, one keyed by name for lookup and one in order
 * of enlisting; both hold plain pointers, so a type must outlive its entries.
 */
#include "engine/core/ComponentType.h"

namespace engine {
namespace {

// Built on first call, so types can register during static initialisation whatever the file order.
std::unordered_map<std::string, ComponentType*>& Registry() {
    static std::unordered_map<std::string, ComponentType*> registry;
    return registry;
}

std::vector<const ComponentType*>& ListedTypes() {
    static std::vector<const ComponentType*> listed;
    return listed;
}

}  // namespace

void ComponentTypes::Register(ComponentType& type) { Registry()[type.name] = &type; }

ComponentType* ComponentTypes::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

const std::unordered_map<std::string, ComponentType*>& ComponentTypes::All() { return Registry(); }

const std::vector<const ComponentType*>& ComponentTypes::Listed() { return ListedTypes(); }

void ComponentTypes::Enlist(const ComponentType& type) {
    if (type.listed) return;
    type.listed = true;
    ListedTypes().push_back(&type);
}

}  // namespace engine
