#pragma once
// The runtime records reflection builds: per type its name, designer fields and designer-callable
// methods; per enum its names. Reflection.h fills them (Reflect<T>, ReflectEnum<E>); the scene
// loader, Instantiate and the validator read them.
#include "engine/core/Ref.h"
#include "engine/data/JsonValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class CloneMap;
class DataAsset;
class FieldReader;
class Object;
struct ComponentType;

// The kinds of designer field a scene file can set.
enum class FieldKind {
    Bool, Int, Float, String, Enum, Vec2, Vec3, Rotation, Color,
    List, Record, Reference, Event,
};

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Bool;
    // Sets the field from scene data. Errors go to the reader (false); references and bound
    // calls resolve later, through the reader's deferred steps.
    std::function<bool(Object& owner, const Json& value, FieldReader& reader)> read;
    // Copies the field onto a copy of its owner; references into the copied tree follow the map.
    std::function<void(const Object& from, Object& to, const CloneMap& map)> copy;
};

// The argument a designer-callable method takes: none, or one of these.
enum class ArgKind { None, Bool, Int, Float, String, Reference };
std::string_view ArgKindName(ArgKind kind);
// The argument of a call, held as its kind; references are held weakly.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

struct RefTarget;

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    const RefTarget* argTarget = nullptr;  // what a Reference argument may point at
    std::function<void(Object& receiver, const MethodArg& arg)> invoke;
};

struct TypeInfo {
    std::string name;
    std::type_index id = typeid(void);
    const TypeInfo* base = nullptr;  // fields and methods of the base are this type's too
    std::vector<FieldInfo> fields;
    std::vector<std::shared_ptr<const MethodInfo>> methods;
    ComponentType* component = nullptr;                      // set for component types
    std::function<std::unique_ptr<DataAsset>()> createAsset;  // set for data asset types

    // This type's own, then its bases'.
    const FieldInfo* FindField(std::string_view fieldName) const;
    std::shared_ptr<const MethodInfo> FindMethod(std::string_view methodName) const;
    bool IsOrDerivesFrom(const TypeInfo& other) const;
    // Every field along the base chain, bases first.
    void CopyFields(const Object& from, Object& to, const CloneMap& map) const;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, std::int64_t>> values;

    const std::int64_t* Find(std::string_view valueName) const;
    bool Has(std::int64_t value) const;
};

// The registry (types live as long as the process; re-registering a type replaces its fields).
class Reflection {
public:
    static TypeInfo* Find(std::string_view name);
    static TypeInfo* Find(std::type_index id);
    template <typename T>
    static TypeInfo* Of() { return Find(std::type_index(typeid(T))); }
    // The registered name of a C++ type, or `fallback`.
    static std::string NameOf(std::type_index id, std::string_view fallback);
    static const EnumInfo* FindEnum(std::type_index id);

    // Used by Reflect / ReflectEnum: the record for a type, emptied, under its (new) name.
    static TypeInfo& Declare(std::string name, std::type_index id);
    static void DeclareEnum(std::type_index id, EnumInfo info);
};

}  // namespace engine
