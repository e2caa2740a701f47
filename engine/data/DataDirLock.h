#pragma once
// One game per data dir: an exclusive lock (flock) on "<data dir>/curbside.lock", held while the
// object lives. Two games on one folder would overwrite each other's progress key by key. The lock
// file holds one line naming the holder ("pid 4242 on host phone: curbside play --headless"), so a
// second game can say who has the folder. The kernel drops the lock with the process, so a killed
// game never leaves its folder locked.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataDirLock {
public:
    // Takes the lock. When another process holds it: one error line naming the holder, and
    // nullptr. A folder where no lock file can be made (read-only) cannot be written by the game
    // either: a warning, and a lock object that holds nothing.
    static std::unique_ptr<DataDirLock> Acquire(const std::filesystem::path& dir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    static constexpr const char* kFileName = "curbside.lock";

private:
    explicit DataDirLock(int lockFd) : fd(lockFd) {}
    int fd;  // -1 when nothing is held
};

}  // namespace engine
