/*
 * Reads the designer fields that need more than a plain JSON conversion: rotations, enums,
 * reference texts and event calls. A call is handled in two passes: CheckBoundCall looks only at
 * its shape while the list is read, and ResolveBoundCall later finds the object, component, method
 * and argument, once the reader runs its deferred work. Errors go to the FieldReader, with a
 * FieldScope naming the key they belong to, and the caller gets false or nullopt.
 */
#include "engine/data/FieldCodec.h"

#include "engine/core/SceneObject.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Null is not a scalar here; CheckBoundCall accepts a null argument separately, as no argument.
bool IsScalar(const Json& json) { return json.is_boolean() || json.is_number() || json.is_string(); }

// "MainMenuUI.HomeBtn_OnClick" -> type and method; false unless both are there.
bool SplitCall(std::string_view call, std::string_view& type, std::string_view& method) {
    // The first dot splits, so "A.B.C" gives type "A" and method "B.C". Both results are views
    // into the caller's text and must not outlive it.
    const size_t dot = call.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == call.size()) return false;
    type = call.substr(0, dot);
    method = call.substr(dot + 1);
    return true;
}

// The object itself is matched first because it is not among its own components. Otherwise the
// first component, in list order, whose registered type is the wanted one or derives from it
// receives the call; with two matches the later one is never reached. Components without a
// registered type are passed over.
Object* FindReceiver(SceneObject& object, const TypeInfo& type) {
    if (type.id == std::type_index(typeid(SceneObject))) return &object;
    for (const auto& component : object.Components()) {
        const TypeInfo* componentType = Reflection::Find(component->type().id);
        if (componentType && componentType->IsOrDerivesFrom(type)) return component.get();
    }
    return nullptr;
}

// The designer's argument of a call, as the method's kind.
bool ReadCallArg(const Json& json, const MethodInfo& method, MethodArg& out, FieldReader& reader) {
    FieldScope scope(reader, "arg");
    // Each case reads into a local and sets out only on success, so a failed read leaves out
    // unchanged.
    switch (method.arg) {
        case ArgKind::Bool: {
            bool value = false;
            if (!FieldCodec<bool>::Read(json, value, reader)) return false;
            out = value;
            return true;
        }
        case ArgKind::Int: {
            int value = 0;
            if (!FieldCodec<int>::Read(json, value, reader)) return false;
            out = value;
            return true;
        }
        case ArgKind::Float: {
            float value = 0;
            if (!FieldCodec<float>::Read(json, value, reader)) return false;
            out = value;
            return true;
        }
        case ArgKind::String: {
            std::string value;
            if (!FieldCodec<std::string>::Read(json, value, reader)) return false;
            out = std::move(value);
            return true;
        }
        case ArgKind::Reference: {
            std::string text;
            if (!ReadReferenceText(json, text, reader)) return false;
            // Empty text is a valid null reference, while a text that resolves to nothing fails
            // the call.
            Object* found = text.empty() ? nullptr : reader.Resolve(text, *method.argTarget);
            if (!text.empty() && !found) return false;
            out = Ref<Object>(found);
            return true;
        }
        // ResolveBoundCall deals with methods that take no argument before it comes here, so this
        // ends in false.
        case ArgKind::None: break;
    }
    return false;
}

}  // namespace

// Describes the mismatch through JsonReadError, so these messages are worded like those of the
// plain value conversions.
bool ReadExpected(FieldReader& reader, std::string_view what, const Json& json) {
    JsonReadError error;
    JsonExpected(error, what, json);
    return reader.Error(error.Describe());
}

bool ReadExpectedList(FieldReader& reader, std::size_t length, const Json& json) {
    return ReadExpected(reader, fmt::format("a list of {}", length), json);
}

bool ReadRotation(const Json& json, Quaternion& out, FieldReader& reader) {
    // Three numbers, or an object without "w", are Euler degrees; everything else is tried as a
    // quaternion. So [0, 90, 0] is an angle and [0, 0, 0, 1] a quaternion.
    const bool euler = (json.is_array() && json.size() == 3) || (json.is_object() && !json.contains("w"));
    JsonReadError error;
    if (euler) {
        Vector3 degrees{0, 0, 0};
        if (!FromJsonValue(json, degrees, error)) return reader.Error(error.Describe());
        out = EulerToQuaternion(degrees);
        return true;
    }
    // The conversion's own error is replaced, since it would speak of a quaternion only and not
    // mention the Euler form.
    if (!FromJsonValue(json, out, error))
        return reader.Error("expected a rotation: Euler degrees [x, y, z] or a quaternion {x, y, z, w}");
    // The dot product is the squared length, so this refuses lengths below about 1e-6, where
    // normalizing would divide by almost zero. Longer ones are scaled to unit length: {0, 0, 0, 2}
    // becomes {0, 0, 0, 1}.
    if (glm::dot(out, out) < 1e-12f) return reader.Error("a rotation quaternion cannot be zero");
    out = glm::normalize(out);
    return true;
}

