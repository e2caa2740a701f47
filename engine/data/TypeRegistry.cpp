/*
 * Keeps the process-wide records through which types, fields, methods and enum values are found by
 * name or by C++ type. Declare creates or empties a record and hands it back for filling; the Find
 * functions read the same registry, and a TypeInfo answers for its bases by walking the `base`
 * pointers. Nothing here locks, so registration must not overlap with lookups on other threads.
 */
#include "engine/data/TypeRegistry.h"

#include "engine/core/ComponentType.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

// `types` owns the records through unique_ptr, so their addresses survive rehashing; `byName` and
// the `base` pointers rely on that.
struct Registry {
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> types;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, EnumInfo> enums;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::string_view ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "nothing";
        case ArgKind::Bool: return "a bool";
        case ArgKind::Int: return "an int";
        case ArgKind::Float: return "a float";
        case ArgKind::String: return "a string";
        case ArgKind::Reference: return "an object reference";
    }
    return "?";
}

// The type's own fields are searched first, so they hide base fields of the same name. The pointer
// leads into `fields` and is good until that vector changes.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* type = this; type; type = type->base)
        for (const FieldInfo& field : type->fields)
            if (field.name == fieldName) return &field;
    return nullptr;
}

// The shared_ptr keeps the method alive for its holder even after Declare clears the list.
std::shared_ptr<const MethodInfo> TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* type = this; type; type = type->base)
        for (const auto& method : type->methods)
            if (method->name == methodName) return method;
    return nullptr;
}

bool TypeInfo::IsOrDerivesFrom(const TypeInfo& other) const {
    // Comparing addresses is enough because Declare keeps one record per type_index.
    for (const TypeInfo* type = this; type; type = type->base)
        if (type == &other) return true;
    return false;
}

void TypeInfo::CopyFields(const Object& from, Object& to, const CloneMap& map) const {
    if (base) base->CopyFields(from, to, map);
    for (const FieldInfo& field : fields) field.copy(from, to, map);
}

// Gives a pointer so that a value of 0 can be told from an unknown name, which gives null.
const std::int64_t* EnumInfo::Find(std::string_view valueName) const {
    for (const auto& [entryName, value] : values)
        if (entryName == valueName) return &value;
    return nullptr;
}

bool EnumInfo::Has(std::int64_t value) const {
    return std::any_of(values.begin(), values.end(), [value](const auto& entry) { return entry.second == value; });
}

TypeInfo* Reflection::Find(std::string_view name) {
    auto& byName = TheRegistry().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

TypeInfo* Reflection::Find(std::type_index id) {
    auto& types = TheRegistry().types;
    auto it = types.find(id);
    return it == types.end() ? nullptr : it->second.get();
}

std::string Reflection::NameOf(std::type_index id, std::string_view fallback) {
    if (const TypeInfo* type = Find(id)) return type->name;
    if (const EnumInfo* info = FindEnum(id)) return info->name;
    return std::string(fallback);
}

const EnumInfo* Reflection::FindEnum(std::type_index id) {
    auto& enums = TheRegistry().enums;
    auto it = enums.find(id);
    return it == enums.end() ? nullptr : &it->second;
}

TypeInfo& Reflection::Declare(std::string name, std::type_index id) {
    Registry& registry = TheRegistry();
    std::unique_ptr<TypeInfo>& slot = registry.types[id];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->id = id;
    } else {
        // The old name must go before the rename: redeclaring "A" as "B" would otherwise leave "A"
        // leading to the same record.
        registry.byName.erase(slot->name);
    }
    // Emptied in place: other records point at it as their base.
    slot->name = std::move(name);
    slot->fields.clear();
    slot->methods.clear();
    slot->base = nullptr;
    registry.byName[slot->name] = slot.get();
    return *slot;
}

void Reflection::DeclareEnum(std::type_index id, EnumInfo info) { TheRegistry().enums[id] = std::move(info); }

}  // namespace engine
