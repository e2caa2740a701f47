/*
 * Picks the folder for the game's private files, creates it and writes files into it.
 * ResolveDataDir only chooses a path and EnsurePrivateDir makes it a real folder. The two file
 * functions need that folder to exist already, since neither creates parents. These last three
 * report failure by returning false.
 */
#include "engine/data/DataDir.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr mode_t kPrivateDirMode = 0700;
constexpr mode_t kPrivateFileMode = 0600;

std::optional<std::string> NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::filesystem::path HomeDir() {
    if (auto home = NonEmptyEnv("HOME")) return *home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
    // No home at all (a bare service account): the current folder is the only sound choice left.
    return std::filesystem::current_path();
}

// write may take fewer bytes than asked: with 10 left and 4 written, the view shrinks to the last
// 6 and the loop goes on. Empty contents succeed without a write.
bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = write(fd, contents.data(), contents.size());
        if (written < 0) {
            // A signal came before any byte was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::filesystem::path ResolveDataDir(const std::optional<std::string>& explicitDir) {
    if (explicitDir && !explicitDir->empty()) return *explicitDir;
    if (auto fromEnv = NonEmptyEnv("CURBSIDE_DATA_DIR")) return *fromEnv;
    if (auto xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / "curbside";
    return HomeDir() / ".local" / "share" / "curbside";
}

bool EnsurePrivateDir(const std::filesystem::path& dir) {
    // Walk up to the first folder that exists, then create downwards, so only new folders get 0700.
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    // For /a/b/c with only /a present this collects /a/b/c, then /a/b. A relative path ends at its
    // empty parent; the root is its own parent, so the break ends that case.
    for (std::filesystem::path at = dir; !at.empty() && !std::filesystem::exists(at, error);
         at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    // Collected deepest first, so walked backwards to make each parent before its child.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // chmod after mkdir: the umask may have taken owner bits away.
        if ((mkdir(it->c_str(), kPrivateDirMode) != 0 && errno != EEXIST) || chmod(it->c_str(), kPrivateDirMode) != 0) {
            Log::Error("Could not create data folder {}: {}", it->string(), std::strerror(errno));
            return false;
        }
    }
    // Also catches a path that already exists as a plain file, for which the loops above found
    // nothing to create.
    if (!std::filesystem::is_directory(dir, error)) {
        Log::Error("Data folder {} is not a folder", dir.string());
        return false;
    }
    return true;
}

bool EnsurePrivateFile(const std::filesystem::path& file, std::error_code& error) {
    // Without O_TRUNC an existing file keeps its contents, and the mode applies only to a file
    // created here.
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kPrivateFileMode);
    if (fd < 0) {
        error.assign(errno, std::generic_category());
        return false;
    }
    close(fd);
    return true;
}

bool WritePrivateFile(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::path temp = file;
    // A sibling in the same folder, because rename cannot move a file across file systems.
    temp += ".tmp";
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPrivateFileMode);
    // Contents must be flushed before the rename, or a power cut could leave the final name on
    // incomplete data. The chain stops at the first failure, so errno belongs to that step.
    bool ok = fd >= 0 && WriteAll(fd, contents) && fsync(fd) == 0;
    // Kept now because close and unlink below may overwrite errno before it is logged.
    int savedErrno = errno;
    if (fd >= 0) close(fd);
    if (ok && rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        unlink(temp.c_str());
        Log::Error("Could not write {}: {}", file.string(), std::strerror(savedErrno));
    }
    return ok;
}

}  // namespace engine
