#pragma once
// The kits' small files in the data dir (the consent answer, the installation id, the cached
// remote configuration), written on a thread of their own so the game thread never waits for the
// disk. Each write replaces its file all at once (WritePrivateFile: a synced temp file renamed
// over it) and syncs the folder, so a crash or power loss leaves the old file or the new one; it
// starts the moment it is asked for, so it is on disk well within a second. A newer write of a
// file whose last one has not started replaces that one. Reads go through the writer too, so a
// file reads as last written even before it is on disk.
//
// The browser has no threads and no disk wait: there a write goes to the in-memory data dir at
// once, which is then copied to the browser's storage.
//
// The writer the kits use is the installed one (PrivateFileWriter::Scope); with none, one made on
// first use.
#include "engine/core/Service.h"

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class PrivateFileWriter : public Service<PrivateFileWriter> {
public:
    PrivateFileWriter();
    // Writes whatever is still waiting, then stops.
    ~PrivateFileWriter();
    PrivateFileWriter(const PrivateFileWriter&) = delete;
    PrivateFileWriter& operator=(const PrivateFileWriter&) = delete;

    static std::unique_ptr<PrivateFileWriter> MakeFallback() { return std::make_unique<PrivateFileWriter>(); }

    // Replaces `file` (0600) with `contents`; returns at once. A failure is an error line naming
    // the file, logged by the writer.
    void Write(const std::filesystem::path& file, std::string contents);
    // The file as last written, waiting or on disk; false with the reason as ReadTextFile gives it.
    bool Read(const std::filesystem::path& file, std::string& text, std::string& whyNot) const;
    // Returns once every write asked for before the call is on disk (or has failed).
    void Flush();

private:
    using Contents = std::map<std::filesystem::path, std::string>;

    void Run();

    mutable std::mutex mutex;
    std::condition_variable wake;     // a write is waiting, or the writer stops
    std::condition_variable written;  // the writes taken last are done
    Contents waiting;  // the newest contents of each file not yet taken; guarded by mutex, as are the two below
    Contents writing;  // taken by the thread, until they are in place
    bool stopping = false;
    std::thread thread;  // runs Run(); joined by the destructor
};

}  // namespace engine