bool ReadEnumValue(const Json& json, std::type_index type, std::int64_t& out, FieldReader& reader) {
    // May be null for an enum without registered names. Such an enum can be written only as a
    // number, and that number is then not checked against a list of values.
    const EnumInfo* info = Reflection::FindEnum(type);
    if (json.is_string()) {
        const std::string& name = json.get_ref<const std::string&>();
        if (!info) return reader.Error(fmt::format("'{}' is not a value name: this enum has no names registered", name));
        if (const std::int64_t* value = info->Find(name)) {
            out = *value;
            return true;
        }
        return reader.Error(fmt::format("'{}' is not a value of {}", name, info->name));
    }
    JsonReadError error;
    // Limited to the 32-bit range. out may already hold the number when the check below refuses
    // it, so callers must not use it after false.
    if (!ReadJsonInteger(json, INT32_MIN, INT32_MAX, out, error)) return ReadExpected(reader, "an enum name or number", json);
    if (info && !info->Has(out)) return reader.Error(fmt::format("{} is not a value of {}", out, info->name));
    return true;
}

// Null and "" both come out as empty text, which callers treat as no reference.
bool ReadReferenceText(const Json& json, std::string& text, FieldReader& reader) {
    if (json.is_null()) {
        text.clear();
        return true;
    }
    if (!json.is_string()) return ReadExpected(reader, "a reference (an object path or \"@resource\")", json);
    text = json.get<std::string>();
    return true;
}

// Looks nothing up, so it can run before the target object exists. Unknown keys are refused so
// that a misspelt "arg" is reported instead of being dropped.
bool CheckBoundCall(const Json& entry, FieldReader& reader) {
    if (!entry.is_object()) return ReadExpected(reader, "a call {\"target\", \"call\", \"arg\"}", entry);
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (it.key() != "target" && it.key() != "call" && it.key() != "arg") {
            FieldScope scope(reader, it.key());
            return reader.Error("unknown key of a call (expected target, call, arg)");
        }
    auto target = entry.find("target");
    if (target == entry.end() || !target->is_string() || target->get_ref<const std::string&>().empty()) {
        FieldScope scope(reader, "target");
        return reader.Error("a call needs a target: an object path");
    }
    auto call = entry.find("call");
    std::string_view type, method;
    // The two halves are thrown away here; only the shape counts, and ResolveBoundCall splits the
    // text again.
    if (call == entry.end() || !call->is_string() || !SplitCall(call->get_ref<const std::string&>(), type, method)) {
        FieldScope scope(reader, "call");
        return reader.Error("a call needs \"call\": \"Component.Method\"");
    }
    if (auto arg = entry.find("arg"); arg != entry.end() && !arg->is_null() && !IsScalar(*arg)) {
        FieldScope scope(reader, "arg");
        return reader.Error("an argument is a bool, a number or a string");
    }
    return true;
}

// The entry must have passed CheckBoundCall: target and call are taken as strings and the result
// of SplitCall is not looked at. The type and method names are views into the entry, which has to
// stay alive during the call.
std::optional<ResolvedCall> ResolveBoundCall(const Json& entry, ArgKind eventArg, FieldReader& reader) {
    const std::string& targetText = entry["target"].get_ref<const std::string&>();
    const std::string& callText = entry["call"].get_ref<const std::string&>();
    std::string_view typeName, methodName;
    SplitCall(callText, typeName, methodName);

    // Resolved before the "call" scope opens, so an error about the target is not reported under
    // that key. Asking for a SceneObject is what the static_cast below relies on.
    Object* targetObject = reader.Resolve(targetText, RefTargetOf<SceneObject>());
    if (!targetObject) return std::nullopt;
    FieldScope scope(reader, "call");
    const TypeInfo* type = Reflection::Find(typeName);
    if (!type) {
        reader.Error(fmt::format("unknown type '{}' in '{}'", typeName, callText));
        return std::nullopt;
    }
    ResolvedCall resolved;
    resolved.receiver = FindReceiver(static_cast<SceneObject&>(*targetObject), *type);
    if (!resolved.receiver) {
        reader.Error(fmt::format("'{}' has no {}", targetText, type->name));
        return std::nullopt;
    }
    resolved.method = type->FindMethod(methodName);
    if (!resolved.method) {
        reader.Error(fmt::format("{} has no designer-callable method '{}'", type->name, methodName));
        return std::nullopt;
    }

    auto arg = entry.find("arg");
    // An explicit null counts as no argument, as in CheckBoundCall.
    const bool hasArg = arg != entry.end() && !arg->is_null();
    if (resolved.method->arg == ArgKind::None) {
        if (hasArg) {
            reader.Error(fmt::format("{} takes no argument", callText));
            return std::nullopt;
        }
    } else if (hasArg) {
        // A written argument wins over the event's own: with "arg": 1, an Int method gets 1
        // whatever value the event carries.
        if (!ReadCallArg(*arg, *resolved.method, resolved.arg, reader)) return std::nullopt;
    } else if (eventArg == resolved.method->arg) {
        // The kinds must be equal, with no conversion: an Int method on a Float event with no
        // "arg" ends in the error below.
        resolved.passEventArg = true;
    } else {
        reader.Error(fmt::format("{} needs {} (\"arg\")", callText, ArgKindName(resolved.method->arg)));
        return std::nullopt;
    }
    resolved.description = fmt::format("{} -> {}", targetText, callText);
    return resolved;
}

// Arguments of other kinds are left as they are. A reference the map does not know, such as one to
// an object outside the copied tree, keeps its target.
void RemapMethodArg(MethodArg& arg, const CloneMap& map) {
    if (Ref<Object>* ref = std::get_if<Ref<Object>>(&arg))
        if (Object* mapped = map.Find(ref->get())) *ref = Ref<Object>(mapped);
}

}  // namespace engine
