/*
 * Converts scalars and small math types to and from JSON, and words the errors for values that do
 * not fit. Each reader checks the kind of JSON value first, then any range, and assigns its output
 * only when everything passed; otherwise it fills the error message and returns false. The math
 * types share two component helpers, which go through the float codec and so follow its rounding
 * and range rules. Message and path are built separately: the failing reader sets the message, and
 * the enclosing readers prepend their field name or index.
 */
#include "engine/data/JsonValue.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <span>

namespace engine {
namespace {

// Below 2^53 every integral double is exact, so it can be stored as a JSON integer.
constexpr double kExactIntegerLimit = 0x1p53;
// Doubles below this round to a finite float; at and above it they round to infinity.
constexpr double kFloatLimit = 0x1.ffffffp+127;

// Numbers are quoted by value, so a message can read "expected a bool, got 3". The default case
// covers the library's binary and discarded kinds.
std::string Got(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a bool";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return json.dump();
        default: return "no value";
    }
}

// Sets only the message and leaves the path to the enclosing readers. The constant false lets a
// reader return this call directly.
bool OutOfRange(JsonReadError& error, const Json& json, std::string_view range) {
    error.message = fmt::format("{} is out of range ({})", json.dump(), range);
    return false;
}

// Any JSON number as a double; false for everything else.
bool NumberAsDouble(const Json& json, double& out) {
    if (!json.is_number()) return false;
    // Integers beyond 2^53 may be rounded by this conversion, which is why the integer readers
    // below do not use this helper.
    out = json.get<double>();
    return true;
}

// The components of a vector, rotation or color: an object with the named members (a missing
// member keeps its value) or an array of exactly that many numbers.
bool ReadComponents(const Json& json, std::initializer_list<const char*> names, std::span<float> values,
                    std::string_view what, JsonReadError& error) {
    if (json.is_array()) {
        // The size is checked against names but the loop runs over values, so callers must pass
        // both with the same length.
        if (json.size() != names.size()) return JsonExpected(error, what, json);
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!JsonCodec<float>::Read(json[i], values[i], error)) {
                error.AtIndex(i);
                return false;
            }
        }
        return true;
    }
    if (!json.is_object()) return JsonExpected(error, what, json);
    std::size_t i = 0;
    for (const char* name : names) {
        // Only an absent member keeps its value. One that is present but null is still read, and
        // fails with "expected a number, got null".
        if (auto it = json.find(name); it != json.end() && !JsonCodec<float>::Read(*it, values[i], error)) {
            error.InField(name);
            return false;
        }
        // Advances for absent members too, keeping names and slots aligned: {"x": 1, "z": 3} fills
        // slots 0 and 2 and leaves slot 1 alone.
        ++i;
    }
    return true;
}

Json WriteComponents(std::initializer_list<const char*> names, std::initializer_list<float> values) {
    Json json = Json::object();
    auto value = values.begin();
    // Both lists are walked together without a length check, so values needs at least as many
    // entries as names.
    for (const char* name : names) json[name] = JsonCodec<float>::Write(*value++);
    return json;
}

}  // namespace

void JsonReadError::InField(std::string_view name) {
    // A name is followed by a dot unless an index comes next: "pos" around "x" gives "pos.x",
    // while "items" around "[2].pos" gives "items[2].pos".
    if (path.empty() || path.front() == '[') path = std::string(name) + path;
    else path = fmt::format("{}.{}", name, path);
}

void JsonReadError::AtIndex(std::size_t index) {
    // Nested indexes join without a dot: element 0 around "[1]" gives "[0][1]", while element 2
    // around "pos" gives "[2].pos".
    if (path.empty() || path.front() == '[') path = fmt::format("[{}]{}", index, path);
    else path = fmt::format("[{}].{}", index, path);
}

std::string JsonReadError::Describe() const { return path.empty() ? message : fmt::format("{}: {}", path, message); }

bool JsonExpected(JsonReadError& error, std::string_view what, const Json& json) {
    error.message = fmt::format("expected {}, got {}", what, Got(json));
    return false;
}

std::string FormatFloat(float value) {
    // fmt writes the shortest digits that read back as this very float (not as the wider double).
    return fmt::format("{}", value);
}

bool JsonCodec<bool>::Read(const Json& json, bool& out, JsonReadError& error) {
    if (!json.is_boolean()) return JsonExpected(error, "a bool", json);
    out = json.get<bool>();
    return true;
}

bool JsonCodec<std::string>::Read(const Json& json, std::string& out, JsonReadError& error) {
    if (!json.is_string()) return JsonExpected(error, "a string", json);
    // get_ref refers to the string held inside the JSON value, so the assignment makes the only
    // copy.
    out = json.get_ref<const std::string&>();
    return true;
}

Json JsonCodec<float>::Write(float value) {
    // JSON has no NaN or infinity; null is what the library would write for them anyway.
    if (!std::isfinite(value)) return nullptr;
    // The JSON library keeps numbers as doubles and would print 0.1f as 0.10000000149011612.
    // The double nearest the float's own shortest text prints as that text instead, and an
    // integral value goes in as an integer so it prints as 10, not 10.0.
    std::string text = FormatFloat(value);
    double shortest = 0;
    // The result code needs no check because the text is fmt's own output for a finite float.
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    // 10.0f becomes the integer 10, 0.5f stays a double, and so does 1e20f, which is integral but
    // over the limit. The limit also keeps the cast below within int64_t.
    if (std::trunc(shortest) == shortest && std::abs(shortest) < kExactIntegerLimit)
        return static_cast<std::int64_t>(shortest);
    return shortest;
}

bool JsonCodec<float>::Read(const Json& json, float& out, JsonReadError& error) {
    double value = 0;
    if (!NumberAsDouble(json, value)) return JsonExpected(error, "a number", json);
    // Written as a negated less-than so that NaN fails as well. A value such as 1e39 must stop
    // here, or the cast would turn it into infinity.
    if (!(std::abs(value) < kFloatLimit)) return OutOfRange(error, json, "a float");
    out = static_cast<float>(value);
    return true;
}

bool JsonCodec<double>::Read(const Json& json, double& out, JsonReadError& error) {
    double value = 0;
    if (!NumberAsDouble(json, value)) return JsonExpected(error, "a number", json);
    // JSON text cannot hold NaN or infinity, but a Json value built in code can.
    if (!std::isfinite(value)) return OutOfRange(error, json, "a double");
    out = value;
    return true;
}

bool ReadJsonInteger(const Json& json, std::int64_t min, std::int64_t max, std::int64_t& out, JsonReadError& error) {
    std::int64_t value = 0;
    // is_number_integer is also true for unsigned values, so this test has to come first. The
    // parser stores non-negative integers such as 7 as unsigned.
    if (json.is_number_unsigned()) {
        std::uint64_t number = json.get<std::uint64_t>();
        // Compared as unsigned before the cast, because 2^63 and above would not fit an int64_t.
        // This relies on max not being negative.
        if (number > static_cast<std::uint64_t>(max)) return OutOfRange(error, json, fmt::format("{} to {}", min, max));
        value = static_cast<std::int64_t>(number);
    } else if (json.is_number_integer()) {
        value = json.get<std::int64_t>();
    } else if (json.is_number_float()) {
        // Designers and other writers put 3.0 for 3; a fraction is a real mistake.
        double number = json.get<double>();
        if (std::trunc(number) != number) return JsonExpected(error, "an int", json);
        // Must come before the cast, which is undefined for values outside int64_t. Both bounds
        // are powers of two and so exact as doubles; 2^63 itself is excluded because the largest
        // int64_t is one less. Infinity passes the fraction test above and is caught here.
        if (!(number >= -0x1p63 && number < 0x1p63)) return OutOfRange(error, json, fmt::format("{} to {}", min, max));
        value = static_cast<std::int64_t>(number);
    } else {
        return JsonExpected(error, "an int", json);
    }
    // Applies the target type's own limits to every branch: -200 for an 8-bit signed type gives
    // "-200 is out of range (-128 to 127)".
    if (value < min || value > max) return OutOfRange(error, json, fmt::format("{} to {}", min, max));
    out = value;
    return true;
}

