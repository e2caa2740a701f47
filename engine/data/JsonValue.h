#pragma once
// How one value looks in the game's JSON, in both directions: bools, numbers, strings, enums,
// vectors, rotations, colors, lists, fixed arrays and nested records. Saved records
// (JsonRecord.h) and designer fields in scene files go through the same JsonCodec<T>, so a value
// reads the same wherever it is written.
//
// Writing:  bool -> true/false; float -> shortest text that reads back the same (0.1f -> 0.1,
//           10.0f -> 10); enum -> its integer; Vector2/3/4 -> {"x","y"[,"z"[,"w"]]};
//           Quaternion -> {"x","y","z","w"}; Color -> {"r","g","b","a"}; vector/array -> array;
//           record -> object with its fields in declaration order.
// Reading:  the same shapes; a vector, rotation or color may also be an array of its components
//           ([0, 1.6, 0]) as designers write them; an object with a component missing keeps that
//           component's default; an int accepts an integral number such as 3.0; a record ignores
//           unknown keys and keeps the default of a missing field. Anything else is the wrong
//           shape: Read returns false and says where and why, never throws.
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Object keys keep insertion order, so records come out in declaration order.
using Json = nlohmann::ordered_json;

// Why a value could not be read: where in it ("items[2].pos") and what was wrong.
struct JsonReadError {
    std::string path;     // empty when the value itself is wrong
    std::string message;  // "expected an object, got a string"

    // Called on the way out of a record field or list element, innermost first.
    void InField(std::string_view name);
    void AtIndex(std::size_t index);
    // "items[2].pos: expected an object, got a string"
    std::string Describe() const;
};

// Records a wrong shape: "expected <what>, got <what the json is>". Always returns false.
bool JsonExpected(JsonReadError& error, std::string_view what, const Json& json);

// Shortest text that reads back as the same float: 10 -> "10", 0.5 -> "0.5", 0.1f -> "0.1".
std::string FormatFloat(float value);

// The conversion of one type; specialised below for every supported kind.
//   static Json Write(const T&);
//   static bool Read(const Json&, T& out, JsonReadError&);   // out may be partly set on false
template <typename T>
struct JsonCodec;

template <typename T>
concept JsonConvertible = requires(const T& value, const Json& json, T& out, JsonReadError& error) {
    { JsonCodec<T>::Write(value) } -> std::same_as<Json>;
    { JsonCodec<T>::Read(json, out, error) } -> std::same_as<bool>;
};

template <JsonConvertible T>
Json ToJsonValue(const T& value) {
    return JsonCodec<T>::Write(value);
}

template <JsonConvertible T>
bool FromJsonValue(const Json& json, T& out, JsonReadError& error) {
    return JsonCodec<T>::Read(json, out, error);
}

// ---- Scalars -------------------------------------------------------------------------------

template <>
struct JsonCodec<bool> {
    static Json Write(bool value) { return value; }
    static bool Read(const Json& json, bool& out, JsonReadError& error);
};

template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& value) { return value; }
    static bool Read(const Json& json, std::string& out, JsonReadError& error);
};

template <>
struct JsonCodec<float> {
    static Json Write(float value);
    static bool Read(const Json& json, float& out, JsonReadError& error);
};

template <>
struct JsonCodec<double> {
    static Json Write(double value) { return value; }
    static bool Read(const Json& json, double& out, JsonReadError& error);
};

// Integers of any width read through 64 bits and are range-checked against the target type.
bool ReadJsonInteger(const Json& json, std::int64_t min, std::int64_t max, std::int64_t& out, JsonReadError& error);
bool ReadJsonUnsigned(const Json& json, std::uint64_t max, std::uint64_t& out, JsonReadError& error);

template <std::integral T>
    requires(!std::same_as<T, bool>)
struct JsonCodec<T> {
    static Json Write(T value) { return value; }
    static bool Read(const Json& json, T& out, JsonReadError& error) {
        if constexpr (std::is_signed_v<T>) {
            std::int64_t value = 0;
            if (!ReadJsonInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), value, error))
                return false;
            out = static_cast<T>(value);
        } else {
            std::uint64_t value = 0;
            if (!ReadJsonUnsigned(json, std::numeric_limits<T>::max(), value, error)) return false;
            out = static_cast<T>(value);
        }
        return true;
    }
};

