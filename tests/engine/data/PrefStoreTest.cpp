/*
 * Checks the preference store from its public calls down to its files on disk. The usual path is
 * to open a store in a temporary folder, write typed keys, destroy the store, then open the same
 * path again, because the second open shows what was really kept. The fixture's log capture is
 * shared by all steps of a test, so it is cleared before a step whose messages are counted. Harder
 * conditions come from outside the store: a raw SQLite connection that writes or holds a lock, a
 * forked child that is killed, and permission bits met by an unprivileged child.
 */
#include "engine/data/PrefStore.h"

#include "engine/core/Log.h"
#include "engine/data/PrefTransaction.h"
#include "tests/engine/data/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <future>
#include <mutex>
#include <grp.h>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

class PrefStoreTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // Built from dir, so dir must stay declared above it.
    std::filesystem::path file = dir / "prefs.sqlite3";
    LogCapture log;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

mode_t Permissions(const std::filesystem::path& path) {
    // Zeroed first, so a path that stat cannot read gives 0 and fails the comparison instead of
    // returning leftover memory.
    struct stat info {};
    stat(path.c_str(), &info);
    // The mask drops the file type bits that st_mode also carries.
    return info.st_mode & 0777;
}

// One key of each kind, plus one that changed kind; every typed get, with its expected result.
void Fill(PrefStore& store) {
    // The lowest int checks the sign and the full 32-bit range in one value.
    store.SetInt("int", std::numeric_limits<std::int32_t>::min());
    store.SetFloat("float", 0.1f);
    store.SetString("string", "Trash \xc3\xa9");
    store.SetInt("changed", 5);
    // Setting a key again with another kind must replace both the value and the kind.
    store.SetString("changed", "now text");
}

