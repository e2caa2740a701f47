// `curbside prefs`: the store read and written from a terminal.
#include "tests/e2e/CurbsideCommand.h"

#include "engine/data/DataDir.h"

#include <sqlite3.h>

namespace {

using namespace test;

// Drives the preference store through separate runs of the command, so a value one run sets must
// be on disk for the next to read it. The tests check exit statuses and exact output: a round trip
// through set, get, dump, delete and clear, then refused values, escaping, a locked database and a
// corrupt one. Runs within a test share one data folder, so their order matters: each dump shows
// what the earlier commands left.
TEST_F(CurbsideCommand, PrefsSetGetDumpDeleteClear) {
    // The quoted '' reaches the command as an empty argument; without the quotes the shell would
    // drop it and the value would be missing.
    for (const char* set : {"set Coins int 10", "set Volume float 0.5", "set Whole float 10", "set Mode string Trash",
                            "set Debt int -3", "set Empty string ''"})
        EXPECT_EQ(Curbside(std::string("prefs ") + set + DataDir()).status, 0) << set;

    // Rows come out in key order, not the order they were set: Whole is set third but printed
    // last. Its value prints as 10, so only the type column tells it from an int.
    Outcome dump = Curbside("prefs dump" + DataDir());
    EXPECT_EQ(dump.status, 0);
    EXPECT_EQ(dump.out,
              "Coins\tint\t10\nDebt\tint\t-3\nEmpty\tstring\t\nMode\tstring\tTrash\nVolume\tfloat\t0.5\nWhole\tfloat\t10\n");

    Outcome get = Curbside("prefs get Volume" + DataDir());
    EXPECT_EQ(get.status, 0);
    EXPECT_EQ(get.out, "float\t0.5\n");
    Outcome absent = Curbside("prefs get Nope" + DataDir());
    EXPECT_EQ(absent.status, 1);
    EXPECT_EQ(absent.out, "");

    EXPECT_EQ(Curbside("prefs delete Coins" + DataDir()).status, 0);
    EXPECT_EQ(Curbside("prefs get Coins" + DataDir()).status, 1);
    EXPECT_EQ(Curbside("prefs clear" + DataDir()).status, 0);
    EXPECT_EQ(Curbside("prefs dump" + DataDir()).out, "");
}

TEST_F(CurbsideCommand, PrefsRefusesValuesOfTheWrongKind) {
    // 3000000000 is a well-formed number but above 2147483647, the largest 32-bit int. The last
    // case fails on the type name, not the value.
    for (const char* set : {"set A int abc", "set A int 3000000000", "set A int 1.5", "set A float nan", "set A bool 1"}) {
        Outcome run = Curbside(std::string("prefs ") + set + DataDir());
        EXPECT_EQ(run.status, 2) << set;
    }
    // Every refused set named the key A, so an empty dump shows that none of them stored anything.
    EXPECT_EQ(Curbside("prefs dump" + DataDir()).out, "");
}

TEST_F(CurbsideCommand, PrefsDumpEscapesTabsNewlinesAndBackslashes) {
    // printf makes the TAB and newline: the shell that runs the command has no $'...'.
    ASSERT_EQ(Curbside("prefs set \"$(printf 'a\\tb')\" string \"$(printf 'x\\ny\\\\z')\"" + DataDir()).status, 0);
    ASSERT_EQ(Curbside("prefs set \"$(printf 'n\\nl')\" int 1" + DataDir()).status, 0);
    EXPECT_EQ(Curbside("prefs dump" + DataDir()).out, "a\\tb\tstring\tx\\ny\\\\z\nn\\nl\tint\t1\n");
}

TEST_F(CurbsideCommand, PrefsChangeTheStoreDidNotKeepFails) {
    ASSERT_EQ(Curbside("prefs set A int 1" + DataDir()).status, 0);
    // Another process holds the store's write lock for longer than a write waits.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.sqlite3").c_str(), &holder), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and
    // leave the commands below free to succeed.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const char* change : {"set B int 2", "delete A", "clear"}) {
        Outcome run = Curbside(std::string("prefs ") + change + DataDir());
        EXPECT_NE(run.status, 0) << change;
        EXPECT_NE(run.out.find("[error]"), std::string::npos) << change << "\n" << run.out;
    }
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // A alone with its old value rules out all three changes: the set would have added B, and the
    // delete or clear would have removed A.
    EXPECT_EQ(Curbside("prefs dump" + DataDir()).out, "A\tint\t1\n");
}

TEST_F(CurbsideCommand, AStoreFullOfGarbageIsSetAsideAndAFreshOneStarted) {
    // A SQLite database starts with a fixed header string, so 4096 bytes of x cannot be opened as
    // one.
    engine::WritePrivateFile(data / "prefs.sqlite3", std::string(4096, 'x'));
    Outcome dump = Curbside("prefs dump" + DataDir());
    EXPECT_EQ(dump.status, 0);
    EXPECT_NE(dump.out.find("[error]"), std::string::npos) << dump.out;
    EXPECT_EQ(Curbside("prefs set A int 1" + DataDir()).status, 0);
    EXPECT_EQ(Curbside("prefs get A" + DataDir()).out, "int\t1\n");
}

}  // namespace