bool ReadJsonUnsigned(const Json& json, std::uint64_t max, std::uint64_t& out, JsonReadError& error) {
    std::uint64_t value = 0;
    if (json.is_number_unsigned()) {
        value = json.get<std::uint64_t>();
    } else if (json.is_number_integer()) {
        return OutOfRange(error, json, fmt::format("0 to {}", max));  // a negative integer
    } else if (json.is_number_float()) {
        double number = json.get<double>();
        if (std::trunc(number) != number) return JsonExpected(error, "an int", json);
        // A negative whole number such as -1.0 is reported as out of range, not as a wrong type.
        // The upper bound 2^64 is excluded for the same reason as 2^63 in the signed reader.
        if (!(number >= 0 && number < 0x1p64)) return OutOfRange(error, json, fmt::format("0 to {}", max));
        value = static_cast<std::uint64_t>(number);
    } else {
        return JsonExpected(error, "an int", json);
    }
    if (value > max) return OutOfRange(error, json, fmt::format("0 to {}", max));
    out = value;
    return true;
}

Json JsonCodec<Vector2>::Write(const Vector2& v) { return WriteComponents({"x", "y"}, {v.x, v.y}); }
bool JsonCodec<Vector2>::Read(const Json& json, Vector2& out, JsonReadError& error) {
    // Starts from the current values so that {"y": 5} read over (1, 2) gives (1, 5). Working on a
    // copy leaves out untouched if a later component fails.
    float c[] = {out.x, out.y};
    if (!ReadComponents(json, {"x", "y"}, c, "a vector {x, y}", error)) return false;
    out = Vector2(c[0], c[1]);
    return true;
}

Json JsonCodec<Vector3>::Write(const Vector3& v) { return WriteComponents({"x", "y", "z"}, {v.x, v.y, v.z}); }
bool JsonCodec<Vector3>::Read(const Json& json, Vector3& out, JsonReadError& error) {
    float c[] = {out.x, out.y, out.z};
    if (!ReadComponents(json, {"x", "y", "z"}, c, "a vector {x, y, z}", error)) return false;
    out = Vector3(c[0], c[1], c[2]);
    return true;
}

Json JsonCodec<Vector4>::Write(const Vector4& v) {
    return WriteComponents({"x", "y", "z", "w"}, {v.x, v.y, v.z, v.w});
}
bool JsonCodec<Vector4>::Read(const Json& json, Vector4& out, JsonReadError& error) {
    float c[] = {out.x, out.y, out.z, out.w};
    if (!ReadComponents(json, {"x", "y", "z", "w"}, c, "a vector {x, y, z, w}", error)) return false;
    out = Vector4(c[0], c[1], c[2], c[3]);
    return true;
}

Json JsonCodec<Quaternion>::Write(const Quaternion& q) {
    return WriteComponents({"x", "y", "z", "w"}, {q.x, q.y, q.z, q.w});
}
bool JsonCodec<Quaternion>::Read(const Json& json, Quaternion& out, JsonReadError& error) {
    float c[] = {out.x, out.y, out.z, out.w};
    // The array form takes w last, so [0, 0, 0, 1] sets w to 1.
    if (!ReadComponents(json, {"x", "y", "z", "w"}, c, "a rotation {x, y, z, w}", error)) return false;
    out = MakeQuaternion(c[0], c[1], c[2], c[3]);
    return true;
}

Json JsonCodec<Color>::Write(const Color& color) {
    return WriteComponents({"r", "g", "b", "a"}, {color.r, color.g, color.b, color.a});
}
bool JsonCodec<Color>::Read(const Json& json, Color& out, JsonReadError& error) {
    float c[] = {out.r, out.g, out.b, out.a};
    // An array needs all four channels, while an object without "a" keeps the alpha already in
    // out. Channels are not clamped here.
    if (!ReadComponents(json, {"r", "g", "b", "a"}, c, "a color {r, g, b, a}", error)) return false;
    out = Color{c[0], c[1], c[2], c[3]};
    return true;
}

}  // namespace engine