void ExpectFilled(const PrefStore& store) {
    // A row holds what each typed get must return for one key. The defaults -7, -1.5 and "dflt"
    // are values Fill never stores, so a default cannot pass for a stored value: "float" must give
    // -7 as an int, 0.1f as a float and "dflt" as a string.
    struct Case { const char* key; std::int32_t asInt; float asFloat; const char* asString; std::optional<PrefKind> kind; };
    const std::int32_t minInt = std::numeric_limits<std::int32_t>::min();
    for (const Case& c : {Case{"int", minInt, -1.5f, "dflt", PrefKind::Int},
                          Case{"float", -7, 0.1f, "dflt", PrefKind::Float},
                          Case{"string", -7, -1.5f, "Trash \xc3\xa9", PrefKind::String},
                          Case{"changed", -7, -1.5f, "now text", PrefKind::String},
                          Case{"missing", -7, -1.5f, "dflt", std::nullopt}}) {
        EXPECT_EQ(store.GetInt(c.key, -7), c.asInt) << c.key;
        // Exact equality is right even for 0.1f, as a float widened to SQLite's double and
        // narrowed back is unchanged.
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

    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // the next line opens it.
    Fill(*PrefStore::Open(file));
    ExpectFilled(*PrefStore::Open(file));  // and exactly so after a reopen
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// "SelectedLevel" stored as the string "2" reads as the caller's default, and says so once.
TEST_F(PrefStoreTest, AReadOfAnotherKindSaysSoOnceNamingTheKey) {
    auto store = PrefStore::InMemory();
    store->SetString("SelectedLevel", "2");
    log.Clear();
    EXPECT_EQ(store->GetInt("SelectedLevel", 0), 0);
    EXPECT_EQ(store->GetFloat("SelectedLevel", 1.5f), 1.5f);
    EXPECT_EQ(store->GetInt("SelectedLevel", 0), 0);
    EXPECT_EQ(store->GetString("SelectedLevel"), "2");
    // Three reads asked for the wrong kind, two as int and one as float, yet one warning is
    // expected: the limit is per key, not per kind asked for. Its text names the int because that
    // read came first.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Preference \"SelectedLevel\" holds a string, not an int; read as the default"));
}

TEST_F(PrefStoreTest, KeysDifferingInCaseStayApart) {
    {
        auto store = PrefStore::Open(file);
        store->SetInt("SelectedLevel", 3);
        store->SetInt("selectedLevel", 1);
        store->SetInt("TotalLevels", 4);
        store->SetInt("totalLevels", 2);
        // Removing the lower-case key must leave "TotalLevels" in place, and removing a key that
        // was never written must do no harm to the others.
        store->DeleteKey("totalLevels");
        store->DeleteKey("never written");
    }
    auto store = PrefStore::Open(file);
    // Keys come back in byte order, where upper case sorts before lower case, so "TotalLevels"
    // precedes "selectedLevel".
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

TEST_F(PrefStoreTest, ASaveIsSyncedOffTheCallingThreadWithinASecond) {
    auto store = PrefStore::Open(file);
    std::promise<std::thread::id> synced;
    std::future<std::thread::id> syncer = synced.get_future();
    // The hook may fire more than once, and a second set_value on the promise would throw. The
    // flag also keeps a later call away from synced, which is destroyed before store is. A
    // once_flag cannot be copied, so it sits behind a shared_ptr to keep the lambda copyable.
    store->SetSavedHook([&synced, once = std::make_shared<std::once_flag>()] {
        std::call_once(*once, [&] { synced.set_value(std::this_thread::get_id()); });
    });
    store->SetInt("CurrentCoins", 120);
    EXPECT_TRUE(store->Save());
    // The timed wait has to pass before get() is called, as get() alone would block for as long as
    // no sync came.
    ASSERT_EQ(syncer.wait_for(std::chrono::seconds(1)), std::future_status::ready);
    EXPECT_NE(syncer.get(), std::this_thread::get_id());
}

TEST_F(PrefStoreTest, ClosingFoldsEveryWriteIntoTheStoreFileItself) {
    {
        auto store = PrefStore::Open(file);
        store->SetFloat("ElapsedTime", 12.5f);
        store->Save();
        store->SetInt("CurrentCoins", 7);  // after the last Save: the close still keeps it
    }
    // The database file alone, without its -wal, must hold every write.
    std::filesystem::copy_file(file, dir / "copy.sqlite3");
    auto copy = PrefStore::Open(dir / "copy.sqlite3");
    EXPECT_EQ(copy->GetFloat("ElapsedTime"), 12.5f);
    EXPECT_EQ(copy->GetInt("CurrentCoins"), 7);
}

TEST_F(PrefStoreTest, StoreFilesAreOwnerOnly) {
    auto store = PrefStore::Open(file);
    // The write makes sure there is a -wal file to look at; a missing one would read as
    // permissions 0.
    store->SetInt("CurrentCoins", 10);
    EXPECT_EQ(Permissions(file), 0600u);
    EXPECT_EQ(Permissions(dir / "prefs.sqlite3-wal"), 0600u);
}

TEST_F(PrefStoreTest, GarbageFileIsMovedAsideAndAFreshStoreStarts) {
    // These bytes lack the header that every SQLite database starts with, so the file cannot be
    // opened as one.
    std::string garbage(5000, '\x7f');
    std::ofstream(file, std::ios::binary) << garbage;
    // A damaged companion file lies beside the store too. It must neither spoil the fresh store
    // nor turn up as a second moved-aside file, since exactly one is expected below.
    std::ofstream(dir / "prefs.sqlite3-shm", std::ios::binary) << garbage;
    {
        auto store = PrefStore::Open(file);
        EXPECT_TRUE(store->Keys().empty());
        store->SetInt("CurrentCoins", 7);
    }
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "Preference store " + file.string() + " is corrupt"));

    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-")) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    // The moved file keeps its bytes, so whatever the player had can still be examined.
    EXPECT_EQ(ReadFile(aside[0]), garbage);
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "moved it to " + aside[0].string()));

    log.Clear();
    // The second open must find the fresh store in order; an error here would mean that every run
    // starts over.
    EXPECT_EQ(PrefStore::Open(file)->GetInt("CurrentCoins"), 7);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Runs SQL on a store file as another program would have left it.
void WriteWithSqlite(const std::filesystem::path& file, const char* sql) {
    sqlite3* raw = nullptr;
    // An ASSERT returns from this helper only, so the calling test carries on after a failure
    // here.
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    // Closed before returning, so the store under test opens a file that no other connection
    // holds.
    sqlite3_close(raw);
}

// Moved-aside files are recognised by their name prefix alone, and their order in the result is
// not defined.
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-")) aside.push_back(entry.path());
    return aside;
}

