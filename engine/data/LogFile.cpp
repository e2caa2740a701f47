/*
 * Writes log lines to disk, each tagged with its level. Open shifts the earlier runs' files up by
 * one number, writes the lines logged so far and only then registers the sink. From there Take
 * appends and flushes each line, until Append reaches the size cap.
 */
#include "engine/data/LogFile.h"

#include "engine/data/DataDir.h"

#include <fmt/format.h>

#include <system_error>

namespace engine {

std::filesystem::path LogFile::RunFile(const std::filesystem::path& file, int runsAgo) {
    if (runsAgo == 0) return file;
    std::filesystem::path older = file;
    // replace_extension adds the missing dot: curbside.log with runsAgo 2 gets "2.log" and becomes
    // curbside.2.log.
    older.replace_extension(fmt::format("{}{}", runsAgo, file.extension().string()));
    return older;
}

std::unique_ptr<LogFile> LogFile::Open(const std::filesystem::path& file, std::span<const LogLine> earlier) {
    // Oldest first, so each rename lands on a name that was just freed.
    std::error_code error;
    // With four runs kept, number 3 is deleted, then 2 becomes 3, 1 becomes 2 and the unnumbered
    // file becomes 1.
    std::filesystem::remove(RunFile(file, kKeptRuns - 1), error);
    for (int runsAgo = kKeptRuns - 2; runsAgo >= 0; --runsAgo) {
        if (std::filesystem::exists(RunFile(file, runsAgo), error))
            std::filesystem::rename(RunFile(file, runsAgo), RunFile(file, runsAgo + 1), error);
    }
    std::FILE* stream = nullptr;
    if (EnsurePrivateFile(file, error)) stream = std::fopen(file.c_str(), "w");
    if (!stream) {
        Log::Warning("The log file {} cannot be written: the log goes to the console only",
                     file.string());
        return nullptr;
    }
    std::unique_ptr<LogFile> log(new LogFile(stream));
    for (const LogLine& line : earlier) log->Append(line.level, line.text);
    std::fflush(stream);
    log->Register();
    return log;
}

LogFile::~LogFile() {
    // Must precede fclose, so that no line reaches a closed stream.
    Unregister();
    std::fclose(stream);
}

void LogFile::Take(LogLevel level, std::string_view text) {
    Append(level, text);
    // Line by line: the lines before a crash are the ones a bug report needs.
    std::fflush(stream);
}

void LogFile::Append(LogLevel level, std::string_view text) {
    if (full) return;
    const std::string line = fmt::format("[{}] {}\n", LogLevelName(level), text);
    // A line that would cross the cap is dropped whole, and full then stops shorter ones too; the
    // notice is not counted in written.
    if (written + line.size() > kMaxBytes) {
        full = true;
        std::fputs("[warning] The log file is full: later lines of this run go to the console only\n", stream);
        return;
    }
    written += std::fwrite(line.data(), 1, line.size(), stream);
}

}  // namespace engine
