// `curbside play --headless`: frames played without a window, and the runs that cannot start.
#include "tests/e2e/CurbsideCommand.h"

#include "engine/data/DataDir.h"

#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace test;

TEST_F(CurbsideCommand, HeadlessPlayRunsFramesAndQuits) {
    Outcome play = Curbside("--headless --frames 30 --seed 4" + DataDir());
    EXPECT_EQ(play.status, 0) << play.out;
    EXPECT_EQ(play.out.find("[error]"), std::string::npos) << play.out;
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite3"));
    // The player's log holds every line the console showed, those from before the data dir opened too.
    std::ifstream logFile(data / "curbside.log");
    std::string logged{std::istreambuf_iterator<char>(logFile), std::istreambuf_iterator<char>()};
    std::string consoleLines;
    std::istringstream console(play.out);
    for (std::string line; std::getline(console, line);)
        if (line.starts_with("[info] ") || line.starts_with("[warning] ") || line.starts_with("[error] ")) consoleLines += line + '\n';
    EXPECT_FALSE(consoleLines.empty());
    EXPECT_EQ(logged, consoleLines);
    EXPECT_EQ(Curbside("play --headless --frames 0 --scene Sample" + DataDir()).status, 0);
    EXPECT_TRUE(std::filesystem::exists(data / "curbside.1.log"));
}

TEST_F(CurbsideCommand, PlayThatCannotStartSaysWhyAndFails) {
    const std::string settings = Quoted(data / "settings.json");
    engine::WritePrivateFile(data / "settings.json", "not json");
    struct Case {
        std::string args;
        std::string says;
    };
    const Case cases[] = {
        {"--headless --frames 1 --scene Nowhere", "Scene 'Nowhere' cannot be loaded: it is not in the scene build list"},
        {"--headless --frames 1 --settings " + settings, "Could not read " + (data / "settings.json").string()},
    };
    for (const Case& c : cases) {
        Outcome run = Curbside(c.args + DataDir());
        EXPECT_NE(run.status, 0) << c.args;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.args << "\n" << run.out;
    }
}

// A data dir the player may not write: the game plays all the same, says once that progress will
// not be saved, and leaves the store as it was. Root writes anywhere, so as root the runs drop to
// the "nobody" user.
TEST_F(CurbsideCommand, PlayOnAReadOnlyDataDirSaysProgressWillNotBeSaved) {
    std::string asPlayer;
    if (geteuid() == 0) {
        if (!std::filesystem::exists("/usr/bin/setpriv")) GTEST_SKIP() << "running as root without setpriv to drop it";
        ASSERT_EQ(chown(data.Path().c_str(), 65534, 65534), 0);
        asPlayer = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    ASSERT_EQ(Curbside("prefs set CurrentCoins int 40" + DataDir(), asPlayer).status, 0);
    const auto before = std::filesystem::last_write_time(data / "prefs.sqlite3");
    chmod(data.Path().c_str(), 0500);
    Outcome play = Curbside("play --headless --frames 30" + DataDir(), asPlayer);
    chmod(data.Path().c_str(), 0700);
    EXPECT_EQ(play.status, 0) << play.out;
    EXPECT_NE(play.out.find("cannot be written"), std::string::npos) << play.out;
    EXPECT_NE(play.out.find("progress will not be saved"), std::string::npos) << play.out;
    EXPECT_EQ(std::filesystem::last_write_time(data / "prefs.sqlite3"), before);
    EXPECT_EQ(Curbside("prefs get CurrentCoins" + DataDir(), asPlayer).out, "int\t40\n");
}

TEST_F(CurbsideCommand, HeadlessPlayWhoseFirstSceneDoesNotParseFails) {
    const std::filesystem::path assets = AssetsWithSettings([](engine::Json& settings) { settings["scenes"] = {"Bad"}; });
    WriteFile(assets / "scenes/Bad.json", "{ \"objects\": [");
    Outcome run = Curbside("play --headless --frames 1 --assets " + Quoted(assets) + DataDir());
    EXPECT_NE(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("The first scene 'Bad' is broken"), std::string::npos) << run.out;
}

}  // namespace
