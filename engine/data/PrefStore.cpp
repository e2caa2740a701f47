#include "engine/data/PrefStore.h"

#include "engine/core/Log.h"
#include "engine/data/DataDir.h"

#include <sqlite3.h>

#include <cerrno>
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

// A busy store belongs to another process right now; waiting a little is better than giving up.
constexpr int kBusyTimeoutMs = 2000;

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

// Failures that say nothing about the file's contents: moving it aside would throw away good data.
bool IsTransient(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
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
    Statement upsert;
    Statement remove;
    Statement removeAll;

    using Values = std::map<std::string, Value, std::less<>>;

    // Opens, checks and loads the store file; on failure says why.
    static std::unique_ptr<Database> Open(const std::filesystem::path& file, Values& values, OpenFailure& failure);

    bool Upsert(std::string_view key, const Value& value);
    bool Remove(std::string_view key);
    bool RemoveAll();
    bool Checkpoint();
    // Why the last write failed.
    const std::string& LastError() const { return lastError; }

private:
    bool Run(const char* sql, OpenFailure& failure);
    Statement Prepare(const char* sql, OpenFailure& failure);
    bool Step(sqlite3_stmt* statement);
    bool Load(Values& values, OpenFailure& failure);
    bool Fail(OpenFailure& failure) const {
        failure = {sqlite3_extended_errcode(connection.get()), sqlite3_errmsg(connection.get())};
        return false;
    }

    std::string lastError;
};

std::unique_ptr<PrefStore::Database> PrefStore::Database::Open(const std::filesystem::path& file, Values& values,
                                                               OpenFailure& failure) {
    auto database = std::make_unique<Database>();
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database->connection.reset(raw);
    if (code != SQLITE_OK) {
        failure = {code, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code)};
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    // Durability: in WAL mode a commit is complete once its frames are written to the -wal file.
    // Those writes sit in the OS page cache, which outlives a killed process, so every write
    // survives a crash of the game. synchronous=NORMAL skips the fsync per commit (FULL would cost
    // milliseconds per write on a phone's flash) and instead syncs the WAL and then the database
    // at each checkpoint, which Save() runs: a saved store also survives power loss.
    // quick_check reads every page, so a file that is damaged past its header is caught here and
    // not halfway through a game.
    if (!database->Run("PRAGMA journal_mode=WAL", failure) || !database->Run("PRAGMA synchronous=NORMAL", failure))
        return nullptr;
    Statement check = database->Prepare("PRAGMA quick_check", failure);
    if (!check) return nullptr;
    if (sqlite3_step(check.get()) != SQLITE_ROW) {
        database->Fail(failure);
        return nullptr;
    }
    if (auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        verdict == nullptr || std::strcmp(verdict, "ok") != 0) {
        failure = {SQLITE_CORRUPT, verdict ? verdict : "integrity check failed"};
        return nullptr;
    }
    check.reset();

    if (!database->Run(kSchema, failure)) return nullptr;
    database->upsert = database->Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", failure);
    database->remove = database->Prepare("DELETE FROM prefs WHERE key = ?1", failure);
    database->removeAll = database->Prepare("DELETE FROM prefs", failure);
    if (!database->upsert || !database->remove || !database->removeAll) return nullptr;
    if (!database->Load(values, failure)) return nullptr;
    return database;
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
    if (code != SQLITE_DONE) lastError = sqlite3_errmsg(connection.get());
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
                sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
                if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
                    Log::Warning("Preference \"{}\" holds {}, which is no 32-bit int; ignored", key, number);
                    continue;
                }
                values.emplace(std::move(key), static_cast<std::int32_t>(number));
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

bool PrefStore::Database::RemoveAll() { return Step(removeAll.get()); }

bool PrefStore::Database::Checkpoint() {
    // PASSIVE never blocks the game on another process reading the store (`curbside prefs dump`).
    // With only us on the file it copies the whole WAL, syncing the WAL before and the database
    // after; frames a reader still pins are folded in by the next Save.
    if (sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK)
        return true;
    lastError = sqlite3_errmsg(connection.get());
    return false;
}

