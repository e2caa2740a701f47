#pragma once
// The configuration the game reads: key -> bool, 32-bit int or string, as the last applied fetch
// left it. A typed read gives the caller's default when the key is absent or holds another kind.
#include "engine/data/JsonValue.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace sdk {

class RuntimeConfig {
public:
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const { return values.find(key) != values.end(); }
    bool IsEmpty() const { return values.empty(); }

    // Takes every key of a JSON object whose value is a bool, an integer that fits 32 bits or a
    // string. Any other value logs a warning and that key keeps what it held before.
    void Merge(const engine::Json& object);
    engine::Json ToJson() const;

private:
    using Value = std::variant<bool, std::int32_t, std::string>;
    template <typename T>
    const T* Find(std::string_view key, std::string_view wanted) const;

    std::map<std::string, Value, std::less<>> values;
};

}  // namespace sdk
