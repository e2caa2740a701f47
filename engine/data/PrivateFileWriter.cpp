/*
 * Hands file contents from callers to one background thread through two maps guarded by a mutex.
 * Write fills waiting; Run swaps it into writing and saves the files with the lock released. Read
 * looks in both maps before the disk, and Flush blocks until both are empty. In the browser build
 * no thread starts and Write saves directly.
 */
#include "engine/data/PrivateFileWriter.h"

#include "engine/core/Log.h"
#include "engine/data/DataDir.h"
#include "engine/data/TextFile.h"

#ifdef __EMSCRIPTEN__
#include "engine/data/BrowserStorage.h"
#endif

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// The rename that put a file in place survives power loss only once its folder is synced.
void SyncFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int result = descriptor < 0 ? -1 : fsync(descriptor);
    // Saved now, since close may overwrite errno before the message is built.
    const int error = errno;
    if (descriptor >= 0) close(descriptor);
    if (result != 0) Log::Error("Could not sync folder {}: {}", folder.string(), std::strerror(error));
}

}  // namespace

PrivateFileWriter::PrivateFileWriter() {
#ifndef __EMSCRIPTEN__
    thread = std::thread([this] { Run(); });
#endif
}

PrivateFileWriter::~PrivateFileWriter() {
    if (!thread.joinable()) return;
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void PrivateFileWriter::Write(const std::filesystem::path& file, std::string contents) {
#ifdef __EMSCRIPTEN__
    if (WritePrivateFile(file, contents)) PersistBrowserFiles();
#else
    {
        std::lock_guard lock(mutex);
        waiting[file] = std::move(contents);
    }
    wake.notify_one();
#endif
}

bool PrivateFileWriter::Read(const std::filesystem::path& file, std::string& text, std::string& whyNot) const {
    {
        std::lock_guard lock(mutex);
        // Order matters: a file in both maps has its newer contents in waiting.
        for (const Contents* newest : {&waiting, &writing}) {
            if (auto it = newest->find(file); it != newest->end()) {
                text = it->second;
                return true;
            }
        }
    }
    // Not waiting, so whatever was written last is in place.
    return ReadTextFile(file, text, whyNot);
}

void PrivateFileWriter::Flush() {
    std::unique_lock lock(mutex);
    written.wait(lock, [this] { return waiting.empty() && writing.empty(); });
}

void PrivateFileWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !waiting.empty(); });
        // Empty here means stopping was set, so writes still waiting at shutdown are saved before
        // the loop ends.
        if (waiting.empty()) break;
        writing.swap(waiting);
        lock.unlock();
        for (const auto& [file, contents] : writing)
            if (WritePrivateFile(file, contents)) SyncFolder(file);
        lock.lock();
        // Cleared only once the files are in place, so Read finds the contents in a map until
        // then.
        writing.clear();
        written.notify_all();
    }
}

}  // namespace engine
