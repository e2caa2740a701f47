#include "engine/data/PrefStore.h"

#include "engine/core/Log.h"
#include "engine/data/DataDir.h"
#include "engine/data/PrefStoreWriter.h"

#ifdef __EMSCRIPTEN__
#include "engine/data/BrowserStorage.h"
#endif

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// One row per key. The value column has no declared type, so SQLite keeps each value's own
// storage class (INTEGER, REAL, TEXT) and that class is the key's kind. BINARY collation keeps
// keys case-sensitive.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// A busy store belongs to another process right now. Opening it and quitting may wait a while;
// a write during play waits a few milliseconds at most, and a write that still finds the store
// busy is kept and tried again with the next write, so a frame never stalls on the store. While
// it stays busy, those tries do not wait at all.
constexpr int kOpenBusyTimeoutMs = 2000;
constexpr int kWriteBusyTimeoutMs = 5;
constexpr int kStillBusyTimeoutMs = 0;
constexpr int kQuitBusyTimeoutMs = 2000;

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct ConnectionDeleter {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

// Why a store file could not be opened, in SQLite's terms.
struct OpenFailure {
    int code = SQLITE_OK;
    std::string message;
};

// Only a file SQLite itself calls damaged is moved aside. Every other failure (no permission, a
// read-only file or folder, a busy or full disk) says nothing about the contents: moving the file
// would throw away good progress.
bool IsCorrupt(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    path += std::string(suffix);
    return path;
}

// Renames the store file to "<file>.corrupt-<timestamp>" (made unique if a file of that name
// exists). The -wal and -journal files move along under the same name, so the pair can still be
// opened for a look; the -shm file is only an index of the WAL and is removed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::error_code& error) {
    std::filesystem::path aside = WithSuffix(file, ".corrupt-" + Timestamp());
    for (int n = 2; std::filesystem::exists(aside, error); ++n)
        aside = WithSuffix(file, ".corrupt-" + Timestamp() + "-" + std::to_string(n));
    std::filesystem::rename(file, aside, error);
    if (error) return std::nullopt;
    for (std::string_view sibling : {"-wal", "-journal"}) {
        std::error_code ignored;
        if (std::filesystem::exists(WithSuffix(file, sibling), ignored))
            std::filesystem::rename(WithSuffix(file, sibling), WithSuffix(aside, sibling), ignored);
    }
    std::error_code ignored;
    std::filesystem::remove(WithSuffix(file, "-shm"), ignored);
    return aside;
}

}  // namespace

// The SQLite side of a file-backed store: one connection and its cached statements.
struct PrefStore::Database {
    Connection connection;  // declared first: statements must be finalised before it closes
    Statement begin;
    Statement commit;
    Statement rollback;
    Statement upsert;
    Statement remove;
    Statement removeAll;

    // Opens, checks and loads the store file for writing; on failure says why.
    // `fresh`: the file is new or empty, so setting it up need not wait for the disk.
    static std::unique_ptr<Database> Open(const std::filesystem::path& file, Values& values, OpenFailure& failure,
                                          bool fresh = false);
    // Loads what can be read of a file the game may not write, changing nothing next to it.
    // False when nothing could be read.
    static bool ReadCopy(const std::filesystem::path& file, Values& values);

    // Runs a wipe (when asked) and then every key change as one SQLite transaction; false, with
    // nothing changed on disk, when any part fails.
    bool Commit(bool wipe, const Changes& changes);
    bool Checkpoint();
    void SetBusyTimeout(int milliseconds) { sqlite3_busy_timeout(connection.get(), milliseconds); }
    // Why the last write failed, and its SQLite result code.
    const std::string& LastError() const { return lastError; }
    int LastCode() const { return lastCode; }
    // Keys whose stored value Load had to repair; their repaired values are to be written back.
    const std::vector<std::string>& RepairedKeys() const { return repairedKeys; }

private:
    bool Run(const char* sql, OpenFailure& failure);
    Statement Prepare(const char* sql, OpenFailure& failure);
    bool Step(sqlite3_stmt* statement);
    bool Upsert(std::string_view key, const Value& value);
    bool Remove(std::string_view key);
    bool Load(Values& values, OpenFailure& failure);
    bool QuickCheck(OpenFailure& failure);
    bool CheckShape(OpenFailure& failure);
    bool Fail(OpenFailure& failure) const {
        failure = {sqlite3_extended_errcode(connection.get()), sqlite3_errmsg(connection.get())};
        return false;
    }