namespace {

PrefStore* current = nullptr;
std::unique_ptr<PrefStore>& Fallback() {
    static std::unique_ptr<PrefStore> fallback;
    return fallback;
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path storeFile, std::unique_ptr<Database> storeDatabase,
                     std::map<std::string, Value, std::less<>> storeValues)
    : file(std::move(storeFile)), database(std::move(storeDatabase)), values(std::move(storeValues)) {}

PrefStore::~PrefStore() {
    if (current == this) current = nullptr;
    Save();
}

std::unique_ptr<PrefStore> PrefStore::InMemory() {
    return std::unique_ptr<PrefStore>(new PrefStore({}, nullptr, {}));
}

std::unique_ptr<PrefStore> PrefStore::Open(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !EnsurePrivateFile(file)) {
        Log::Error("Preference store {} cannot be created; keeping preferences in memory for this run", file.string());
        return InMemory();
    }
    Database::Values values;
    OpenFailure failure;
    if (auto database = Database::Open(file, values, failure))
        return std::unique_ptr<PrefStore>(new PrefStore(file, std::move(database), std::move(values)));

    if (IsTransient(failure.code)) {
        Log::Error("Preference store {} is in use ({}); keeping preferences in memory for this run", file.string(),
                   failure.message);
        return InMemory();
    }
    auto aside = MoveAside(file, error);
    if (!aside) {
        Log::Error("Preference store {} is unreadable ({}) and could not be moved aside ({}); keeping preferences in "
                   "memory for this run", file.string(), failure.message, error.message());
        return InMemory();
    }
    values.clear();
    OpenFailure retryFailure;
    if (EnsurePrivateFile(file)) {
        if (auto database = Database::Open(file, values, retryFailure)) {
            Log::Error("Preference store {} is unreadable ({}); moved it to {} and started a fresh store",
                       file.string(), failure.message, aside->string());
            return std::unique_ptr<PrefStore>(new PrefStore(file, std::move(database), std::move(values)));
        }
    }
    Log::Error("Preference store {} is unreadable ({}); moved it to {}, but a fresh store failed too ({}); keeping "
               "preferences in memory for this run", file.string(), failure.message, aside->string(), retryFailure.message);
    return InMemory();
}

PrefStore& PrefStore::Current() {
    if (current != nullptr) return *current;
    auto& fallback = Fallback();
    if (!fallback) fallback = InMemory();
    return *fallback;
}

void PrefStore::SetCurrent(PrefStore* store) {
    current = store;
    Fallback().reset();
}

const PrefStore::Value* PrefStore::Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

void PrefStore::Write(std::string_view key, Value value) {
    // The in-process copy takes the value even if SQLite fails: the game keeps playing with what
    // it wrote, and the error line says the disk did not keep it.
    if (database && !database->Upsert(key, value)) {
        writeFailed = true;
        Log::Error("Could not write preference \"{}\" to {}: {}", key, file.string(), database->LastError());
    }
    if (auto it = values.find(key); it != values.end()) it->second = std::move(value);
    else values.emplace(std::string(key), std::move(value));
}

void PrefStore::SetInt(std::string_view key, std::int32_t value) { Write(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const Value* value = Find(key);
    const auto* number = value ? std::get_if<std::int32_t>(value) : nullptr;
    return number ? *number : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    const auto* real = value ? std::get_if<float>(value) : nullptr;
    return real ? *real : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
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

void PrefStore::DeleteKey(std::string_view key) {
    if (database && !database->Remove(key)) {
        writeFailed = true;
        Log::Error("Could not delete preference \"{}\" from {}: {}", key, file.string(), database->LastError());
    }
    if (auto it = values.find(key); it != values.end()) values.erase(it);
}

void PrefStore::DeleteAll() {
    if (database && !database->RemoveAll()) {
        writeFailed = true;
        Log::Error("Could not clear preference store {}: {}", file.string(), database->LastError());
    }
    values.clear();
}

bool PrefStore::Save() {
    if (!database) return false;
    if (!database->Checkpoint()) {
        Log::Error("Could not save preference store {}: {}", file.string(), database->LastError());
        return false;
    }
    return !writeFailed;
}

}  // namespace engine