// A database that is not a store would refuse every write, run after run: it is moved aside once,
// as a damaged store is, and the next runs save again.
TEST_F(PrefStoreTest, ADatabaseOfAnotherShapeIsMovedAsideOnce) {
    struct Case { const char* name; const char* sql; const char* why; };
    // A table named prefs is not enough to pass as a store. The second case has the right column
    // names and differs in the key's declared type, and the third has a proper prefs table but is
    // refused for the extra table beside it.
    for (const Case& c : {Case{"other columns", "CREATE TABLE prefs (name TEXT, data BLOB)", "its table prefs has other columns"},
                          Case{"a key of another type", "CREATE TABLE prefs (key INTEGER PRIMARY KEY, value)",
                               "its table prefs has other columns"},
                          Case{"another table beside it",
                               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; CREATE TABLE scores (x)",
                               "it holds the table 'scores'"},
                          Case{"a view in its place", "CREATE VIEW prefs AS SELECT 'k' AS key, 1 AS value",
                               "it holds the view 'prefs'"}}) {
        // Each case gets its own folder, so the count of moved-aside files below cannot include
        // one from an earlier case.
        test::TempDir caseDir;
        const std::filesystem::path store = caseDir / "prefs.sqlite3";
        WriteWithSqlite(store, c.sql);
        log.Clear();
        {
            auto opened = PrefStore::Open(store);
            // Once the foreign file is out of the way the new store is on disk, not a fallback in
            // memory.
            EXPECT_FALSE(opened->ProgressNotSaved()) << c.name;
            opened->SetInt("CurrentCoins", 7);
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name;
        EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "Preference store " + store.string() + " is corrupt (not a "
                                                          "preference store: " + c.why + "); moved it to")) << c.name;
        EXPECT_EQ(MovedAside(caseDir.Path()).size(), 1u) << c.name;

        log.Clear();
        // The reopen shows both halves of the rule: the value was saved, and the replacement is
        // accepted without being moved aside again.
        EXPECT_EQ(PrefStore::Open(store)->GetInt("CurrentCoins"), 7) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.name;
    }
}

TEST_F(PrefStoreTest, AnEmptyStoreFileIsSaidToStartAfresh) {
    // SQLite takes a zero-length file for a new database and reports no damage, so the store has
    // to notice the case itself. It is a warning, not an error, because saving still works.
    std::ofstream(file, std::ios::binary).flush();
    {
        auto store = PrefStore::Open(file);
        EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                 "Preference store " + file.string() + " was an empty file; started a fresh store in its place"));
        store->SetInt("CurrentCoins", 7);
    }
    log.Clear();
    EXPECT_EQ(PrefStore::Open(file)->GetInt("CurrentCoins"), 7);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// Another program may leave a 64-bit int; the nearest 32-bit one is what the game can use.
TEST_F(PrefStoreTest, AnIntBeyond32BitsIsClampedAndTheRepairIsKept) {
    // The value column has no declared type, so SQLite keeps each number as the 64-bit integer
    // given here. Both lie outside the 32-bit range, one beyond each end.
    WriteWithSqlite(file, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                          "INSERT INTO prefs VALUES ('CurrentCoins', 5000000000), ('debt', -5000000000)");
    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();
    {
        auto store = PrefStore::Open(file);
        EXPECT_EQ(store->GetInt("CurrentCoins"), kTop);
        EXPECT_EQ(store->GetInt("debt"), kBottom);
        EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                 "Preference \"CurrentCoins\" holds 5000000000, which is no 32-bit int; using 2147483647"));
        // One warning for each of the two clamped keys, none for reading them.
        EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    }
    log.Clear();
    auto reopened = PrefStore::Open(file);
    EXPECT_EQ(reopened->GetInt("CurrentCoins"), kTop);
    EXPECT_EQ(reopened->GetInt("debt"), kBottom);
    // No warning on the second open means the clamped values were written back, so the file now
    // holds 2147483647 and -2147483648.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// SQLite would keep a NaN as NULL, which reads as no value at all: the key would be lost.
TEST_F(PrefStoreTest, AFloatThatIsNotFiniteIsRefusedAndTheKeyKeepsItsValue) {
    {
        auto store = PrefStore::Open(file);
        store->SetFloat("lookSensitivity", 2.5f);
        for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()})
            store->SetFloat("lookSensitivity", bad);
        EXPECT_EQ(store->GetFloat("lookSensitivity"), 2.5f);
        // Each of the three refused values is reported, unlike reads of the wrong kind, which are
        // reported once per key.
        EXPECT_EQ(log.Count(LogLevel::Error), 3);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Preference \"lookSensitivity\" not set: nan is not a finite float"));
    }
    auto reopened = PrefStore::Open(file);
    EXPECT_EQ(reopened->Kind("lookSensitivity"), PrefKind::Float);
    EXPECT_EQ(reopened->GetFloat("lookSensitivity"), 2.5f);
}