    std::string lastError;
    int lastCode = SQLITE_OK;
    std::vector<std::string> repairedKeys;
};

std::unique_ptr<PrefStore::Database> PrefStore::Database::Open(const std::filesystem::path& file, Values& values,
                                                               OpenFailure& failure, bool fresh) {
    auto database = std::make_unique<Database>();
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database->connection.reset(raw);
    if (code != SQLITE_OK) {
        failure = {code, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code)};
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
    // A file we may not write is opened read-only by SQLite without a word; say so here.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        failure = {SQLITE_READONLY, "the file is read-only"};
        return nullptr;
    }

    // Durability: in WAL mode a commit is complete once its frames are written to the -wal file.
    // Those writes sit in the OS page cache, which outlives a killed process, so every write
    // survives a crash of the game. synchronous=NORMAL skips the fsync per commit (FULL would cost
    // milliseconds per write on a phone's flash); the store's writer thread syncs the WAL on each
    // Save, so a saved store also survives power loss, and checkpoints it now and then.
    // quick_check reads every page, so a file that is damaged past its header is caught here and
    // not halfway through a game.
    // A fresh store has nothing to lose yet: its switch to WAL and its table are written unsynced,
    // and the writer thread's first fold syncs them, so opening it does not wait for the disk.
    const char* setupSync = fresh ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=NORMAL";
    if (!database->Run(setupSync, failure) || !database->Run("PRAGMA journal_mode=WAL", failure) ||
        !database->QuickCheck(failure) || !database->CheckShape(failure) || !database->Run(kSchema, failure) ||
        (fresh && !database->Run("PRAGMA synchronous=NORMAL", failure)))
        return nullptr;
    // IMMEDIATE takes the write lock at the start, so a busy store shows before any change is made.
    database->begin = database->Prepare("BEGIN IMMEDIATE", failure);
    database->commit = database->Prepare("COMMIT", failure);
    database->rollback = database->Prepare("ROLLBACK", failure);
    database->upsert = database->Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", failure);
    database->remove = database->Prepare("DELETE FROM prefs WHERE key = ?1", failure);
    database->removeAll = database->Prepare("DELETE FROM prefs", failure);
    if (!database->begin || !database->commit || !database->rollback || !database->upsert || !database->remove ||
        !database->removeAll)
        return nullptr;
    if (!database->Load(values, failure)) return nullptr;
    database->SetBusyTimeout(kWriteBusyTimeoutMs);
    return database;
}

bool PrefStore::Database::ReadCopy(const std::filesystem::path& file, Values& values) {
    // Even a read-only connection creates -wal and -shm files next to a WAL store, and those would
    // get in the way of the next run that may write it. So the store and its WAL are read from a
    // private copy in the temp folder instead.
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "curbside-prefs-XXXXXX").string();
    if (error || mkdtemp(pattern.data()) == nullptr) return false;
    const std::filesystem::path copyDir = pattern;
    const std::filesystem::path copy = copyDir / file.filename();
    bool read = false;
    if (std::filesystem::copy_file(file, copy, error)) {
        // A -wal is there only after a crash; a copy of the store alone is fine without it.
        std::filesystem::copy_file(WithSuffix(file, "-wal"), WithSuffix(copy, "-wal"), error);
        constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
        for (const auto& entry : std::filesystem::directory_iterator(copyDir, error))
            std::filesystem::permissions(entry.path(), kOwnerOnly, error);
        OpenFailure ignored;
        read = Open(copy, values, ignored) != nullptr;
    }
    std::filesystem::remove_all(copyDir, error);
    return read;
}

bool PrefStore::Database::QuickCheck(OpenFailure& failure) {
    Statement check = Prepare("PRAGMA quick_check", failure);
    if (!check) return false;
    if (sqlite3_step(check.get()) != SQLITE_ROW) return Fail(failure);
    if (auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        verdict == nullptr || std::strcmp(verdict, "ok") != 0) {
        failure = {SQLITE_CORRUPT, verdict ? verdict : "integrity check failed"};
        return false;
    }
    return true;
}

