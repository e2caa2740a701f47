#pragma once
// Any plain record as compact JSON text under a preference key, flushed at once.
#include "engine/data/JsonRecord.h"
#include "engine/data/PrefStore.h"

#include <string_view>

namespace game {

class GameSaveManager {
public:
    template <typename T>
    static void Save(std::string_view key, const T& data) {
        engine::PrefStore& store = engine::PrefStore::Current();
        store.SetString(key, engine::ToJson(data, engine::JsonStyle::Compact));
        store.Save();
    }

    // The saved record, or `defaultValue` when the key is absent. A saved text that does not
    // read as a T logs an error and gives `defaultValue` too, so a damaged key never stops a level.
    template <typename T>
    static T Load(std::string_view key, const T& defaultValue) {
        engine::PrefStore& store = engine::PrefStore::Current();
        if (!store.HasKey(key)) return defaultValue;
        return engine::FromJson(store.GetString(key), defaultValue, key);
    }
};

}  // namespace game