TEST_F(PrefStoreTest, StoreThatCannotBeCreatedLivesInMemory) {
    // The parent folder is missing and is not created, so there is no place for the file.
    auto store = PrefStore::Open(dir / "no such folder" / "prefs.sqlite3");
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "progress will not be saved this run"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(store->ProgressNotSaved());
    // An empty path marks a store that has no file behind it.
    EXPECT_TRUE(store->File().empty());
    store->SetString("selectedModeKey", "Weed");
    EXPECT_EQ(store->GetString("selectedModeKey"), "Weed");
}

// A child process writes a stream of keys and reports each finished write through a pipe; it is
// killed mid-stream. Every reported write must be in the store, which must open cleanly.
TEST_F(PrefStoreTest, EveryFinishedWriteSurvivesAKilledProcess) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The parent forks before it opens the store, as an SQLite connection must not be carried
    // across a fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        auto store = PrefStore::Open(file);
        // Far more keys than the parent waits for, so the child is still writing when the kill
        // lands.
        for (std::int32_t i = 0; i < 1'000'000; ++i) {
            std::string key = "Game_0_Trash_" + std::to_string(i);
            if (i % 3 == 0) store->SetInt(key, i);
            else if (i % 3 == 1) store->SetFloat(key, static_cast<float>(i) + 0.5f);
            else store->SetString(key, std::to_string(i));
            // Saves keep the writer thread syncing and folding the log while the kill lands.
            if (i % 40 == 0) store->Save();
            // The index is sent only after the set call has returned, so a report stands for a
            // finished write. Four bytes are written to a pipe in one piece, so the parent does
            // not read half an index.
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
        // _exit runs no destructors, so the child does not tear down its copy of the fixture,
        // whose folder the parent still needs.
        _exit(0);
    }
    // The parent must drop its own copy of the write end. While any copy is open the draining read
    // after the kill would wait forever instead of seeing the end of the pipe.
    close(pipeEnds[1]);
    // With no report at all, -1 leaves the checking loop below with nothing to check.
    std::int32_t reported = -1;
    std::int32_t next = 0;
    while (reported < 2000 && read(pipeEnds[0], &next, sizeof next) == sizeof next) reported = next;
    kill(child, SIGKILL);
    // Reports already in the pipe are writes that finished before the kill.
    while (read(pipeEnds[0], &next, sizeof next) == sizeof next) reported = next;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A normal exit would mean that no write was interrupted, and the test would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";

    auto store = PrefStore::Open(file);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Checking stops at the last reported index because one more write may have finished without
    // its report. The kind follows from the index as in the child: 0 is the int 0, 1 the float 1.5
    // and 2 the string "2".
    for (std::int32_t i = 0; i <= reported; ++i) {
        std::string key = "Game_0_Trash_" + std::to_string(i);
        ASSERT_TRUE(store->HasKey(key)) << key;
        if (i % 3 == 0) ASSERT_EQ(store->GetInt(key, -1), i);
        else if (i % 3 == 1) ASSERT_EQ(store->GetFloat(key), static_cast<float>(i) + 0.5f);
        else ASSERT_EQ(store->GetString(key), std::to_string(i));
    }
}

// Another program writing the store: its own connection, holding the write lock until Release.
class WriteLock {
public:
    explicit WriteLock(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &connection);
        // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would take it only at the
        // first write.
        EXPECT_EQ(sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~WriteLock() {
        // After an explicit Release this second COMMIT finds no open transaction and returns an
        // error, which is ignored.
        Release();
        sqlite3_close(connection);
    }
    void Release() { sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr); }
    // What the file holds for `key` as that program sees it: the int, or -1.
    int Read(const char* key) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(connection, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr);
        // SQLITE_STATIC makes SQLite use the caller's bytes without copying them, so key must stay
        // valid until the statement is finalized.
        sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
        int value = sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_int(select, 0) : -1;
        // A statement left open would make sqlite3_close refuse to close the connection.
        sqlite3_finalize(select);
        return value;
    }

private:
    sqlite3* connection = nullptr;
};

