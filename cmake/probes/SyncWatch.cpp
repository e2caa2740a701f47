// Preloaded into a run of the game (LD_PRELOAD) by a test: every fsync and fdatasync the process
// makes is written to $CURBSIDE_SYNC_LOG as one line, "game PATH" when the main thread (the game
// thread of a headless run) made it, "other PATH" otherwise, then done as usual.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Note(int descriptor) {
    const char* logFile = std::getenv("CURBSIDE_SYNC_LOG");
    if (logFile == nullptr) return;
    char path[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    if (readlink(link.c_str(), path, sizeof path - 1) < 0) path[0] = '?';
    const bool game = syscall(SYS_gettid) == getpid();
    const std::string line = std::string(game ? "game " : "other ") + path + "\n";
    // One append per line, so lines of two threads never mix.
    const int out = open(logFile, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (out < 0) return;
    [[maybe_unused]] const ssize_t written = write(out, line.data(), line.size());
    close(out);
}

template <typename Call>
Call Real(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int descriptor) {
    static const auto real = Real<int (*)(int)>("fsync");
    Note(descriptor);
    return real(descriptor);
}

extern "C" int fdatasync(int descriptor) {
    static const auto real = Real<int (*)(int)>("fdatasync");
    Note(descriptor);
    return real(descriptor);
}
