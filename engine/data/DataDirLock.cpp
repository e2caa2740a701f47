#include "engine/data/DataDirLock.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr mode_t kLockFileMode = 0600;
// The holder line is read back from a file anyone with access to the folder may have written.
constexpr std::size_t kLongestHolder = 200;

// "pid 4242 on host phone: curbside play --headless", from the process's own command line.
std::string HolderLine() {
    char host[256] = "";
    gethostname(host, sizeof host - 1);
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string command{std::istreambuf_iterator<char>(in), {}};
    while (!command.empty() && command.back() == '\0') command.pop_back();
    std::replace(command.begin(), command.end(), '\0', ' ');
    // The program's name without its folder.
    if (auto slash = command.find_last_of('/', command.find(' ')); slash != std::string::npos)
        command.erase(0, slash + 1);
    return "pid " + std::to_string(getpid()) + " on host " + host + ": " + command;
}

// The first line of the lock file, cut short and with control characters replaced, fit for one log line.
std::string ReadHolder(int fd) {
    char text[kLongestHolder + 1];
    ssize_t length = pread(fd, text, kLongestHolder, 0);
    std::string holder(text, length > 0 ? static_cast<std::size_t>(length) : 0);
    holder = holder.substr(0, holder.find('\n'));
    for (char& c : holder)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return holder.empty() ? "a process that has not said who it is" : holder;
}

}  // namespace

std::unique_ptr<DataDirLock> DataDirLock::Acquire(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / kFileName;
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
    // flock works on a descriptor opened for reading too: a read-only folder still keeps two
    // games of the same user apart when the lock file is there.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Log::Warning("Could not make the lock file {} ({}); running without the one-game-per-folder lock",
                     file.string(), std::strerror(errno));
        return std::unique_ptr<DataDirLock>(new DataDirLock(-1));
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            Log::Error("Data folder {} is in use by {}; one game per data folder", dir.string(), ReadHolder(fd));
            close(fd);
            return nullptr;
        }
        Log::Warning("Could not lock {} ({}); running without the one-game-per-folder lock", file.string(),
                     std::strerror(errno));
        close(fd);
        return std::unique_ptr<DataDirLock>(new DataDirLock(-1));
    }
    // A read-only lock file still locks; only the holder's name is then missing.
    const std::string holder = HolderLine() + "\n";
    [[maybe_unused]] const bool named =
        ftruncate(fd, 0) == 0 && pwrite(fd, holder.data(), holder.size(), 0) == static_cast<ssize_t>(holder.size());
    return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

DataDirLock::~DataDirLock() {
    if (fd < 0) return;
    // Still held while it is emptied, so a stale name never outlives the holder.
    [[maybe_unused]] const bool emptied = ftruncate(fd, 0) == 0;
    close(fd);
}

}  // namespace engine