TEST_F(PrefStoreTest, WritesToABusyStoreAreKeptAndLandInOrderLater) {
    auto store = PrefStore::Open(file);
    store->SetInt("CurrentCoins", 1);
    store->SetInt("Stale", 1);
    {
        WriteLock other(file);
        // The set, the delete and the transaction below all meet the lock. None may fail or block
        // the game for good; the store keeps them in memory and serves its own reads from them.
        store->SetInt("CurrentCoins", 2);
        store->DeleteKey("Stale");
        {
            PrefTransaction levelAdvance(*store);
            store->SetInt("SelectedLevel", 3);
            store->SetInt("CurrentCoins", 4);
        }
        store->Save();
        EXPECT_EQ(store->GetInt("CurrentCoins"), 4);
        // The file still holds the value from before the lock, while the store above already
        // answers 4.
        EXPECT_EQ(other.Read("CurrentCoins"), 1);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // one line for the whole busy spell
        EXPECT_TRUE(log.ContainsFragment(LogLevel::Warning, "Preference store " + file.string() + " is busy"));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_FALSE(store->ProgressNotSaved());
        // A game starting now reads the store and may write it later: busy is not read-only.
        auto starting = PrefStore::Open(file);
        EXPECT_FALSE(starting->ProgressNotSaved());
        // The kept changes belong to the first store object, so a store opened now sees only the
        // file.
        EXPECT_EQ(starting->GetInt("CurrentCoins"), 1);
    }
    store->SetInt("PlayerLevel", 5);  // the next write carries the kept ones along
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Info, "took the changes kept for it (4)"));
    // The first store is still open, so what is read here was brought by the PlayerLevel write and
    // not by closing.
    auto reopened = PrefStore::Open(file);
    // "Stale" is absent because the kept delete was applied too, and the 4 below shows that the
    // later of the two kept coin values won.
    EXPECT_EQ(reopened->Keys(), (std::vector<std::string>{"CurrentCoins", "PlayerLevel", "SelectedLevel"}));
    EXPECT_EQ(reopened->GetInt("CurrentCoins"), 4);
    EXPECT_EQ(reopened->GetInt("SelectedLevel"), 3);
}

TEST_F(PrefStoreTest, ClosingTheStoreWaitsForABusyStoreToTakeTheKeptChanges) {
    {
        auto store = PrefStore::Open(file);
        WriteLock other(file);
        store->SetInt("CurrentCoins", 9);
        // Another thread has to release the lock, since this one is held up in reset() until the
        // store can write.
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            other.Release();
        });
        store.reset();
        // Joining before the block ends keeps two threads from using the lock's connection at
        // once, as its destructor uses it again.
        release.join();
    }
    EXPECT_EQ(PrefStore::Open(file)->GetInt("CurrentCoins"), 9);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Root may read and write whatever the permission bits say, so these cases run in a child process
// that gives root up for the "nobody" user (or in a plain child when the tests are not root).
class PrefStorePermissionTest : public PrefStoreTest {
protected:
    static constexpr uid_t kNobody = 65534;

