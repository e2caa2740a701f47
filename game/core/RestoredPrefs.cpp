/*
 * Reads an int or a float from the current preference store and fits it to the caller's range.
 * Both readers test in the same order: absent key, wrong kind, then range. The fallback is
 * returned as given, without clamping, so it must itself lie within min..max.
 */
#include "game/core/RestoredPrefs.h"

#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace game {
namespace {

const char* KindName(engine::PrefKind kind) {
    switch (kind) {
    case engine::PrefKind::Int: return "an int";
    case engine::PrefKind::Float: return "a float";
    case engine::PrefKind::String: return "a string";
    }
    return "a value";
}

// True when the key is absent or of the wanted kind; otherwise repairs it to the fallback.
template <typename T>
bool HoldsKindOrRepair(engine::PrefStore& store, std::string_view key, engine::PrefKind wanted, T fallback,
                       void (engine::PrefStore::*write)(std::string_view, T)) {
    // Both readers have already tested HasKey, so the empty kind only covers a key that is absent
    // here too.
    const std::optional<engine::PrefKind> kind = store.Kind(key);
    if (!kind || *kind == wanted) return true;
    engine::Log::Warning("\"{}\" holds {}, not {}; using {}", key, KindName(*kind), KindName(wanted), fallback);
    (store.*write)(key, fallback);
    return false;
}

}  // namespace

int RestoreInt(std::string_view key, int fallback, int min, int max) {
    engine::PrefStore& store = engine::PrefStore::Current();
    if (!store.HasKey(key)) return fallback;
    if (!HoldsKindOrRepair(store, key, engine::PrefKind::Int, fallback, &engine::PrefStore::SetInt)) return fallback;
    const int value = store.GetInt(key, fallback);
    // With a range of 0..10, a stored 15 becomes 10 and is written back, while a stored 7 equals
    // its repair and nothing is written. clamp needs min <= max.
    const int repaired = std::clamp(value, min, max);
    if (repaired != value) {
        engine::Log::Warning("\"{}\" holds {}, outside {}..{}; using {}", key, value, min, max, repaired);
        store.SetInt(key, repaired);
    }
    return repaired;
}

float RestoreFloat(std::string_view key, float fallback, float min, float max) {
    engine::PrefStore& store = engine::PrefStore::Current();
    if (!store.HasKey(key)) return fallback;
    if (!HoldsKindOrRepair(store, key, engine::PrefKind::Float, fallback, &engine::PrefStore::SetFloat))
        return fallback;
    const float value = store.GetFloat(key, fallback);
    // NaN is tested first because comparisons with it are false, so clamp would hand it back
    // unchanged.
    const float repaired = std::isnan(value) ? fallback : std::clamp(value, min, max);
    // NaN differs from every number, so this also holds when the fallback has replaced one.
    if (repaired != value) {
        engine::Log::Warning("\"{}\" holds {}, outside {}..{}; using {}", key, value, min, max, repaired);
        store.SetFloat(key, repaired);
    }
    return repaired;
}

}  // namespace game
