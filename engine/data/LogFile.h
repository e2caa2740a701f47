#pragma once
// The log a player can attach to a bug report: every line the game logs, also written to
// `<data dir>/curbside.log`. Each run starts a new file; the last few runs are kept beside it as
// curbside.1.log (the run before), curbside.2.log, ... so the file of a run that went wrong is
// still there after the player starts the game again to report it.
#include "engine/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

namespace engine {

class LogFile final : public LogSink {
public:
    // Runs kept, this one included.
    static constexpr int kKeptRuns = 4;
    // A run that logs in a loop stops writing here rather than filling the player's disk.
    static constexpr std::uintmax_t kMaxBytes = 4u << 20;

    // Rotates the earlier runs' files, starts this run's with `earlier` (what was logged before the
    // data dir was known) and from then on takes every line. nullptr, after a warning, when the
    // file cannot be written: the game plays on with the console alone.
    static std::unique_ptr<LogFile> Open(const std::filesystem::path& file, std::span<const LogLine> earlier);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void Take(LogLevel level, std::string_view text) override;

    static std::filesystem::path RunFile(const std::filesystem::path& file, int runsAgo);

private:
    explicit LogFile(std::FILE* opened) : stream(opened) {}
    void Append(LogLevel level, std::string_view text);

    std::FILE* stream;
    std::uintmax_t written = 0;
    bool full = false;
};

}  // namespace engine
