#pragma once
// The game's log: three levels, the exact text the game writes, and sinks.
// Console lines read "[info] text", "[warning] text", "[error] text". The log in use is the
// installed one (the game's session, a test's fixture), else a fallback: the owner installs it
// before any thread that logs starts and removes it after they have stopped.
#include "engine/core/Service.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink;

class Log : public Service<Log> {
public:
    Log() = default;
    // Sinks still registered are let go: they take no more lines.
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    static std::unique_ptr<Log> MakeFallback() { return std::make_unique<Log>(); }

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view text);

    // The console sink is on by default; tests and tools may silence it.
    static void SetConsoleEnabled(bool enabled);

private:
    friend class LogSink;
    std::mutex mutex;
    bool consoleEnabled = true;
    std::vector<LogSink*> sinks;
};

// Is handed every line written to the log in use when it registered, while it is registered.
// Take runs under the log's lock, on the writing thread: it must not log.
class LogSink {
public:
    virtual void Take(LogLevel level, std::string_view text) = 0;

protected:
    LogSink() = default;
    ~LogSink() = default;
    void Register();
    void Unregister();

private:
    friend class Log;
    Log* registeredOn = nullptr;
};

// Collects every line written while it lives; tests read it.
class LogCapture final : public LogSink {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(LogLevel level, std::string_view text) const;
    // True when some line of the level contains the fragment.
    bool ContainsFragment(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { lines.clear(); }

    void Take(LogLevel level, std::string_view text) override { lines.push_back({level, std::string(text)}); }

private:
    std::vector<LogLine> lines;
};

}  // namespace engine
