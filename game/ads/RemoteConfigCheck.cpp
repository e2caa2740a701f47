/*
 * Compares a configuration text with the table from RemoteKeys and returns readable problems. Text
 * that does not parse, or is not an object, ends the check with a single problem. Otherwise one
 * pass over the document finds unknown keys and wrong types, and a second over the table finds
 * missing keys, so the report lists them in that order.
 */
#include "game/ads/RemoteConfigCheck.h"

#include "engine/data/JsonValue.h"
#include "game/ads/RemoteSwitches.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {
namespace {

// As the client reads them: an int is a whole number that fits 32 bits (3.0 counts).
bool HasKind(const engine::Json& value, RemoteKind kind) {
    switch (kind) {
        case RemoteKind::Bool: return value.is_boolean();
        case RemoteKind::String: return value.is_string();
        case RemoteKind::Int: {
            if (!value.is_number()) return false;
            const double number = value.get<double>();
            // 3.0 passes, 3.5 fails the whole-number test, and 3000000000 fails the upper limit of
            // 2147483647. A double holds every 32-bit integer exactly, so the limits themselves
            // compare correctly.
            return std::trunc(number) == number && number >= std::numeric_limits<std::int32_t>::min() &&
                   number <= std::numeric_limits<std::int32_t>::max();
        }
    }
    return false;
}

// A value as the document wrote it, cut short: a report line stays one line.
std::string Shown(const engine::Json& value) {
    constexpr std::size_t kMax = 40;
    std::string text = value.dump();
    // Text of 40 characters stays whole; 41 become the first 40 and three dots.
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

}  // namespace

std::vector<std::string> CheckRemoteConfig(std::string_view text) {
    engine::Json document;
    try {
        document = engine::Json::parse(text);
    } catch (const engine::Json::exception&) {
        return {"the document is not JSON"};
    }
    if (!document.is_object()) return {"the document is not a JSON object"};

    const std::vector<RemoteKey> keys = RemoteKeys();
    std::vector<std::string> problems;
    for (const auto& [key, value] : document.items()) {
        // The init-capture gives the lambda a plain reference, since C++17 does not let a
        // structured binding be captured directly.
        auto known = std::find_if(keys.begin(), keys.end(), [&name = key](const RemoteKey& entry) { return entry.key == name; });
        // A key yields at most one problem here: an unknown one has no expected type to check.
        if (known == keys.end()) problems.push_back(fmt::format("unknown key \"{}\"", key));
        else if (!HasKind(value, known->kind))
            problems.push_back(fmt::format("key \"{}\" should be {} {}, not {}", key,
                                           known->kind == RemoteKind::Int ? "an" : "a", RemoteKindName(known->kind),
                                           Shown(value)));
    }
    // Looks at presence only, so a key with a wrong type is not reported a second time as missing.
    for (const RemoteKey& entry : keys)
        if (!document.contains(std::string(entry.key))) problems.push_back(fmt::format("missing key \"{}\" ({})", entry.key,
                                                                           RemoteKindName(entry.kind)));
    return problems;
}

}  // namespace game
