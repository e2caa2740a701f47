/*
 * Keeps configuration values in one map of tagged variants, filled from JSON and read back by
 * type. Merge sorts each JSON value into a bool, a 32-bit int or a string and overwrites that key
 * alone, so keys absent from the object survive. The typed getters share Find, which passes over
 * an absent key in silence but warns about one of another kind; either way the caller's default is
 * returned. ToJson writes the map out as an object that Merge can take back.
 */
#include "sdk/remoteconfig/RuntimeConfig.h"

#include "engine/core/Log.h"

#include <cmath>
#include <limits>
#include <optional>

namespace sdk {
namespace {

// The names stand in the order of the variant's alternatives, because index() picks among them; a
// change to one order needs the same change to the other.
std::string_view KindName(const std::variant<bool, std::int32_t, std::string>& value) {
    static constexpr std::string_view names[] = {"a bool", "an int", "a string"};
    return names[value.index()];
}

// Integers that fit 32 bits; like the rest of the game's JSON, 3.0 counts as the integer 3.
std::optional<std::int32_t> AsInt32(const engine::Json& json) {
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    if (!json.is_number()) return std::nullopt;
    // Unsigned values are compared as integers: 2147483648 is one above kMax and is refused before
    // the cast could wrap.
    if (json.is_number_unsigned()) {
        const std::uint64_t value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(kMax)) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    const double value = json.get<double>();
    // 3.5 fails the trunc test and 3e9 the range test, so only whole 32-bit values reach the cast.
    if (value < kMin || value > kMax || std::trunc(value) != value) return std::nullopt;
    return static_cast<std::int32_t>(json.is_number_integer() ? json.get<std::int64_t>() : value);
}

}  // namespace

// The pointer aims into the map, so the getters copy from it at once; `wanted` serves the
// warning's text alone.
template <typename T>
const T* RuntimeConfig::Find(std::string_view key, std::string_view wanted) const {
    auto it = values.find(key);
    if (it == values.end()) return nullptr;
    if (const T* value = std::get_if<T>(&it->second)) return value;
    // A designer who typed "5" for a number wants to hear why the game ignores it.
    engine::Log::Warning("Remote config key '{}' holds {}, not {}; using the default", key, KindName(it->second),
                         wanted);
    return nullptr;
}

bool RuntimeConfig::GetBool(std::string_view key, bool defaultValue) const {
    const bool* value = Find<bool>(key, "a bool");
    return value ? *value : defaultValue;
}

std::int32_t RuntimeConfig::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const std::int32_t* value = Find<std::int32_t>(key, "an int");
    return value ? *value : defaultValue;
}

std::string RuntimeConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key, "a string");
    return value ? *value : std::string(defaultValue);
}

void RuntimeConfig::Merge(const engine::Json& object) {
    for (const auto& [key, json] : object.items()) {
        if (json.is_boolean()) {
            values[key] = json.get<bool>();
        } else if (std::optional<std::int32_t> number = AsInt32(json)) {
            values[key] = *number;
        } else if (json.is_string()) {
            values[key] = json.get<std::string>();
        } else {
            engine::Log::Warning("Remote config key '{}' has a value of the wrong type ({}); keeping its previous value",
                                 key, json.type_name());
        }
    }
}

engine::Json RuntimeConfig::ToJson() const {
    // Starting from an object makes an empty map come out as {} and not null.
    engine::Json object = engine::Json::object();
    for (const auto& entry : values) std::visit([&](const auto& held) { object[entry.first] = held; }, entry.second);
    return object;
}

}  // namespace sdk
