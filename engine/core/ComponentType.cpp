#include "engine/core/ComponentType.h"

namespace engine {
namespace {

std::unordered_map<std::string, ComponentType*>& Registry() {
    static std::unordered_map<std::string, ComponentType*> registry;
    return registry;
}

}  // namespace

void ComponentTypes::Register(ComponentType& type) { Registry()[type.name] = &type; }

ComponentType* ComponentTypes::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

const std::unordered_map<std::string, ComponentType*>& ComponentTypes::All() { return Registry(); }

}  // namespace engine
