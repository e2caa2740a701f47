#pragma once
// Reflection: what scene data may set and call on a type. One readable block per type, under
// the names the scenes use, inside a registration function that start-up calls explicitly (a
// static registrar in a static library would be dropped by the linker):
//
//     void RegisterTrashTypes() {
//         Reflect<TrashSpawner>("TrashSpawner")
//             .Field("allTrashData", &TrashSpawner::allTrashData)   // std::vector<Ref<LevelTrashData>>
//             .Field("trashParent", &TrashSpawner::trashParent)     // Ref<Transform>
//             .Method("SpawnTrashForLevel", &TrashSpawner::SpawnTrashForLevel);
//         ReflectEnum<InteractionSystem::HoverState>("InteractionSystem.HoverState",
//             {{"None", HoverState::None}, {"Hovering", HoverState::Hovering}});
//     }
//
// Engine subsystems register from RegisterEngineTypes() (engine/app/EngineTypes.h); game code
// adds its own RegisterGameTypes(). Registering again replaces a type's fields, so calling a
// registration function twice (tests) is harmless.
//
// What Reflect<T> does, by what T is:
//   - a Component: the type gets its scene name, is added to ComponentTypes (scene files add it
//     by "type"), and its ComponentType::copyFields copies the designer fields for Instantiate;
//   - a DataAsset: Resources can create it for a file whose "type" names it;
//   - anything else derived from Object (SceneObject): methods only, for designer-bound calls.
// `.Base<B>()` makes B's fields and methods (B reflected first) part of T's.
//
// Field kinds (FieldCodec.h): bool, ints, float, std::string, enums (ReflectEnum gives them
// names; numbers work without), Vector2, Vector3, Quaternion (an Euler rotation in scene data),
// Color, std::vector / std::array of any kind, nested records (CURBSIDE_RECORD, JsonRecord.h),
// Ref<T> to a SceneObject, Transform, component, template root or data asset (Sprite and
// AudioClip are data assets), and EventSlot<...> (designer-bound calls).
//
// Designer-callable methods: zero or one argument of bool, int, float, std::string or an object
// reference (T*, T& or Ref<T>); a return value is ignored.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/DataAsset.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/MethodBinding.h"
#include "engine/data/TypeRegistry.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace engine {

template <typename T>
class Reflect {
    static_assert(std::is_base_of_v<Object, T>, "reflect components, data assets or scene objects");

public:
    explicit Reflect(std::string name) : info(Reflection::Declare(std::move(name), typeid(T))) {
        if constexpr (std::is_base_of_v<Component, T>) {
            ComponentType& type = ComponentTypeOf<T>();
            type.name = info.name;
            const TypeInfo* self = &info;
            type.copyFields = [self](const Component& from, Component& to, const CloneMap& map) {
                self->CopyFields(from, to, map);
            };
            // The Transform is every object's own, set by position / rotation / scale, never added.
            if constexpr (!std::is_same_v<T, Transform>) ComponentTypes::Register(type);
            info.component = &type;
        } else if constexpr (std::is_base_of_v<DataAsset, T> && std::is_default_constructible_v<T>) {
            info.createAsset = [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); };
        }
    }

    template <typename B>
    Reflect& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        info.base = Reflection::Of<B>();
        if (!info.base) Log::Error("Reflection: '{}' names a base that is not reflected yet", info.name);
        return *this;
    }

    template <typename M, typename C>
    Reflect& Field(std::string name, M C::*member) {
        return Field(std::move(name), member, [](T&, FieldReader&) { return true; });
    }
    // A field the owner derives others from as it is read (a text key gives the text shown);
    // `onRead(owner, reader)` may report an error through the reader and return false.
    template <typename M, typename C, typename OnRead>
    Reflect& Field(std::string name, M C::*member, OnRead onRead) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(FieldType<M>, "not a designer field kind (see engine/data/FieldCodec.h)");
        FieldInfo field;
        field.name = std::move(name);
        field.kind = FieldCodec<M>::kind;
        field.read = [member, onRead](Object& owner, const Json& json, FieldReader& reader) {
            if (!ReadField(json, static_cast<T&>(owner).*member, reader)) return false;
            return onRead(static_cast<T&>(owner), reader);
        };
        field.copy = [member](const Object& from, Object& to, const CloneMap& map) {
            FieldCodec<M>::Copy(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, map);
        };
        AddField(std::move(field));
        return *this;
    }

    template <typename R, typename C>
    Reflect& Method(std::string name, R (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        return AddMethod(MakeMethodInfo<T>(std::move(name), [method](T& self) { (void)(self.*method)(); }));
    }
    template <typename R, typename C>
    Reflect& Method(std::string name, R (C::*method)() const) {
        static_assert(std::is_base_of_v<C, T>);
        return AddMethod(MakeMethodInfo<T>(std::move(name), [method](T& self) { (void)(self.*method)(); }));
    }
    template <typename R, typename C, typename A>
    Reflect& Method(std::string name, R (C::*method)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        return AddMethod(MakeMethodInfo<T, A>(std::move(name), [method](T& self, A arg) {
            (void)(self.*method)(std::forward<A>(arg));
        }));
    }
    template <typename R, typename C, typename A>
    Reflect& Method(std::string name, R (C::*method)(A) const) {
        static_assert(std::is_base_of_v<C, T>);
        return AddMethod(MakeMethodInfo<T, A>(std::move(name), [method](T& self, A arg) {
            (void)(self.*method)(std::forward<A>(arg));
        }));
    }

private:
    void AddField(FieldInfo field);
    Reflect& AddMethod(std::shared_ptr<const MethodInfo> method);

    TypeInfo& info;
};

// Checks shared by every Reflect<T>: no duplicate names, no names the scene format reserves.
void AddReflectedField(TypeInfo& info, FieldInfo field);
void AddReflectedMethod(TypeInfo& info, std::shared_ptr<const MethodInfo> method);

template <typename T>
void Reflect<T>::AddField(FieldInfo field) {
    AddReflectedField(info, std::move(field));
}

template <typename T>
Reflect<T>& Reflect<T>::AddMethod(std::shared_ptr<const MethodInfo> method) {
    AddReflectedMethod(info, std::move(method));
    return *this;
}

// Names for an enum's values in scene data; "InteractionSystem.HoverState" names it in messages.
template <typename E>
void ReflectEnum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values) {
    static_assert(std::is_enum_v<E>);
    EnumInfo info;
    info.name = std::move(name);
    for (const auto& [valueName, value] : values) info.values.emplace_back(std::string(valueName), static_cast<std::int64_t>(value));
    Reflection::DeclareEnum(typeid(E), std::move(info));
}

}  // namespace engine
