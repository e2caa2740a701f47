/*
 * Turns whatever the current PrefStore holds under a key into a number of the wanted type. Restore
 * looks up the key's kind, StoredNumber reads the content as a double, and the clamped result is
 * compared with what was stored. A match returns silently; a difference is logged and written back
 * before the value is returned.
 */
#include "engine/data/RestoredPrefs.h"

#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {
namespace {

const char* KindName(PrefKind kind) {
    switch (kind) {
    case PrefKind::Int: return "an int";
    case PrefKind::Float: return "a float";
    case PrefKind::String: return "a string";
    }
    return "a value";
}

template <typename T>
constexpr PrefKind KindOf() {
    return std::is_same_v<T, int> ? PrefKind::Int : PrefKind::Float;
}

// The number a key holds, whatever its kind; text counts only when it is a number and nothing else.
std::optional<double> StoredNumber(const PrefStore& store, std::string_view key, PrefKind kind) {
    switch (kind) {
    case PrefKind::Int: return store.GetInt(key);
    case PrefKind::Float: return store.GetFloat(key);
    case PrefKind::String: break;
    }
    const std::string text = store.GetString(key);
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Leading spaces, trailing characters, empty text and numbers too large for a double all end
    // here, so "2 " gives no number while "2" does.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

template <typename T>
T Restore(std::string_view key, T fallback, T min, T max) {
    PrefStore& store = PrefStore::Current();
    const std::optional<PrefKind> kind = store.Kind(key);
    if (!kind) return fallback;
    const std::optional<double> number = StoredNumber(store, key, *kind);
    T repaired = fallback;
    if (number && !std::isnan(*number)) {
        // Clamping comes before the cast because casting an infinite or oversized double to int is
        // undefined. For an int in 0..10, "2.6" stays 2.6 and rounds to 3, and "1e30" becomes 10.
        const double clamped = std::clamp(*number, double(min), double(max));
        repaired = static_cast<T>(KindOf<T>() == PrefKind::Int ? std::round(clamped) : clamped);
    }
    const bool rightKind = *kind == KindOf<T>();
    // NaN equals nothing, so a stored NaN fails this test and goes on to be replaced.
    if (rightKind && double(repaired) == *number) return repaired;

    if (!rightKind)
        Log::Warning("\"{}\" holds {}, not {}; using {}", key, KindName(*kind), KindName(KindOf<T>()), repaired);
    else
        Log::Warning("\"{}\" holds {}, outside {}..{}; using {}", key, static_cast<T>(*number), min, max, repaired);
    if constexpr (KindOf<T>() == PrefKind::Int) store.SetInt(key, repaired);
    else store.SetFloat(key, repaired);
    return repaired;
}

}  // namespace

int RestoreInt(std::string_view key, int fallback, int min, int max) { return Restore(key, fallback, min, max); }

float RestoreFloat(std::string_view key, float fallback, float min, float max) {
    return Restore(key, fallback, min, max);
}

}  // namespace engine
