#pragma once
// How each kind of designer field reads from scene data and copies onto a copied tree.
// FieldCodec<M> exists for every supported member type M:
//   bool, integers, float, std::string, enums (by name or number), Vector2, Vector3, Color,
//   Quaternion (written as Euler degrees [x, y, z], or {x, y, z, w}), std::vector / std::array of
//   any of these, nested records (described with CURBSIDE_RECORD), Ref<T> to a SceneObject,
//   Transform, component or data asset (Sprite and AudioClip included), and EventSlot<Args...>.
// Read reports errors to the FieldReader and returns false; it never throws. Copy remaps
// references that point into the copied tree (through the CloneMap) and leaves others alone.
#include "engine/core/ComponentType.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldReader.h"
#include "engine/data/JsonValue.h"
#include "engine/data/MethodBinding.h"
#include "engine/data/TypeRegistry.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

template <typename M>
struct FieldCodec {
    static constexpr bool supported = false;
};

template <typename M>
concept FieldType = FieldCodec<M>::supported;

// "expected a list, got a string" at the reader's field. Always false.
bool ReadExpected(FieldReader& reader, std::string_view what, const Json& json);
// "expected a list of 3, got ..." for a fixed array.
bool ReadExpectedList(FieldReader& reader, std::size_t length, const Json& json);

// ---- Values, through the same JSON conversions as saved records ------------------------------

