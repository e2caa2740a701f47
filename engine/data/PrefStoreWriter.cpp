#include "engine/data/PrefStoreWriter.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

// SQLite's own default for folding the log: about 4 MB of it. Folding less often keeps the disk
// quiet; the log is replayed on the next open after a crash, so it should not grow without end.
constexpr int kFoldFrames = 1000;
// The writer waits for nobody but a game writing the same store, and never holds up a frame.
constexpr int kBusyTimeoutMs = 2000;

bool Exec(sqlite3* connection, const char* sql) {
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int SyncDescriptor(int descriptor) {
    int result;
    do result = fdatasync(descriptor);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

}  // namespace

PrefStoreWriter::PrefStoreWriter(std::filesystem::path storeFile, sqlite3* own, sqlite3* gameConnection)
    : file(std::move(storeFile)), connection(own), game(gameConnection) {}

std::unique_ptr<PrefStoreWriter> PrefStoreWriter::Start(const std::filesystem::path& file, sqlite3* game) {
    sqlite3* own = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &own, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK) {
        Log::Error("Preference store {} cannot be saved off the game thread ({}); saving it on the game thread",
                   file.string(), own ? sqlite3_errmsg(own) : sqlite3_errstr(code));
        sqlite3_close(own);
        return nullptr;
    }
    sqlite3_extended_result_codes(own, 1);
    sqlite3_busy_timeout(own, kBusyTimeoutMs);
    auto writer = std::unique_ptr<PrefStoreWriter>(new PrefStoreWriter(file, own, game));
    std::promise<std::string> started;
    std::future<std::string> failure = started.get_future();
    // The thread owns the promise: this call may return the moment it is kept.
    writer->thread = std::thread([&writer = *writer, started = std::move(started)]() mutable { writer.Run(started); });
    // Waits for the log to be started, so the game's first commit need not sync it.
    if (const std::string why = failure.get(); !why.empty()) {
        Log::Error("Preference store {} cannot be saved off the game thread ({}); saving it on the game thread",
                   file.string(), why);
        return nullptr;
    }
    // From now on the game's commits report the log's length here, and no longer fold it themselves.
    sqlite3_wal_hook(game, &PrefStoreWriter::NoteLogFrames, writer.get());
    return writer;
}

PrefStoreWriter::~PrefStoreWriter() {
    sqlite3_wal_hook(game, nullptr, nullptr);
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
    if (logDescriptor >= 0) close(logDescriptor);
    sqlite3_close(connection);
}

int PrefStoreWriter::NoteLogFrames(void* writer, sqlite3*, const char*, int frames) {
    static_cast<PrefStoreWriter*>(writer)->logFrames.store(frames, std::memory_order_relaxed);
    return SQLITE_OK;
}

void PrefStoreWriter::RequestSync() {
    {
        std::lock_guard lock(mutex);
        ++requested;
    }
    wake.notify_one();
}

void PrefStoreWriter::SetSyncedHook(std::function<void()> hook) {
    std::lock_guard lock(mutex);
    syncedHook = std::move(hook);
}

void PrefStoreWriter::Run(std::promise<std::string>& started) {
    if (std::string why = Prepare(); !why.empty()) {
        started.set_value(std::move(why));
        return;
    }
    started.set_value({});

    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || requested > served; });
        if (requested == served) break;
        const std::uint64_t target = requested;
        lock.unlock();
        bool ok = Sync();
        if (logFrames.load(std::memory_order_relaxed) >= kFoldFrames) ok = FoldLog(true) && ok;
        ReportSync(ok);
        lock.lock();
        served = target;
        if (syncedHook) syncedHook();
    }
    lock.unlock();
    // The store is closing: the whole log goes into the store file, so the file alone holds it all.
    ReportSync(FoldLog(false));
}

std::string PrefStoreWriter::Prepare() {
    // A fold syncs the log before it and the store file after it. The first one also makes durable
    // what a crash left in the log, or what set up a fresh store, and starts the log.
    if (!Exec(connection, "PRAGMA synchronous=NORMAL") || !FoldLog(true)) return sqlite3_errmsg(connection);
    std::filesystem::path log = file;
    log += "-wal";
    logDescriptor = open(log.c_str(), O_RDONLY | O_CLOEXEC);
    if (logDescriptor < 0) return std::strerror(errno);
    // The store and its log may have been created this run; their names must survive power loss too.
    const int folder = open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int folderError = folder < 0 ? errno : SyncDescriptor(folder);
    if (folder >= 0) close(folder);
    return folderError == 0 ? std::string() : std::strerror(folderError);
}

bool PrefStoreWriter::StartLogOver() {
    // Any write starts the log over once it is fully folded (and writes its header, synced, into
    // an empty one); rewriting the unused user version is the smallest write there is.
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(connection, "PRAGMA user_version", -1, &read, nullptr) != SQLITE_OK) return false;
    const int version = sqlite3_step(read) == SQLITE_ROW ? sqlite3_column_int(read, 0) : 0;
    sqlite3_finalize(read);
    return Exec(connection, ("PRAGMA user_version=" + std::to_string(version)).c_str());
}

bool PrefStoreWriter::Sync() {
    if (const int error = SyncDescriptor(logDescriptor); error != 0) {
        lastError = std::strerror(error);
        return false;
    }
    return true;
}

bool PrefStoreWriter::FoldLog(bool startOver) {
    // PASSIVE never waits for the game: frames a commit adds meanwhile are folded by the next fold.
    int frames = 0;
    int folded = 0;
    if (sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &folded) != SQLITE_OK ||
        (startOver && frames == folded && !StartLogOver())) {
        lastError = sqlite3_errmsg(connection);
        return false;
    }
    return true;
}

void PrefStoreWriter::ReportSync(bool ok) {
    // One line per spell of failures, not one per save.
    if (ok == healthy.exchange(ok)) return;
    if (ok) Log::Info("Preference store {} is saved again", file.string());
    else Log::Error("Could not save preference store {}: {}", file.string(), lastError);
}

}  // namespace engine
