#include "engine/data/PrefStore.h"

#include "engine/core/Log.h"
#include "tests/engine/data/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

class PrefStoreTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite3";
    LogCapture log;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

mode_t Permissions(const std::filesystem::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// One key of each kind, plus one that changed kind; every typed get, with its expected result.
void Fill(PrefStore& store) {
    store.SetInt("int", std::numeric_limits<std::int32_t>::min());
    store.SetFloat("float", 0.1f);
    store.SetString("string", "Trash \xc3\xa9");
    store.SetInt("changed", 5);
    store.SetString("changed", "now text");
}

void ExpectFilled(const PrefStore& store) {
    struct Case { const char* key; std::int32_t asInt; float asFloat; const char* asString; std::optional<PrefKind> kind; };
    const std::int32_t minInt = std::numeric_limits<std::int32_t>::min();
    for (const Case& c : {Case{"int", minInt, -1.5f, "dflt", PrefKind::Int},
                          Case{"float", -7, 0.1f, "dflt", PrefKind::Float},
                          Case{"string", -7, -1.5f, "Trash \xc3\xa9", PrefKind::String},
                          Case{"changed", -7, -1.5f, "now text", PrefKind::String},
                          Case{"missing", -7, -1.5f, "dflt", std::nullopt}}) {
        EXPECT_EQ(store.GetInt(c.key, -7), c.asInt) << c.key;
        EXPECT_EQ(store.GetFloat(c.key, -1.5f), c.asFloat) << c.key;
        EXPECT_EQ(store.GetString(c.key, "dflt"), c.asString) << c.key;
        EXPECT_EQ(store.Kind(c.key), c.kind) << c.key;
        EXPECT_EQ(store.HasKey(c.key), c.kind.has_value()) << c.key;
    }
}

TEST_F(PrefStoreTest, TypedGetGivesTheDefaultForAbsentKeysAndOtherKinds) {
    auto memory = PrefStore::InMemory();
    Fill(*memory);
    ExpectFilled(*memory);

    Fill(*PrefStore::Open(file));
    ExpectFilled(*PrefStore::Open(file));  // and exactly so after a reopen
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PrefStoreTest, KeysDifferingInCaseStayApart) {
    {
        auto store = PrefStore::Open(file);
        store->SetInt("SelectedLevel", 3);
        store->SetInt("selectedLevel", 1);
        store->SetInt("TotalLevels", 4);
        store->SetInt("totalLevels", 2);
        store->DeleteKey("totalLevels");
        store->DeleteKey("never written");
    }
    auto store = PrefStore::Open(file);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"SelectedLevel", "TotalLevels", "selectedLevel"}));
    EXPECT_EQ(store->GetInt("SelectedLevel"), 3);
    EXPECT_EQ(store->GetInt("selectedLevel"), 1);
    EXPECT_FALSE(store->HasKey("totalLevels"));
}

TEST_F(PrefStoreTest, DeleteAllEmptiesTheStoreForGood) {
    {
        auto store = PrefStore::Open(file);
        Fill(*store);
        store->DeleteAll();
        EXPECT_TRUE(store->Keys().empty());
        store->SetInt("SelectedLevel", 0);  // the game writes right after its wipe
    }
    EXPECT_EQ(PrefStore::Open(file)->Keys(), std::vector<std::string>{"SelectedLevel"});
}

TEST_F(PrefStoreTest, SaveFoldsEveryWriteIntoTheStoreFileItself) {
    auto store = PrefStore::Open(file);
    store->SetFloat("ElapsedTime", 12.5f);
    store->Save();
    // The database file alone, without its -wal, must already hold the write.
    std::filesystem::copy_file(file, dir / "copy.sqlite3");
    EXPECT_EQ(PrefStore::Open(dir / "copy.sqlite3")->GetFloat("ElapsedTime"), 12.5f);
}

TEST_F(PrefStoreTest, StoreFilesAreOwnerOnly) {
    auto store = PrefStore::Open(file);
    store->SetInt("CurrentCoins", 10);
    EXPECT_EQ(Permissions(file), 0600u);
    EXPECT_EQ(Permissions(dir / "prefs.sqlite3-wal"), 0600u);
}

TEST_F(PrefStoreTest, GarbageFileIsMovedAsideAndAFreshStoreStarts) {
    std::string garbage(5000, '\x7f');
    std::ofstream(file, std::ios::binary) << garbage;
    std::ofstream(dir / "prefs.sqlite3-shm", std::ios::binary) << garbage;
    {
        auto store = PrefStore::Open(file);
        EXPECT_TRUE(store->Keys().empty());
        store->SetInt("CurrentCoins", 7);
    }
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "Preference store " + file.string() + " is unreadable"));

    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-")) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), garbage);
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "moved it to " + aside[0].string()));

    log.Clear();
    EXPECT_EQ(PrefStore::Open(file)->GetInt("CurrentCoins"), 7);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PrefStoreTest, StoreThatCannotBeCreatedLivesInMemory) {
    auto store = PrefStore::Open(dir / "no such folder" / "prefs.sqlite3");
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "keeping preferences in memory for this run"));
    EXPECT_TRUE(store->File().empty());
    store->SetString("selectedModeKey", "Weed");
    EXPECT_EQ(store->GetString("selectedModeKey"), "Weed");
}

// A child process writes a stream of keys and reports each finished write through a pipe; it is
// killed mid-stream. Every reported write must be in the store, which must open cleanly.
TEST_F(PrefStoreTest, EveryFinishedWriteSurvivesAKilledProcess) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        auto store = PrefStore::Open(file);
        for (std::int32_t i = 0; i < 1'000'000; ++i) {
            std::string key = "Game_0_Trash_" + std::to_string(i);
            if (i % 3 == 0) store->SetInt(key, i);
            else if (i % 3 == 1) store->SetFloat(key, static_cast<float>(i) + 0.5f);
            else store->SetString(key, std::to_string(i));
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    std::int32_t reported = -1;
    std::int32_t next = 0;
    while (reported < 2000 && read(pipeEnds[0], &next, sizeof next) == sizeof next) reported = next;
    kill(child, SIGKILL);
    // Reports already in the pipe are writes that finished before the kill.
    while (read(pipeEnds[0], &next, sizeof next) == sizeof next) reported = next;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";

    auto store = PrefStore::Open(file);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    for (std::int32_t i = 0; i <= reported; ++i) {
        std::string key = "Game_0_Trash_" + std::to_string(i);
        ASSERT_TRUE(store->HasKey(key)) << key;
        if (i % 3 == 0) ASSERT_EQ(store->GetInt(key, -1), i);
        else if (i % 3 == 1) ASSERT_EQ(store->GetFloat(key), static_cast<float>(i) + 0.5f);
        else ASSERT_EQ(store->GetString(key), std::to_string(i));
    }
}

TEST(PrefStoreCurrent, FallsBackToAFreshInMemoryStore) {
    PrefStore::SetCurrent(nullptr);
    PrefStore::Current().SetInt("CurrentCoins", 5);
    {
        auto store = PrefStore::InMemory();
        PrefStore::SetCurrent(store.get());
        EXPECT_FALSE(PrefStore::Current().HasKey("CurrentCoins"));
        PrefStore::Current().SetInt("PlayerLevel", 2);
        EXPECT_EQ(store->GetInt("PlayerLevel"), 2);
    }
    // The destroyed store unset itself; the old fallback was dropped with the first SetCurrent.
    EXPECT_TRUE(PrefStore::Current().Keys().empty());
    PrefStore::SetCurrent(nullptr);
}

}  // namespace
}  // namespace engine
