#pragma once
// The preference store: every piece of lasting game state, as a flat map from case-sensitive keys
// to a 32-bit int, a 32-bit float or a string. Backed by SQLite at <data dir>/prefs.sqlite3.
//
// Reads come from an in-process copy of the whole store (it is small: a few hundred keys); every
// write goes to that copy and to SQLite at once, so a crash of the process loses nothing written.
// Writes inside a PrefTransaction go to SQLite together when its outermost scope ends. Save()
// makes the writes durable on disk as well, within a moment, on a writer thread: the game thread
// never waits for the disk. Errors are logged, never thrown; a store file that
// SQLite reports as corrupt is moved aside and a fresh store started.
//
// Writes never stall a frame: when another process holds the store's write lock, a write waits a
// few milliseconds at most; changes that could not be written are kept, in order, and go with
// the next write or Save (or, at the latest, when the store closes).
//
// Not thread-safe: the game uses it from the main thread.
#include "engine/core/Service.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class PrefKind { Int, Float, String };

class PrefStoreWriter;

// The store the game reads and writes is the installed one (PrefStore::Scope); with none, a fresh
// in-memory store made on first use, dropped again when a store is installed, so do not keep that
// reference across an install.
class PrefStore : public Service<PrefStore> {
public:
    // Opens (or creates, 0600) the store file. Always returns a usable store: a file SQLite reports
    // as corrupt, or a database that holds something other than a store, is moved aside as
    // "<file>.corrupt-<timestamp>" and a fresh store started. A file that cannot be written (no
    // permission, read-only file or folder) is left untouched: the store holds what could be read
    // of it, in memory for this run, and ProgressNotSaved() is true. Each of those is one error
    // line naming the file. An empty file becomes a fresh store with a warning saying so; an int
    // beyond 32 bits is clamped into them, with a warning naming the key.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& file);
    // A store that lives only as long as the object: for tests and as the fallback of Current().
    static std::unique_ptr<PrefStore> InMemory();
    static std::unique_ptr<PrefStore> MakeFallback() { return InMemory(); }
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    void SetInt(std::string_view key, std::int32_t value);
    // A value that is not finite is refused with an error line; the key keeps what it held.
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

    // Makes every write so far durable on disk (survives power loss, not only a process crash):
    // commits them and has the writer thread sync them, without waiting for it. False when the
    // disk does not hold them all: a write or the last save failed, or the store lives in memory.
    bool Save();
    // Called on the writer thread each time it has made the writes of the Saves before durable;
    // lets a test see that a Save reached the disk. It must not call back into the store.
    void SetSavedHook(std::function<void()> hook);

    // The store file; empty for a store that lives in memory.
    const std::filesystem::path& File() const { return file; }

    // True when the store was meant to keep the game's progress in a file but cannot write it,
    // now or for the whole run: the game plays on, and the window tells the player.
    bool ProgressNotSaved() const { return progressNotSaved; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;  // no value: a delete
    struct Database;
    enum class WriteFailure { None, Busy, Other };

    PrefStore(std::filesystem::path file, std::unique_ptr<Database> database, Values values);
    // The store of an opened file, with the values its load repaired written back.
    static std::unique_ptr<PrefStore> Opened(std::filesystem::path file, std::unique_ptr<Database> database,
                                             Values values);
    // A store in memory standing in for a file it cannot write.
    static std::unique_ptr<PrefStore> Unsaved(Values values);

    const Value* Find(std::string_view key) const;
    // A read of a key that holds another kind gets the caller's default; the first such read of
    // each key says so, naming it, so bad data is seen without a line every frame.
    void WarnOtherKind(std::string_view key, const Value& value, const char* wanted) const;
    // Takes one change (a value, or nothing for a delete) into the copy and towards SQLite.
    void Apply(std::string_view key, std::optional<Value> value);

    std::filesystem::path file;
    std::unique_ptr<Database> database;  // null for an in-memory store
    // Null for an in-memory store, or when it could not start (Save then syncs on the calling
    // thread). Declared after the database: it stops, folding the log, before the database closes.
    std::unique_ptr<PrefStoreWriter> writer;
    Values values;
    mutable std::set<std::string, std::less<>> otherKindWarned;  // keys read as another kind
    bool progressNotSaved = false;
    WriteFailure writeFailure = WriteFailure::None;  // how the last write to SQLite went

    // Writes SQLite has not taken yet: those of an open transaction, and those a failed write
    // kept. A wipe comes before every key change here (a later wipe drops the earlier changes),
    // and each key keeps only its last change: committed together, that is the same as every
    // write in order.
    bool pendingWipe = false;
    Changes pendingKeys;
    int transactionDepth = 0;
    bool saveRequested = false;  // Save() was called inside the open transaction

    friend class PrefTransaction;
    void BeginTransaction() { ++transactionDepth; }
    void EndTransaction();
    // Commits the pending writes as one SQLite transaction; on failure they stay pending.
    void Flush();
    std::size_t PendingCount() const;
};

}  // namespace engine
