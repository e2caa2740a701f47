#pragma once
// The preference store: every piece of lasting game state, as a flat map from case-sensitive keys
// to a 32-bit int, a 32-bit float or a string. Backed by SQLite at <data dir>/prefs.sqlite3.
//
// Reads come from an in-process copy of the whole store (it is small: a few hundred keys); every
// write goes to that copy and to SQLite at once, so a crash of the process loses nothing written.
// Save() makes the writes durable on disk as well. Errors are logged, never thrown; a store file
// that cannot be read is moved aside and a fresh store started.
//
// Not thread-safe: the game uses it from the main thread.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class PrefKind { Int, Float, String };

class PrefStore {
public:
    // Opens (or creates, 0600) the store file. Always returns a usable store: a corrupt file is
    // moved aside as "<file>.corrupt-<timestamp>"; if no file can be used at all, the store lives
    // in memory for this run. Each of those is one error line naming the file.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& file);
    // A store that lives only as long as the object: for tests and as the fallback of Current().
    static std::unique_ptr<PrefStore> InMemory();
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // The store the game reads and writes (a service locator). With none set, a fresh in-memory
    // store is made on first use. SetCurrent drops that fallback, so do not keep the reference
    // across a SetCurrent; a store that is destroyed while current unsets itself.
    static PrefStore& Current();
    static void SetCurrent(PrefStore* store);

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // The stored value, or `defaultValue` when the key is absent or holds another kind.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    std::optional<PrefKind> Kind(std::string_view key) const;
    // Every key, sorted by byte value.
    std::vector<std::string> Keys() const;

    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Makes every write so far durable on disk (survives power loss, not only a process crash).
    // False when the disk does not hold them all: a write or the save failed, or the store lives
    // in memory.
    bool Save();

    // The store file; empty for an in-memory store.
    const std::filesystem::path& File() const { return file; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    struct Database;

    PrefStore(std::filesystem::path file, std::unique_ptr<Database> database, std::map<std::string, Value, std::less<>> values);

    const Value* Find(std::string_view key) const;
    void Write(std::string_view key, Value value);

    std::filesystem::path file;
    std::unique_ptr<Database> database;  // null for an in-memory store
    std::map<std::string, Value, std::less<>> values;
    bool writeFailed = false;  // a write since Open did not reach the file
};

}  // namespace engine
