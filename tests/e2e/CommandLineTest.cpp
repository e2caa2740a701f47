// What every command shares: its arguments checked, and one game per data dir.
#include "tests/e2e/CurbsideCommand.h"

#include "engine/data/DataDirLock.h"

#include <algorithm>
#include <unistd.h>

namespace {

using namespace test;

size_t LineCount(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST_F(CurbsideCommand, BadArgumentsGetOneLineAndStatus2) {
    for (const char* args : {
             "autoplay --max-seconds -1", "autoplay --max-seconds nan", "autoplay --max-seconds 1e300",
             "autoplay --max-seconds 0", "autoplay --levels 0", "autoplay --levels 99999999999",
             "play --headless --frames -1", "play --headless --frames 1.5", "bench-frames --scene Sample --frames 0",
             "play --window 99999999999x720", "play --window 0x720", "play --window 1280x", "play --window 1280x720x3",
             "shot --scene Sample --out x.png --window 1280x99999", "play --headless --data-dir ''",
             "autoplay --data-dir ''", "prefs --data-dir '' dump", "prefs set '' int 3", "prefs set A int x",
             "prefs set A float 1e39", "prefs set A bool 1", "play --no-such-option", "no-such-command"}) {
        // A data dir of the test's own, so nothing that slips through touches the player's store.
        Outcome run = Curbside(std::string(args) + " --data-dir " + Quoted(data.Path()));
        EXPECT_EQ(run.status, 2) << args << "\n" << run.out;
        EXPECT_EQ(LineCount(run.out), 1u) << args << "\n" << run.out;
        EXPECT_LT(run.out.size(), 200u) << args << "\n" << run.out;
    }
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite3")) << "no bad argument opened the store";
}

// One game per data dir: with the folder held, every command that opens the store refuses it.
TEST_F(CurbsideCommand, ASecondInstanceOnTheDataDirSaysWhoHasItAndExits) {
    ASSERT_EQ(Curbside("prefs set CurrentCoins int 40" + DataDir()).status, 0);
    {
        auto holder = engine::DataDirLock::Acquire(data.Path());
        ASSERT_TRUE(holder);
        for (const char* command : {"play --headless --frames 1", "prefs set CurrentCoins int 0", "prefs dump",
                                    "bench-frames --scene Sample --frames 1", "autoplay --levels 1 --headless"}) {
            Outcome run = Curbside(command + DataDir());
            EXPECT_NE(run.status, 0) << command;
            EXPECT_NE(run.out.find("is in use by pid " + std::to_string(getpid())), std::string::npos)
                << command << "\n" << run.out;
        }
    }
    EXPECT_EQ(Curbside("prefs get CurrentCoins" + DataDir()).out, "int\t40\n");
}

}  // namespace
