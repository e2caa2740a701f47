/*
 * Adds fields and methods to a type's description; a clashing entry is logged and dropped, so the
 * first registration of a name stays.
 */
#include "engine/data/Reflection.h"

namespace engine {
namespace {

// Keys a component entry of a scene file uses for itself.
bool IsReservedComponentKey(std::string_view name) { return name == "type" || name == "enabled"; }

}  // namespace

void AddReflectedField(TypeInfo& info, FieldInfo field) {
    // Checked first, so a reserved name never enters the list.
    if (IsReservedComponentKey(field.name)) {
        Log::Error("Reflection: '{}' cannot have a field named '{}'; scene files use that key", info.name, field.name);
        return;
    }
    if (info.FindField(field.name)) {
        Log::Error("Reflection: '{}' registers the field '{}' twice", info.name, field.name);
        return;
    }
    info.fields.push_back(std::move(field));
}

void AddReflectedMethod(TypeInfo& info, std::shared_ptr<const MethodInfo> method) {
    // Only the type's own methods are compared, so a name also found in info.base is accepted
    // here.
    for (const auto& known : info.methods)
        if (known->name == method->name) {
            Log::Error("Reflection: '{}' registers the method '{}' twice", info.name, method->name);
            return;
        }
    info.methods.push_back(std::move(method));
}

}  // namespace engine
