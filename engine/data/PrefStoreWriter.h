#pragma once
// The disk side of a file-backed preference store, on a thread of its own: it makes the store's
// committed writes durable and folds its log into the store file, so the game thread never waits
// for the disk.
//
// The game's connection commits into SQLite's write-ahead log without syncing: a commit is in the
// OS page cache at once, so a killed process loses nothing. This writer syncs that log when asked
// (power loss then loses nothing either), and folds it into the store file only now and then: the
// first commit after a complete fold starts the log over, and SQLite syncs that restart on the
// committing thread, so the writer starts the log over itself right after each fold.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class PrefStoreWriter {
public:
    // Opens its own connection to the store file (already open, in WAL mode, by the game's
    // connection `game`) and starts the log, so no commit of the game's ever has to sync it. Null,
    // with an error line naming the file, when that fails.
    static std::unique_ptr<PrefStoreWriter> Start(const std::filesystem::path& file, sqlite3* game);
    // Folds the whole log into the store file (synced) and stops. The game's connection must not
    // commit meanwhile.
    ~PrefStoreWriter();
    PrefStoreWriter(const PrefStoreWriter&) = delete;
    PrefStoreWriter& operator=(const PrefStoreWriter&) = delete;

    // Asks for every commit made so far to be made durable; returns at once. Requests that come
    // while a sync runs are served together by the next one.
    void RequestSync();
    // False once a sync failed, until one succeeds again.
    bool Healthy() const { return healthy; }
    // Called on the writer thread after each sync: every commit made before the requests it
    // served is durable by then. It must not call back into the writer.
    void SetSyncedHook(std::function<void()> hook);

private:
    PrefStoreWriter(std::filesystem::path file, sqlite3* own, sqlite3* game);
    static int NoteLogFrames(void* writer, sqlite3*, const char*, int frames);
    void Run(std::promise<std::string>& started);
    // Starts the log and opens it for syncing; empty, or why not.
    std::string Prepare();
    bool Sync();
    // Folds the log into the store file and, unless the store is closing, starts it over.
    bool FoldLog(bool startOver);
    bool StartLogOver();
    void ReportSync(bool ok);

    const std::filesystem::path file;
    sqlite3* const connection;  // the writer's own, closed by the destructor
    sqlite3* const game;        // the game's, which reports each commit's log length here
    int logDescriptor = -1;     // the -wal file, for fdatasync; set before Start returns
    std::string lastError;      // of the last failed sync, on the writer thread

    std::atomic<int> logFrames{0};  // frames in the log after the game's last commit
    std::atomic<bool> healthy{true};

    std::mutex mutex;
    std::condition_variable wake;
    std::uint64_t requested = 0;  // guarded by mutex, as are the three below
    std::uint64_t served = 0;
    bool stopping = false;
    std::function<void()> syncedHook;
    std::thread thread;  // runs Run(); joined by the destructor
};

}  // namespace engine
