/*
 * Sends each line to the console and to the registered sinks, one line at a time under the log's
 * mutex. A sink and its log point at each other: the log lists the sink, and the sink remembers
 * which log it joined, so it leaves that one even if another has since become current. A dying log
 * clears the sink's side, and a capture takes itself off the list when it dies.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only for a value outside the enum, such as one made by a cast.
    return "info";
}

Log::~Log() {
    std::lock_guard lock(mutex);
    for (LogSink* sink : sinks) sink->registeredOn = nullptr;
}

void Log::Write(LogLevel level, std::string_view text) {
    Log& state = Current();
    std::lock_guard lock(state.mutex);
    if (state.consoleEnabled) {
        // One write per line so lines from other threads never interleave mid-line.
        std::string line = fmt::format("[{}] {}\n", LogLevelName(level), text);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }
    for (LogSink* sink : state.sinks) sink->Take(level, text);
}

void Log::SetConsoleEnabled(bool enabled) {
    Log& state = Current();
    std::lock_guard lock(state.mutex);
    state.consoleEnabled = enabled;
}

void LogSink::Register() {
    Log& log = Log::Current();
    std::lock_guard lock(log.mutex);
    log.sinks.push_back(this);
    registeredOn = &log;
}

void LogSink::Unregister() {
    // Null if it never registered or if the log died first, when there is no mutex left to lock.
    if (!registeredOn) return;
    std::lock_guard lock(registeredOn->mutex);
    std::erase(registeredOn->sinks, this);
    registeredOn = nullptr;
}

LogCapture::LogCapture() { Register(); }

// Runs before the lines member is destroyed, so a thread still logging cannot hand a line to a
// dead vector.
LogCapture::~LogCapture() { Unregister(); }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& line) { return line.level == level && line.text == text; });
}

bool LogCapture::ContainsFragment(LogLevel level, std::string_view fragment) const {
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace engine