template <typename M, FieldKind Kind>
struct ValueCodec {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = Kind;
    static bool Read(const Json& json, M& out, FieldReader& reader) {
        JsonReadError error;
        return FromJsonValue(json, out, error) || reader.Error(error.Describe());
    }
    static void Copy(const M& from, M& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<bool> : ValueCodec<bool, FieldKind::Bool> {};
template <std::integral M>
    requires(!std::same_as<M, bool>)
struct FieldCodec<M> : ValueCodec<M, FieldKind::Int> {};
template <>
struct FieldCodec<float> : ValueCodec<float, FieldKind::Float> {};
template <>
struct FieldCodec<double> : ValueCodec<double, FieldKind::Float> {};
template <>
struct FieldCodec<std::string> : ValueCodec<std::string, FieldKind::String> {};
template <>
struct FieldCodec<Vector2> : ValueCodec<Vector2, FieldKind::Vec2> {};
template <>
struct FieldCodec<Vector3> : ValueCodec<Vector3, FieldKind::Vec3> {};
template <>
struct FieldCodec<Color> : ValueCodec<Color, FieldKind::Color> {};

// A rotation as designers write it: Euler degrees [26, 0, 0] or {x, y, z}; or a quaternion
// [x, y, z, w] / {x, y, z, w}.
bool ReadRotation(const Json& json, Quaternion& out, FieldReader& reader);

template <>
struct FieldCodec<Quaternion> : ValueCodec<Quaternion, FieldKind::Rotation> {
    static bool Read(const Json& json, Quaternion& out, FieldReader& reader) { return ReadRotation(json, out, reader); }
};

// ---- Enums: a registered name ("Hovering") or a number --------------------------------------

bool ReadEnumValue(const Json& json, std::type_index type, std::int64_t& out, FieldReader& reader);

template <typename M>
    requires std::is_enum_v<M>
struct FieldCodec<M> : ValueCodec<M, FieldKind::Enum> {
    static bool Read(const Json& json, M& out, FieldReader& reader) {
        std::int64_t value = 0;
        if (!ReadEnumValue(json, typeid(M), value, reader)) return false;
        out = static_cast<M>(value);
        return true;
    }
};

// ---- Lists ----------------------------------------------------------------------------------

template <FieldType E>
struct FieldCodec<std::vector<E>> {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::List;
    static bool Read(const Json& json, std::vector<E>& out, FieldReader& reader) {
        if (!json.is_array()) return ReadExpected(reader, "a list", json);
        out.clear();
        // Sized once, so elements stay where deferred references will write into them.
        out.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            FieldScope scope(reader, i);
            if constexpr (std::is_same_v<E, bool>) {
                bool value = false;
                if (!FieldCodec<bool>::Read(json[i], value, reader)) return false;
                out[i] = value;
            } else if (!FieldCodec<E>::Read(json[i], out[i], reader)) {
                return false;
            }
        }
        return true;
    }
    static void Copy(const std::vector<E>& from, std::vector<E>& to, const CloneMap& map) {
        if constexpr (std::is_same_v<E, bool>) {
            to = from;
        } else {
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<E>::Copy(from[i], to[i], map);
        }
    }
};

// A fixed array takes exactly its length: a silent pad or cut would hide a designer's slip.
template <FieldType E, std::size_t N>
struct FieldCodec<std::array<E, N>> {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::List;
    static bool Read(const Json& json, std::array<E, N>& out, FieldReader& reader) {
        if (!json.is_array() || json.size() != N) return ReadExpectedList(reader, N, json);
        for (std::size_t i = 0; i < N; ++i) {
            FieldScope scope(reader, i);
            if (!FieldCodec<E>::Read(json[i], out[i], reader)) return false;
        }
        return true;
    }
    static void Copy(const std::array<E, N>& from, std::array<E, N>& to, const CloneMap& map) {
        for (std::size_t i = 0; i < N; ++i) FieldCodec<E>::Copy(from[i], to[i], map);
    }
};

// ---- Nested records (CURBSIDE_RECORD): every key must be a field ----------------------------

template <DescribedRecord M>
struct FieldCodec<M> {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::Record;
    static bool Read(const Json& json, M& record, FieldReader& reader) {
        if (!json.is_object()) return ReadExpected(reader, "an object", json);
        const auto fields = CurbsideRecordFields(static_cast<const M*>(nullptr));
        for (auto it = json.begin(); it != json.end(); ++it) {
            const bool known = std::apply([&](const auto&... field) { return ((it.key() == field.name) || ...); }, fields);
            if (!known) {
                FieldScope scope(reader, it.key());
                return reader.Error("unknown field");
            }
        }
        return std::apply([&](const auto&... field) { return (ReadMember(json, field.name, record.*field.member, reader) && ...); },
                          fields);
    }
    static void Copy(const M& from, M& to, const CloneMap& map) {
        std::apply([&](const auto&... field) { (FieldCodec<std::remove_cvref_t<decltype(from.*field.member)>>::Copy(
                                                     from.*field.member, to.*field.member, map), ...); },
                   CurbsideRecordFields(static_cast<const M*>(nullptr)));
    }

private:
    template <typename Member>
    static bool ReadMember(const Json& json, const char* name, Member& member, FieldReader& reader) {
        static_assert(FieldType<Member>, "a record field must be a designer field kind");
        auto it = json.find(name);
        if (it == json.end()) return true;  // keeps its default
        FieldScope scope(reader, name);
        return FieldCodec<Member>::Read(*it, member, reader);
    }
};

// ---- References -----------------------------------------------------------------------------

// The text of a reference: a string, or null / "" for none. False (after an error) otherwise.
bool ReadReferenceText(const Json& json, std::string& text, FieldReader& reader);

template <typename T>
struct FieldCodec<Ref<T>> {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::Reference;
    static bool Read(const Json& json, Ref<T>& out, FieldReader& reader) {
        std::string text;
        if (!ReadReferenceText(json, text, reader)) return false;
        out.Reset();
        if (text.empty()) return true;
        const RefTarget& target = RefTargetOf<T>();
        reader.Defer([&out, &reader, &target, text = std::move(text)] {
            if (Object* found = reader.Resolve(text, target)) out = Ref<T>(dynamic_cast<T*>(found));
        });
        return true;
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
        Object* mapped = map.Find(from.get());
        to = mapped ? Ref<T>(dynamic_cast<T*>(mapped)) : from;
    }
};

// ---- Event slots: a list of designer-bound calls --------------------------------------------
//   [ { "target": "HUD", "call": "MainMenuUI.HomeBtn_OnClick", "arg": 1 } ]
// "target" is an object path (or "@template"), "call" is Component.Method (SceneObject.Method
// calls the object itself), "arg" the method's one argument. A method that takes an argument
// but is given none receives the event's own argument, when the event has one of that kind.

struct ResolvedCall {
    Object* receiver = nullptr;
    std::shared_ptr<const MethodInfo> method;
    MethodArg arg;
    bool passEventArg = false;
    std::string description;  // "HUD -> MainMenuUI.HomeBtn_OnClick"
};

// First pass: the shape of one call entry. Second pass: its target, method and argument.
bool CheckBoundCall(const Json& entry, FieldReader& reader);
std::optional<ResolvedCall> ResolveBoundCall(const Json& entry, ArgKind eventArg, FieldReader& reader);
// A copied tree: the argument follows the map when it points into the tree.
void RemapMethodArg(MethodArg& arg, const CloneMap& map);

template <typename... Args>
struct FieldCodec<EventSlot<Args...>> {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::Event;
    static bool Read(const Json& json, EventSlot<Args...>& slot, FieldReader& reader) {
        if (!json.is_array()) return ReadExpected(reader, "a list of calls", json);
        for (std::size_t i = 0; i < json.size(); ++i) {
            FieldScope scope(reader, i);
            if (!CheckBoundCall(json[i], reader)) return false;
        }
        slot.BoundCalls().clear();
        reader.Defer([&slot, &reader, calls = json] {
            for (std::size_t i = 0; i < calls.size(); ++i) {
                FieldScope scope(reader, i);
                std::optional<ResolvedCall> call = ResolveBoundCall(calls[i], EventArgKind<Args...>(), reader);
                if (!call) continue;
                slot.AddBoundCall({std::move(call->description), Ref<Object>(call->receiver),
                                   BoundInvoker<Args...>{std::move(call->method), std::move(call->arg), call->passEventArg}});
            }
        });
        return true;
    }
    // Bound calls come along, retargeted into the copy; runtime listeners stay with the original.
    static void Copy(const EventSlot<Args...>& from, EventSlot<Args...>& to, const CloneMap& map) {
        auto& calls = to.BoundCalls();
        calls = from.BoundCalls();
        for (auto& call : calls) {
            if (Object* mapped = map.Find(call.target.get())) call.target = Ref<Object>(mapped);
            if (auto* invoker = call.call.template target<BoundInvoker<Args...>>()) RemapMethodArg(invoker->arg, map);
        }
    }
};

// Reads a top-level field in place; on an error the field keeps its value from before and the
// references it had put off are dropped.
template <FieldType M>
bool ReadField(const Json& json, M& value, FieldReader& reader) {
    const std::size_t mark = reader.DeferMark();
    M saved = value;
    if (FieldCodec<M>::Read(json, value, reader)) return true;
    reader.DropDeferredSince(mark);
    value = std::move(saved);
    return false;
}

}  // namespace engine