// Enums are stored as their integer; names are a matter for whoever knows them (reflection).
template <typename T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static Json Write(T value) { return JsonCodec<Underlying>::Write(static_cast<Underlying>(value)); }
    static bool Read(const Json& json, T& out, JsonReadError& error) {
        Underlying value{};
        if (!JsonCodec<Underlying>::Read(json, value, error)) return false;
        out = static_cast<T>(value);
        return true;
    }
};

// ---- Math types ----------------------------------------------------------------------------

template <>
struct JsonCodec<Vector2> {
    static Json Write(const Vector2& value);
    static bool Read(const Json& json, Vector2& out, JsonReadError& error);
};

template <>
struct JsonCodec<Vector3> {
    static Json Write(const Vector3& value);
    static bool Read(const Json& json, Vector3& out, JsonReadError& error);
};

template <>
struct JsonCodec<Vector4> {
    static Json Write(const Vector4& value);
    static bool Read(const Json& json, Vector4& out, JsonReadError& error);
};

template <>
struct JsonCodec<Quaternion> {
    static Json Write(const Quaternion& value);
    static bool Read(const Json& json, Quaternion& out, JsonReadError& error);
};

template <>
struct JsonCodec<Color> {
    static Json Write(const Color& value);
    static bool Read(const Json& json, Color& out, JsonReadError& error);
};

// ---- Lists ---------------------------------------------------------------------------------

template <JsonConvertible T>
struct JsonCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& values) {
        Json json = Json::array();
        for (const T& value : values) json.push_back(JsonCodec<T>::Write(value));
        return json;
    }
    static bool Read(const Json& json, std::vector<T>& out, JsonReadError& error) {
        if (!json.is_array()) return JsonExpected(error, "an array", json);
        out.clear();
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            // Each element starts from its type's defaults, like a record read from scratch.
            T value{};
            if (!JsonCodec<T>::Read(json[i], value, error)) {
                error.AtIndex(i);
                return false;
            }
            out.push_back(std::move(value));
        }
        return true;
    }
};

// A fixed array must have exactly its length: a silent pad or cut would hide a designer's slip.
template <JsonConvertible T, std::size_t N>
struct JsonCodec<std::array<T, N>> {
    static Json Write(const std::array<T, N>& values) {
        Json json = Json::array();
        for (const T& value : values) json.push_back(JsonCodec<T>::Write(value));
        return json;
    }
    static bool Read(const Json& json, std::array<T, N>& out, JsonReadError& error) {
        if (!json.is_array() || json.size() != N)
            return JsonExpected(error, "an array of " + std::to_string(N), json);
        for (std::size_t i = 0; i < N; ++i) {
            if (!JsonCodec<T>::Read(json[i], out[i], error)) {
                error.AtIndex(i);
                return false;
            }
        }
        return true;
    }
};

// ---- Records -------------------------------------------------------------------------------
// A record is a plain struct described once with CURBSIDE_RECORD (JsonRecord.h), which defines
// CurbsideRecordFields(const T*) next to the struct, found by argument-dependent lookup.

template <typename Record, typename Member>
struct RecordField {
    const char* name;
    Member Record::*member;
};

template <typename Record, typename Member>
constexpr RecordField<Record, Member> MakeRecordField(const char* name, Member Record::*member) {
    return {name, member};
}

template <typename T>
concept DescribedRecord = requires(const T* record) { CurbsideRecordFields(record); };

template <DescribedRecord T>
struct JsonCodec<T> {
    static Json Write(const T& record) {
        Json json = Json::object();
        std::apply([&](const auto&... field) { ((json[field.name] = ToJsonValue(record.*field.member)), ...); },
                   CurbsideRecordFields(static_cast<const T*>(nullptr)));
        return json;
    }
    static bool Read(const Json& json, T& record, JsonReadError& error) {
        if (!json.is_object()) return JsonExpected(error, "an object", json);
        return std::apply([&](const auto&... field) { return (ReadField(json, field.name, record.*field.member, error) && ...); },
                          CurbsideRecordFields(static_cast<const T*>(nullptr)));
    }

private:
    template <typename Member>
    static bool ReadField(const Json& json, const char* name, Member& member, JsonReadError& error) {
        auto it = json.find(name);
        if (it == json.end()) return true;  // a missing field keeps its default
        if (FromJsonValue(*it, member, error)) return true;
        error.InField(name);
        return false;
    }
};

}  // namespace engine
