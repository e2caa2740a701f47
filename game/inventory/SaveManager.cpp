/*
 * Turns the bag inventory into indented JSON text in the preference store and back. Loading has
 * three outcomes: no key gives an empty record, readable text gives the saved one, and unreadable
 * text is logged, set aside and answered with an empty record. The text is set aside during the
 * load because the next save writes over the same key.
 */
#include "game/inventory/SaveManager.h"

#include "engine/app/WallClock.h"
#include "engine/core/Log.h"
#include "engine/data/DataDir.h"
#include "engine/data/PrefStore.h"
#include "engine/data/Reflection.h"

#include <fmt/format.h>

#include <filesystem>
#include <optional>
#include <string>

namespace game {
namespace {

std::optional<InventorySaveWrapper> ReadWrapper(std::string_view text) {
    std::optional<engine::Json> json = engine::ParseJson(text, SaveManager::SAVE_KEY);
    if (!json) return std::nullopt;
    InventorySaveWrapper wrapper;
    engine::JsonReadError error;
    // The record could be half filled when reading fails, so it is returned only on success and
    // dropped otherwise.
    if (engine::FromJsonValue(*json, wrapper, error)) return wrapper;
    engine::LogJsonReadError(SaveManager::SAVE_KEY, error.Describe());
    return std::nullopt;
}

std::string UnreadableFileName() {
    const engine::LocalDateTime now = engine::WallClock::Now();
    // Zero padding gives the parts a fixed width, so the names sort by time: month 3 is written
    // 03.
    return fmt::format("inventory-unreadable-{:04}{:02}{:02}-{:02}{:02}{:02}.json", now.year, now.month, now.day,
                       now.hour, now.minute, now.second);
}

}  // namespace

void SaveManager::SaveInventory(const InventorySaveWrapper& wrapper) {
    const std::string json = engine::ToJson(wrapper, engine::JsonStyle::Indented);
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetString(SAVE_KEY, json);
    store.Save();
    engine::Log::Info("[SaveManager] Saved: {}", json);
}

InventorySaveWrapper SaveManager::LoadInventory() {
    engine::PrefStore& store = engine::PrefStore::Current();
    if (!store.HasKey(SAVE_KEY)) return {};
    const std::string text = store.GetString(SAVE_KEY);
    if (std::optional<InventorySaveWrapper> wrapper = ReadWrapper(text)) {
        engine::Log::Info("[SaveManager] Loaded: {}", text);
        return *wrapper;
    }
    engine::Log::Error("[SaveManager] Saved inventory could not be read; starting with fresh bags");
    if (!text.empty()) KeepUnreadable(text);  // a key of another kind has no text to keep
    return {};
}

// Beside the store file, where a player (or support) can find it; a store that lives in memory
// has no folder, so the text goes into the log in full instead.
void SaveManager::KeepUnreadable(std::string_view text) {
    const std::filesystem::path storeFile = engine::PrefStore::Current().File();
    if (!storeFile.empty()) {
        const std::filesystem::path kept = storeFile.parent_path() / UnreadableFileName();
        // A failed write does not return here; it falls through to the log line below, as does a
        // store without a file.
        if (engine::WritePrivateFile(kept, text)) {
            engine::Log::Error("[SaveManager] The unreadable inventory is kept in {}", kept.string());
            return;
        }
    }
    engine::Log::Error("[SaveManager] The unreadable inventory was: {}", text);
}

void SaveManager::Reflect() { engine::Reflect<SaveManager>("SaveManager"); }

}  // namespace game