// A store holds the one table the game makes, or nothing yet. Any other content is a database, but
// not a store: every write to it would fail, run after run, so it counts as damaged.
bool PrefStore::Database::CheckShape(OpenFailure& failure) {
    const auto wrongShape = [&](std::string why) {
        failure = {SQLITE_CORRUPT, "not a preference store: " + std::move(why)};
        return false;
    };
    Statement objects = Prepare("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", failure);
    if (!objects) return false;
    bool hasTable = false;
    int code;
    while ((code = sqlite3_step(objects.get())) == SQLITE_ROW) {
        const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(objects.get(), 0));
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(objects.get(), 1));
        if (type != "table" || name != "prefs") return wrongShape("it holds the " + type + " '" + name + "'");
        hasTable = true;
    }
    if (code != SQLITE_DONE) return Fail(failure);
    if (!hasTable) return true;

    struct Column { const char* name; const char* type; int primaryKey; };
    constexpr Column kColumns[] = {{"key", "TEXT", 1}, {"value", "", 0}};
    Statement columns = Prepare("PRAGMA table_info(prefs)", failure);
    if (!columns) return false;
    std::size_t count = 0;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 1));
        const char* type = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 2));
        const int primaryKey = sqlite3_column_int(columns.get(), 5);
        const bool expected = count < std::size(kColumns) && name && type &&
                              std::strcmp(name, kColumns[count].name) == 0 &&
                              sqlite3_stricmp(type, kColumns[count].type) == 0 && primaryKey == kColumns[count].primaryKey;
        if (!expected) return wrongShape("its table prefs has other columns");
        ++count;
    }
    if (code != SQLITE_DONE) return Fail(failure);
    return count == std::size(kColumns) || wrongShape("its table prefs has other columns");
}

bool PrefStore::Database::Run(const char* sql, OpenFailure& failure) {
    Statement statement = Prepare(sql, failure);
    if (!statement) return false;
    int code;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {}
    return code == SQLITE_DONE || Fail(failure);
}

Statement PrefStore::Database::Prepare(const char* sql, OpenFailure& failure) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        Fail(failure);
        return nullptr;
    }
    return Statement(raw);
}

bool PrefStore::Database::Step(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) {
        lastCode = sqlite3_extended_errcode(connection.get());
        lastError = sqlite3_errmsg(connection.get());
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE;
}

bool PrefStore::Database::Load(Values& values, OpenFailure& failure) {
    Statement select = Prepare("SELECT key, value FROM prefs", failure);
    if (!select) return false;
    int code;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_blob(select.get(), 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER: {
                // Clamped, not dropped: a balance past the top is still the most a player can hold.
                const sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
                const auto clamped = static_cast<std::int32_t>(std::clamp<sqlite3_int64>(
                    number, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
                if (clamped != number) {
                    Log::Warning("Preference \"{}\" holds {}, which is no 32-bit int; using {}", key, number, clamped);
                    repairedKeys.push_back(key);
                }
                values.emplace(std::move(key), clamped);
                break;
            }
            case SQLITE_FLOAT:
                values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select.get(), 1)));
                break;
            case SQLITE_TEXT:
                values.emplace(std::move(key),
                               std::string(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1)),
                                           static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1))));
                break;
            default:
                Log::Warning("Preference \"{}\" holds neither an int, a float nor a string; ignored", key);
                break;
        }
    }
    return code == SQLITE_DONE || Fail(failure);
}

bool PrefStore::Database::Upsert(std::string_view key, const Value& value) {
    sqlite3_stmt* statement = upsert.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto* number = std::get_if<std::int32_t>(&value)) sqlite3_bind_int(statement, 2, *number);
    else if (auto* real = std::get_if<float>(&value)) sqlite3_bind_double(statement, 2, *real);
    else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return Step(statement);
}

