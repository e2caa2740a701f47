/*
 * Checks that a data folder has one holder at a time and that a refused caller gets null and an
 * error line describing the holder. The holder is in turn this process, a forked child that gets
 * killed, and a bare flock on a file with made-up contents. Each test has its own folder and log
 * from the fixture.
 */
#include "engine/data/DataDirLock.h"

#include "engine/core/Log.h"
#include "tests/engine/data/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

class DataDirLockTest : public ::testing::Test {
protected:
    test::TempDir dir;
    LogCapture log;
};

TEST_F(DataDirLockTest, ASecondGameOnTheFolderIsRefusedAndToldWhoHasIt) {
    {
        auto first = DataDirLock::Acquire(dir.Path());
        ASSERT_TRUE(first);
        // Both attempts come from one process, so the lock has to clash between two openings and
        // not just between two processes.
        EXPECT_EQ(DataDirLock::Acquire(dir.Path()), nullptr);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "Data folder " + dir.Path().string() + " is in use by pid " +
                                                              std::to_string(getpid()) + " on host "));
        EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, ": curbside_tests"));
    }
    EXPECT_TRUE(DataDirLock::Acquire(dir.Path()));  // the first one let go
}

// A game killed while holding the folder leaves it free for the next.
TEST_F(DataDirLockTest, AKilledHolderFreesTheFolder) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The lock needs a name here so that it lives through pause() until the kill.
        auto lock = DataDirLock::Acquire(dir.Path());
        char held = lock ? 1 : 0;
        if (write(pipeEnds[1], &held, 1) != 1) _exit(1);
        pause();
        // The child leaves through _exit so that it never runs the parent's test teardown or exit
        // handlers.
        _exit(0);
    }
    char held = 0;
    // Blocks until the child has tried for the lock; without this the parent could get there
    // first.
    ASSERT_EQ(read(pipeEnds[0], &held, 1), 1);
    ASSERT_EQ(held, 1);
    EXPECT_EQ(DataDirLock::Acquire(dir.Path()), nullptr);
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "is in use by pid " + std::to_string(child) + " on host "));
    kill(child, SIGKILL);
    // The kill takes effect in its own time, so wait for the child to be gone before trying the
    // folder again.
    waitpid(child, nullptr, 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    EXPECT_TRUE(DataDirLock::Acquire(dir.Path()));
}

// The lock file is anyone's to write; what it says reaches the log as one short plain line.
TEST_F(DataDirLockTest, TheHolderLineIsReadAsPlainText) {
    struct Case { std::string written; std::string said; };
    // The escape byte becomes a question mark and the text ends at the newline. The long line is
    // cut at 200 characters: 6 for "pid 2 " and 194 of the 500 x's.
    for (const Case& c : {Case{"pid 1 \x1b[2J\nforged line", "in use by pid 1 ?[2J; one game"},
                          Case{"pid 2 " + std::string(500, 'x'),
                               "in use by pid 2 " + std::string(194, 'x') + "; one game"}}) {
        const std::filesystem::path file = dir / DataDirLock::kFileName;
        std::ofstream(file, std::ios::trunc) << c.written;
        // Locking the file directly, not through Acquire, keeps the text just written as the
        // holder line.
        int holder = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(flock(holder, LOCK_EX), 0);
        log.Clear();
        EXPECT_EQ(DataDirLock::Acquire(dir.Path()), nullptr);
        close(holder);
        EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, c.said)) << c.said;
    }
}

}  // namespace
}  // namespace engine
