#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool consoleEnabled = true;
    std::vector<LogSink*> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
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
    std::lock_guard lock(State().mutex);
    State().consoleEnabled = enabled;
}

void LogSink::Register() {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(this);
}

void LogSink::Unregister() {
    std::lock_guard lock(State().mutex);
    std::erase(State().sinks, this);
}

LogCapture::LogCapture() { Register(); }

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
