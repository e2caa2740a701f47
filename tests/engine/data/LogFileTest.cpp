// The log file a player attaches to a bug report: a file a run, the last few runs kept, capped.
#include "engine/data/LogFile.h"

#include "tests/engine/data/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace engine {
namespace {

// Binary mode keeps the bytes exactly as written, since the tests compare line ends and file
// sizes.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LogFile, EachRunStartsAFileWithWhatCameBeforeAndTheLastRunsAreKept) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "curbside.log";
    // The loop opens one run more than is kept. The texts expected below imply four kept runs: run
    // 5 ends in curbside.log, runs 4, 3 and 2 in the numbered files, and run 1 is gone.
    for (int run = 1; run <= LogFile::kKeptRuns + 1; ++run) {
        const LogLine before{LogLevel::Warning, fmt::format("run {} before", run)};
        std::unique_ptr<LogFile> log = LogFile::Open(file, {&before, 1});
        ASSERT_TRUE(log);
        Log::Info("run {} playing", run);
    }
    // The last LogFile was destroyed with the loop body, so this line must not show up in the
    // exact comparison below.
    Log::Info("after every run closed");
    EXPECT_EQ(Read(file), "[warning] run 5 before\n[info] run 5 playing\n");
    for (int runsAgo = 1; runsAgo < LogFile::kKeptRuns; ++runsAgo)
        EXPECT_EQ(Read(LogFile::RunFile(file, runsAgo)), fmt::format("[warning] run {0} before\n[info] run {0} playing\n", 5 - runsAgo))
            << runsAgo;
    EXPECT_EQ(LogFile::RunFile(file, 2).filename(), "curbside.2.log");
    EXPECT_FALSE(std::filesystem::exists(LogFile::RunFile(file, LogFile::kKeptRuns)));
}

TEST(LogFile, ARunThatLogsInALoopStopsAtTheCapWithOneLine) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "curbside.log";
    {
        Log quiet;
        Log::Scope quietInstalled{quiet};
        Log::SetConsoleEnabled(false);
        std::unique_ptr<LogFile> log = LogFile::Open(file, {});
        ASSERT_TRUE(log);
        const std::string line(1000, 'x');
        // Each line takes over 1000 bytes with its level and line end, so ten lines beyond the
        // quotient pass the cap for certain.
        for (std::uintmax_t i = 0; i < LogFile::kMaxBytes / 1000 + 10; ++i) Log::Info(line);
    }
    const std::string text = Read(file);
    // The 200 bytes of slack leave room for the closing warning.
    EXPECT_LE(text.size(), LogFile::kMaxBytes + 200);
    EXPECT_TRUE(text.ends_with("[warning] The log file is full: later lines of this run go to the console only\n"));
}

TEST(LogFile, AFileThatCannotBeWrittenLeavesTheConsoleAlone) {
    test::TempDir dir;
    // A plain file standing where a folder is needed blocks the path even for root, which
    // permission bits would not.
    std::ofstream(dir / "not-a-folder") << "x";
    LogCapture capture;
    EXPECT_FALSE(LogFile::Open(dir / "not-a-folder" / "curbside.log", {}));
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "cannot be written: the log goes to the console only"));
}

}  // namespace
}  // namespace engine
