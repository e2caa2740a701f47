/*
 * Checks that the writes made inside a transaction scope reach the file together or not at all.
 * Each test writes through one store and looks at the file through a second one opened on the same
 * path, since the writing store sees its own changes at once. Scopes may nest, and the outermost
 * one decides when the commit happens. The last test kills a child process inside a scope to show
 * that an unfinished one leaves no trace.
 */
#include "engine/data/PrefTransaction.h"

#include "engine/core/Log.h"
#include "tests/engine/data/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

class PrefTransactionTest : public ::testing::Test {
protected:
    // What another process opening the store now would read.
    std::int32_t OnDisk(const char* key) { return PrefStore::Open(file)->GetInt(key, -1); }

    test::TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite3";
    LogCapture log;
};

TEST_F(PrefTransactionTest, WritesReachTheFileWhenTheOutermostScopeEnds) {
    auto store = PrefStore::Open(file);
    // Written outside any scope, so the file has an older value to show while the scope is open.
    store->SetInt("CurrentCoins", 5);
    {
        PrefTransaction outer(*store);
        store->SetInt("CurrentCoins", 6);
        {
            PrefTransaction inner(*store);
            store->SetInt("SelectedLevel", 2);
            // A delete followed by a set of the same key must be applied in that order, leaving 7
            // and not a missing key.
            store->DeleteKey("CurrentCoins");
            store->SetInt("CurrentCoins", 7);
            EXPECT_EQ(store->GetInt("CurrentCoins"), 7);  // this process reads its own writes at once
        }
        EXPECT_EQ(OnDisk("CurrentCoins"), 5);  // the inner scope joined the outer one
        EXPECT_EQ(OnDisk("SelectedLevel"), -1);
        store->Save();  // a save inside the scope waits for the commit
        EXPECT_EQ(OnDisk("CurrentCoins"), 5);
    }
    EXPECT_EQ(OnDisk("CurrentCoins"), 7);
    EXPECT_EQ(OnDisk("SelectedLevel"), 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PrefTransactionTest, AWipeAndTheKeysWrittenBackCommitAsOne) {
    auto store = PrefStore::Open(file);
    store->SetInt("CurrentCoins", 40);
    store->SetInt("Game_0_Trash_3", -1);
    {
        PrefTransaction wipe(*store);
        store->SetInt("SelectedLevel", 5);
        store->DeleteAll();
        store->SetInt("CurrentCoins", 40);
        // The store's own view already lacks the wiped keys, including SelectedLevel, which was
        // set earlier in the same scope.
        EXPECT_EQ(store->Keys(), std::vector<std::string>{"CurrentCoins"});
        EXPECT_EQ(OnDisk("Game_0_Trash_3"), -1);
    }
    EXPECT_EQ(PrefStore::Open(file)->Keys(), std::vector<std::string>{"CurrentCoins"});
}

TEST_F(PrefTransactionTest, AnInMemoryStoreJustRunsTheWrites) {
    auto store = PrefStore::InMemory();
    PrefStore::Scope storeInstalled(*store);
    {
        // Takes no store argument, which is why one is installed as the current store above.
        PrefTransaction scope;
        store->SetInt("CurrentCoins", 3);
        store->DeleteAll();
        store->SetString("selectedModeKey", "Weed");
    }
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"selectedModeKey"});
}

// A child writes some keys, then starts the game-over wipe in a scope and is killed inside it.
TEST_F(PrefTransactionTest, AProcessKilledInsideAScopeLeavesNoneOfItsWrites) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        auto store = PrefStore::Open(file);
        // These two writes precede the scope, so they are finished and must survive the kill.
        store->SetInt("CurrentCoins", 250);
        store->SetInt("SelectedLevel", 1);
        PrefTransaction wipe(*store);
        store->DeleteAll();
        for (int i = 0; i < 100; ++i) store->SetInt("Game_0_Trash_" + std::to_string(i), -1);
        store->SetInt("SelectedLevel", 5);
        // The byte is sent after the last write of the scope, so the kill cannot come before the
        // wipe is under way.
        char done = 1;
        if (write(pipeEnds[1], &done, 1) != 1) _exit(1);
        // Holds the scope open until the signal arrives; returning would end it and commit.
        pause();
        _exit(0);
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 and fail
    // the test rather than hang.
    close(pipeEnds[1]);
    char done = 0;
    ASSERT_EQ(read(pipeEnds[0], &done, 1), 1);
    close(pipeEnds[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = PrefStore::Open(file);
    // Exactly the two early keys remain: the wipe was undone and none of the 100 trash keys
    // arrived.
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"CurrentCoins", "SelectedLevel"}));
    EXPECT_EQ(store->GetInt("CurrentCoins"), 250);
    EXPECT_EQ(store->GetInt("SelectedLevel"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine
