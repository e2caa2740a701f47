// Restored numbers are repaired, never trusted: clamped into range, read through another kind when
// that still holds a number, written back in the right kind, one warning naming the key.
#include "engine/data/RestoredPrefs.h"

#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "tests/engine/data/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

namespace engine {
namespace {

// Puts a value of some kind under a key, restores it with RestoreInt or RestoreFloat, and checks
// the returned number, the warning and what the store holds afterwards. The restore functions are
// given no store, so each test first installs one through PrefStore::Scope. In the table tests, a
// Stored pairs the label shown on failure with the function that fills a fresh in-memory store.
// The last test writes its values into an SQLite file with raw SQL and then reopens the file to
// see that the repairs were saved.
struct Stored {
    const char* name;
    std::function<void(PrefStore&)> write;
};

TEST(RestoredPrefs, IntsAreClampedAndTakenFromNumbersOfAnotherKind) {
    struct Case { Stored stored; int expected; const char* warning; };
    // All cases restore with fallback 7 and range 0..100; a null warning means the value passes
    // silently. Numbers of another kind are rounded, so "4.6" gives 5 and 41.6 gives 42, and then
    // held to the range, so 1e30 gives 100. Text has to be a number as a whole: "42 coins" gives
    // the fallback 7, not 42.
    const Case cases[] = {
        {{"absent", [](PrefStore&) {}}, 7, nullptr},
        {{"in range", [](PrefStore& s) { s.SetInt("k", 42); }}, 42, nullptr},
        {{"above", [](PrefStore& s) { s.SetInt("k", 500); }}, 100, "\"k\" holds 500, outside 0..100; using 100"},
        {{"below", [](PrefStore& s) { s.SetInt("k", -1); }}, 0, "\"k\" holds -1, outside 0..100; using 0"},
        {{"text of a number", [](PrefStore& s) { s.SetString("k", "42"); }}, 42, "\"k\" holds a string, not an int; using 42"},
        {{"text of a fraction", [](PrefStore& s) { s.SetString("k", "4.6"); }}, 5, "\"k\" holds a string, not an int; using 5"},
        {{"text of no number", [](PrefStore& s) { s.SetString("k", "42 coins"); }}, 7,
         "\"k\" holds a string, not an int; using 7"},
        {{"a float", [](PrefStore& s) { s.SetFloat("k", 41.6f); }}, 42, "\"k\" holds a float, not an int; using 42"},
        {{"a huge float", [](PrefStore& s) { s.SetFloat("k", 1e30f); }}, 100, "\"k\" holds a float, not an int; using 100"},
    };
    for (const Case& c : cases) {
        auto store = PrefStore::InMemory();
        // Declared after the store, so the scope ends before the store it refers to is destroyed.
        PrefStore::Scope installed(*store);
        c.stored.write(*store);
        // Started after the value is written, so only what the restore logs is counted.
        LogCapture log;
        EXPECT_EQ(RestoreInt("k", 7, 0, 100), c.expected) << c.stored.name;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warning ? 1 : 0) << c.stored.name;
        if (c.warning) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.stored.name;
        }
        // The "absent" case stores nothing, so there may be no key to inspect.
        if (store->HasKey("k")) {
            EXPECT_EQ(store->Kind("k"), PrefKind::Int) << c.stored.name;
            EXPECT_EQ(store->GetInt("k"), c.expected) << c.stored.name;
        }
        // Same store and same log as before: a second restore has to give the same number without
        // raising the count, which shows that the first one wrote the repaired value back.
        EXPECT_EQ(RestoreInt("k", 7, 0, 100), c.expected) << c.stored.name;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warning ? 1 : 0) << c.stored.name << ": repaired once";
    }
}

TEST(RestoredPrefs, FloatsAreClampedAndTakenFromNumbersOfAnotherKind) {
    struct Case { Stored stored; float expected; const char* warning; };
    // Here the fallback is 2 and the range 0.5..5. The int 4 is within range and still warns,
    // because its kind is wrong. "inf" counts as a number and is clamped to 5, while "nan" has no
    // place in any range and gives the fallback 2. The expected values are exact in binary, so
    // plain equality works.
    const Case cases[] = {
        {{"in range", [](PrefStore& s) { s.SetFloat("k", 3.5f); }}, 3.5f, nullptr},
        {{"zero", [](PrefStore& s) { s.SetFloat("k", 0); }}, 0.5f, "\"k\" holds 0, outside 0.5..5; using 0.5"},
        {{"an int", [](PrefStore& s) { s.SetInt("k", 4); }}, 4, "\"k\" holds an int, not a float; using 4"},
        {{"text of infinity", [](PrefStore& s) { s.SetString("k", "inf"); }}, 5, "\"k\" holds a string, not a float; using 5"},
        {{"text of no number", [](PrefStore& s) { s.SetString("k", "nan"); }}, 2, "\"k\" holds a string, not a float; using 2"},
    };
    for (const Case& c : cases) {
        auto store = PrefStore::InMemory();
        PrefStore::Scope installed(*store);
        c.stored.write(*store);
        LogCapture log;
        EXPECT_EQ(RestoreFloat("k", 2, 0.5f, 5), c.expected) << c.stored.name;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warning ? 1 : 0) << c.stored.name;
        if (c.warning) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.stored.name;
        }
        // No check for the key is needed here, since every case in this table writes it.
        EXPECT_EQ(store->Kind("k"), PrefKind::Float) << c.stored.name;
        EXPECT_EQ(store->GetFloat("k"), c.expected) << c.stored.name;
    }
}

// SQLite keeps infinities and doubles beyond a float's range; read back they are infinite floats.
TEST(RestoredPrefs, InfiniteFloatsInAStoreFileAreClampedAndTheRepairIsKept) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "prefs.sqlite3";
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    // The value column has no declared type, so SQLite keeps the numbers as given. The literal
    // 9e999 is too large for a double and becomes infinity; 1e300 fits a double but is far above
    // the largest float, about 3.4e38.
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                           "INSERT INTO prefs VALUES ('up', 9e999), ('down', -9e999), ('far', 1e300);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closes the raw connection first, so the store opens the file with no other handle on it.
    sqlite3_close(raw);
    struct Case { const char* key; float expected; };
    {
        // The inner block destroys this store before the file is opened again, so the second store
        // cannot lean on anything the first held in memory.
        auto store = PrefStore::Open(file);
        PrefStore::Scope installed(*store);
        LogCapture log;
        for (auto [key, expected] : {Case{"up", 5}, {"down", 0.5f}, {"far", 5}})
            EXPECT_EQ(RestoreFloat(key, 2, 0.5f, 5), expected) << key;
        EXPECT_EQ(log.Count(LogLevel::Warning), 3);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    auto reopened = PrefStore::Open(file);
    // Reads with plain GetFloat, which takes no range: the clamped numbers have to come from the
    // file itself.
    for (auto [key, expected] : {Case{"up", 5}, {"down", 0.5f}, {"far", 5}}) EXPECT_EQ(reopened->GetFloat(key), expected) << key;
}

}  // namespace
}  // namespace engine