bool PrefStore::Database::Remove(std::string_view key) {
    sqlite3_bind_text(remove.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Step(remove.get());
}

bool PrefStore::Database::Commit(bool wipe, const Changes& changes) {
    if (!Step(begin.get())) return false;
    bool ok = !wipe || Step(removeAll.get());
    for (auto it = changes.begin(); ok && it != changes.end(); ++it)
        ok = it->second ? Upsert(it->first, *it->second) : Remove(it->first);
    if (ok && Step(commit.get())) return true;
    // A failed COMMIT may leave the transaction open; the error of the failed step is kept.
    if (sqlite3_get_autocommit(connection.get()) == 0) {
        sqlite3_step(rollback.get());
        sqlite3_reset(rollback.get());
    }
    return false;
}

bool PrefStore::Database::Checkpoint() {
    // PASSIVE never blocks the game on another process reading the store (`curbside prefs dump`).
    // With only us on the file it copies the whole WAL, syncing the WAL before and the database
    // after; frames a reader still pins are folded in by the next Save.
    if (sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK)
        return true;
    lastCode = sqlite3_extended_errcode(connection.get());
    lastError = sqlite3_errmsg(connection.get());
    return false;
}

PrefStore::PrefStore(std::filesystem::path storeFile, std::unique_ptr<Database> storeDatabase, Values storeValues)
    : file(std::move(storeFile)), database(std::move(storeDatabase)), values(std::move(storeValues)) {}

PrefStore::~PrefStore() {
    // Quitting: no frame is waiting, so a busy store gets a longer chance to take the kept changes.
    if (database && PendingCount() > 0) database->SetBusyTimeout(kQuitBusyTimeoutMs);
    Save();
    if (database && PendingCount() > 0)
        Log::Error("{} preference changes could not be written to {} and are lost", PendingCount(), file.string());
}

std::unique_ptr<PrefStore> PrefStore::InMemory() {
    return std::unique_ptr<PrefStore>(new PrefStore({}, nullptr, {}));
}

std::unique_ptr<PrefStore> PrefStore::Unsaved(Values values) {
    auto store = std::unique_ptr<PrefStore>(new PrefStore({}, nullptr, std::move(values)));
    store->progressNotSaved = true;
    return store;
}

std::unique_ptr<PrefStore> PrefStore::Opened(std::filesystem::path file, std::unique_ptr<Database> database,
                                             Values values) {
    const std::vector<std::string> repaired = database->RepairedKeys();
#ifdef __EMSCRIPTEN__
    // A page has no threads and no disk to wait for: each commit is copied to the browser's storage.
    std::unique_ptr<PrefStoreWriter> writer;
#else
    auto writer = PrefStoreWriter::Start(file, database->connection.get());
#endif
    auto store = std::unique_ptr<PrefStore>(new PrefStore(std::move(file), std::move(database), std::move(values)));
    store->writer = std::move(writer);
    for (const std::string& key : repaired) store->SetInt(key, store->GetInt(key));
    return store;
}

std::unique_ptr<PrefStore> PrefStore::Open(const std::filesystem::path& file) {
    std::error_code error;
    const bool existed = std::filesystem::exists(file, error);
    if (!existed && !EnsurePrivateFile(file, error)) {
        Log::Error("Preference store {} cannot be created ({}); progress will not be saved this run", file.string(),
                   error.message());
        return Unsaved({});
    }
    // SQLite takes an empty file for a new store; a player whose save was emptied should hear why
    // the game starts over.
    const bool empty = existed && std::filesystem::file_size(file, error) == 0 && !error;
    Values values;
    OpenFailure failure;
    if (auto database = Database::Open(file, values, failure, !existed || empty)) {
        if (empty && values.empty())
            Log::Warning("Preference store {} was an empty file; started a fresh store in its place", file.string());
        return Opened(file, std::move(database), std::move(values));
    }

    if (!IsCorrupt(failure.code)) {
        values.clear();
        const bool read = Database::ReadCopy(file, values);
        Log::Error("Preference store {} cannot be written ({}); left it untouched and {}; progress will not be saved "
                   "this run", file.string(), failure.message,
                   read ? "playing on with what it holds" : "cannot read it either, so starting from nothing");
        return Unsaved(std::move(values));
    }
    auto aside = MoveAside(file, error);
    if (!aside) {
        Log::Error("Preference store {} is corrupt ({}) and could not be moved aside ({}); progress will not be saved "
                   "this run", file.string(), failure.message, error.message());
        return Unsaved({});
    }
    values.clear();
    OpenFailure retryFailure;
    if (EnsurePrivateFile(file, error)) {
        if (auto database = Database::Open(file, values, retryFailure, true)) {
            Log::Error("Preference store {} is corrupt ({}); moved it to {} and started a fresh store", file.string(),
                       failure.message, aside->string());
            return Opened(file, std::move(database), std::move(values));
        }
    } else {
        retryFailure.message = error.message();
    }
    Log::Error("Preference store {} is corrupt ({}); moved it to {}, but a fresh store failed too ({}); progress will "
               "not be saved this run", file.string(), failure.message, aside->string(), retryFailure.message);
    return Unsaved({});
}

const PrefStore::Value* PrefStore::Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

void PrefStore::Apply(std::string_view key, std::optional<Value> value) {
    // The in-process copy takes the change even if SQLite fails: the game keeps playing with what
    // it wrote, and the error line says the disk did not keep it.
    if (value) values.insert_or_assign(std::string(key), *value);
    else if (auto it = values.find(key); it != values.end()) values.erase(it);
    if (!database) return;
    pendingKeys.insert_or_assign(std::string(key), std::move(value));
    if (transactionDepth == 0) Flush();
}

std::size_t PrefStore::PendingCount() const { return pendingKeys.size() + (pendingWipe ? 1 : 0); }

void PrefStore::Flush() {
    if (!database || PendingCount() == 0) return;
    if (database->Commit(pendingWipe, pendingKeys)) {
        if (writeFailure != WriteFailure::None) {
            database->SetBusyTimeout(kWriteBusyTimeoutMs);
            Log::Info("Preference store {} took the changes kept for it ({})", file.string(), PendingCount());
        }
        writeFailure = WriteFailure::None;
        progressNotSaved = false;
        pendingWipe = false;
        pendingKeys.clear();
#ifdef __EMSCRIPTEN__
        PersistBrowserFiles();
#endif
        return;
    }
    // The changes stay pending and go with the next write or Save, in one transaction with it.
    // One line per spell of failures, not one per write.
    const WriteFailure failure = IsBusy(database->LastCode()) ? WriteFailure::Busy : WriteFailure::Other;
    if (failure == writeFailure) return;
    writeFailure = failure;
    if (failure == WriteFailure::Busy) {
        database->SetBusyTimeout(kStillBusyTimeoutMs);
        Log::Warning("Preference store {} is busy ({}); keeping the changes to write with the next write",
                     file.string(), database->LastError());
    } else {
        progressNotSaved = true;
        Log::Error("Could not write preference changes to {} ({}); keeping them to write with the next write; "
                   "progress will not be saved until then", file.string(), database->LastError());
    }
}

void PrefStore::EndTransaction() {
    if (--transactionDepth > 0) return;
    Flush();
    if (saveRequested) Save();
}

void PrefStore::SetInt(std::string_view key, std::int32_t value) { Apply(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) {
    // SQLite would keep a NaN as NULL, which no read takes for a float: the key would be lost.
    if (!std::isfinite(value)) {
        Log::Error("Preference \"{}\" not set: {} is not a finite float", key, value);
        return;
    }
    Apply(key, value);
}
void PrefStore::SetString(std::string_view key, std::string_view value) { Apply(key, std::string(value)); }

void PrefStore::WarnOtherKind(std::string_view key, const Value& value, const char* wanted) const {
    if (!otherKindWarned.emplace(key).second) return;
    // The variant's alternatives are listed in PrefKind's order.
    static constexpr const char* kKinds[] = {"an int", "a float", "a string"};
    Log::Warning("Preference \"{}\" holds {}, not {}; read as the default", key, kKinds[value.index()], wanted);
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const Value* value = Find(key);
    const auto* number = value ? std::get_if<std::int32_t>(value) : nullptr;
    if (value && !number) WarnOtherKind(key, *value, "an int");
    return number ? *number : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    const auto* real = value ? std::get_if<float>(value) : nullptr;
    if (value && !real) WarnOtherKind(key, *value, "a float");
    return real ? *real : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    if (value && !text) WarnOtherKind(key, *value, "a string");
    return text ? *text : std::string(defaultValue);
}

bool PrefStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::optional<PrefKind> PrefStore::Kind(std::string_view key) const {
    const Value* value = Find(key);
    if (value == nullptr) return std::nullopt;
    // The variant's alternatives are listed in PrefKind's order.
    return static_cast<PrefKind>(value->index());
}

std::vector<std::string> PrefStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

void PrefStore::DeleteKey(std::string_view key) { Apply(key, std::nullopt); }

void PrefStore::DeleteAll() {
    values.clear();
    if (!database) return;
    pendingWipe = true;
    pendingKeys.clear();
    if (transactionDepth == 0) Flush();
}

bool PrefStore::Save() {
    // Inside a transaction the writes are not committed yet; the save follows the commit.
    saveRequested = transactionDepth > 0;
    if (saveRequested || !database) return false;
    Flush();
    if (writer) {
        writer->RequestSync();
        return PendingCount() == 0 && writer->Healthy();
    }
    if (!database->Checkpoint()) {
        Log::Error("Could not save preference store {}: {}", file.string(), database->LastError());
        return false;
    }
    return PendingCount() == 0;
}

void PrefStore::SetSavedHook(std::function<void()> hook) {
    if (writer) writer->SetSyncedHook(std::move(hook));
}

}  // namespace engine