    // Runs the body in a forked child without root rights. Failures inside are printed by the
    // child, but its memory is lost on exit, so only the exit status tells the parent to fail the
    // test.
    void AsPlainUser(const std::function<void()>& body) {
        if (geteuid() == 0) {
            // Done while still root, so the unprivileged child can create files in the folder.
            ASSERT_EQ(chown(dir.Path().c_str(), kNobody, kNobody), 0);
        }
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The order matters: once the user id is given up, the process may no longer change
            // its groups. The chain stops at the first call that fails.
            const bool dropped =
                geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0);
            // Code 3 stands apart from the 1 of a failed expectation. The message below prints the
            // raw wait status, so on Linux 3 shows as 768 and 1 as 256.
            if (!dropped) _exit(3);
            body();
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }

    static std::vector<std::string> DirEntries(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        // Directory order is unspecified, so the names are sorted to make two listings comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A store the game cannot write is never taken for a corrupt one: it stays as it is, the run goes
// on in memory with whatever could be read, and the player is told.
TEST_F(PrefStorePermissionTest, AStoreThatCannotBeWrittenIsLeftUntouched) {
    struct Case { const char* name; mode_t fileMode; mode_t dirMode; bool afterACrash; bool readable; };
    // The modes are set after the store has been written and closed. With 0000 nothing can be
    // read, so gets return their defaults. A folder at 0500 can be listed and entered, but no file
    // can be created in it.
    const Case cases[] = {{"unreadable file", 0000, 0700, false, false},
                          {"read-only file", 0400, 0700, false, true},
                          {"read-only folder", 0600, 0500, false, true},
                          {"read-only folder after a crash", 0600, 0500, true, true},
                          {"read-only file after a crash", 0400, 0700, true, true}};
    AsPlainUser([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::filesystem::path data = dir / c.name;
            const std::filesystem::path store = data / "prefs.sqlite3";
            std::filesystem::create_directory(data);
            {
                auto writer = PrefStore::Open(store);
                writer->SetInt("CurrentCoins", 7);
                writer->Save();
                writer->SetInt("SelectedLevel", 2);  // only in the -wal
                // A killed game leaves its -wal behind; a copy of the files is what that looks like.
                if (c.afterACrash)
                    for (const char* suffix : {"", "-wal"})
                        std::filesystem::copy_file(store.string() + suffix, dir / (std::string("crashed") + suffix),
                                                   std::filesystem::copy_options::overwrite_existing);
            }
            // Closing the writer folded its log into the store file. Putting the copied pair back
            // undoes that, so SelectedLevel is once more found only in the -wal. The -shm is not
            // restored, and in a folder at 0500 no new one can be made, yet the reader must still
            // get 2.
            if (c.afterACrash)
                for (const char* suffix : {"", "-wal"})
                    std::filesystem::copy_file(dir / (std::string("crashed") + suffix), store.string() + suffix,
                                               std::filesystem::copy_options::overwrite_existing);
            // Listed before the store is opened again, to show later that the reader neither
            // added, moved nor removed a file.
            const std::vector<std::string> before = DirEntries(data);
            chmod(store.c_str(), c.fileMode);
            chmod(data.c_str(), c.dirMode);
            log.Clear();
            {
                auto reader = PrefStore::Open(store);
                EXPECT_TRUE(reader->ProgressNotSaved());
                EXPECT_EQ(reader->GetInt("CurrentCoins", -1), c.readable ? 7 : -1);
                EXPECT_EQ(reader->GetInt("SelectedLevel", -1), c.readable ? 2 : -1);
                reader->SetInt("CurrentCoins", 8);  // the run goes on in memory
                EXPECT_EQ(reader->GetInt("CurrentCoins"), 8);
                reader->Save();
            }
            // The whole run gives one error, although a set and a save followed the open.
            EXPECT_EQ(log.Count(LogLevel::Error), 1);
            EXPECT_TRUE(
                log.ContainsFragment(LogLevel::Error, "Preference store " + store.string() + " cannot be written"));
            EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "progress will not be saved"));
            // Write access is given back so the last open can act as a normal run. It must find 7
            // and 2 in the file, not the 8 that was set in memory.
            chmod(data.c_str(), 0700);
            chmod(store.c_str(), 0600);
            EXPECT_EQ(DirEntries(data), before);
            auto after = PrefStore::Open(store);
            EXPECT_FALSE(after->ProgressNotSaved());
            EXPECT_EQ(after->GetInt("CurrentCoins"), 7);
            EXPECT_EQ(after->GetInt("SelectedLevel"), 2);
        }
    });
}

TEST_F(PrefStorePermissionTest, AStoreThatCannotBeCreatedIsNotSaved) {
    AsPlainUser([&] {
        chmod(dir.Path().c_str(), 0500);
        auto store = PrefStore::Open(file);
        EXPECT_TRUE(store->ProgressNotSaved());
        EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "Preference store " + file.string() + " cannot be created"));
        // The folder outlives this child, and at 0500 nothing in it could be deleted.
        chmod(dir.Path().c_str(), 0700);
    });
}

TEST(PrefStoreCurrent, FallsBackToAFreshInMemoryStore) {
    // No store is installed yet, so this write goes to the fallback. It must not be visible
    // through the installed store, nor come back once the scope has ended.
    PrefStore::Current().SetInt("CurrentCoins", 5);
    {
        auto store = PrefStore::InMemory();
        PrefStore::Scope installed(*store);
        EXPECT_FALSE(PrefStore::Current().HasKey("CurrentCoins"));
        PrefStore::Current().SetInt("PlayerLevel", 2);
        EXPECT_EQ(store->GetInt("PlayerLevel"), 2);
    }
    // The scope put back "none"; the old fallback was dropped when the store was installed.
    EXPECT_TRUE(PrefStore::Current().Keys().empty());
}

}  // namespace
}  // namespace engine
