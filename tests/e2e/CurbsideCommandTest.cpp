// The built `curbside` binary: prefs, validate, headless play and the bot, as a player or CI runs them.
#include "tests/engine/data/TempDir.h"

#include "engine/data/DataDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    int status = -1;
    std::string out;  // standard output and standard error
};

Outcome Curbside(const std::string& args) {
    const std::string command = std::string(CURBSIDE_BIN_DIR) + "/curbside " + args + " 2>&1";
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), read);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

std::string Fixture(const std::string& name) {
    return Quoted(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "tests/fixtures/data" / name);
}

class CurbsideCommand : public ::testing::Test {
protected:
    engine::test::TempDir data;
    std::string DataDir() const { return " --data-dir " + Quoted(data.Path()); }
};

TEST_F(CurbsideCommand, PrefsSetGetDumpDeleteClear) {
    for (const char* set : {"set Coins int 10", "set Volume float 0.5", "set Whole float 10", "set Mode string Trash",
                            "set Debt int -3", "set Empty string ''"})
        EXPECT_EQ(Curbside(std::string("prefs ") + set + DataDir()).status, 0) << set;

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
    for (const char* set : {"set A int abc", "set A int 3000000000", "set A int 1.5", "set A float nan", "set A bool 1"}) {
        Outcome run = Curbside(std::string("prefs ") + set + DataDir());
        EXPECT_NE(run.status, 0) << set;
    }
    EXPECT_EQ(Curbside("prefs dump" + DataDir()).out, "");
}

TEST_F(CurbsideCommand, AStoreFullOfGarbageIsSetAsideAndAFreshOneStarted) {
    engine::WritePrivateFile(data / "prefs.sqlite3", std::string(4096, 'x'));
    Outcome dump = Curbside("prefs dump" + DataDir());
    EXPECT_EQ(dump.status, 0);
    EXPECT_NE(dump.out.find("[error]"), std::string::npos) << dump.out;
    EXPECT_EQ(Curbside("prefs set A int 1" + DataDir()).status, 0);
    EXPECT_EQ(Curbside("prefs get A" + DataDir()).out, "int\t1\n");
}

TEST_F(CurbsideCommand, ValidatePassesTheShippedAssetsAndNamesEveryError) {
    Outcome shipped = Curbside("validate");
    EXPECT_EQ(shipped.status, 0) << shipped.out;
    EXPECT_NE(shipped.out.find(", 0 errors"), std::string::npos) << shipped.out;

    Outcome broken = Curbside("validate --assets " + Fixture("broken"));
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.out.find("[error] " + (std::filesystem::path(CURBSIDE_SOURCE_DIR) /
                                            "tests/fixtures/data/broken/scenes/Broken.json: B: Camera.fieldOfVeiw: unknown field")
                                               .string()),
              std::string::npos)
        << broken.out;
    // Every scene a button or a loader names must be there.
    Outcome lost = Curbside("validate --assets " + Fixture("lost"));
    EXPECT_EQ(lost.status, 1);
    for (const char* says : {"Lost.json: Go: Button.onClick: scene 'Nowhere' is not in the settings' build list",
                             "Lost.json: Start: LoadSceneOnStart.sceneName: scene 'Missing' has no scene file"})
        EXPECT_NE(lost.out.find(says), std::string::npos) << says << "\n" << lost.out;
}

TEST_F(CurbsideCommand, HeadlessPlayRunsFramesAndQuits) {
    Outcome play = Curbside("--headless --frames 30 --seed 4" + DataDir());
    EXPECT_EQ(play.status, 0) << play.out;
    EXPECT_EQ(play.out.find("[error]"), std::string::npos) << play.out;
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite3"));
    EXPECT_EQ(Curbside("play --headless --frames 0 --scene Sample" + DataDir()).status, 0);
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

// As `scripts/play` runs it without a display: from an empty data dir the bot plays levels 0 to 4
// into the game over, through the same inputs a person uses.
TEST_F(CurbsideCommand, AutoplayFinishesFiveLevelsIntoTheGameOverWipe) {
    Outcome play = Curbside("autoplay --mode trash --levels 5 --headless --seed 1" + DataDir());
    EXPECT_EQ(play.status, 0) << play.out;
    for (int level = 1; level <= 5; ++level)
        EXPECT_NE(play.out.find("[bot] level " + std::to_string(level) + " finished"), std::string::npos) << level;
    EXPECT_NE(play.out.find("[bot] summary: 5 of 5 levels finished"), std::string::npos);
    EXPECT_EQ(play.out.find("[error]"), std::string::npos) << play.out;
    // Every level opens with the day clock's Start, and the bot presses it as a person would.
    int starts = 0;
    for (std::size_t at = 0; (at = play.out.find("[bot] started the day clock", at)) != std::string::npos; ++at) ++starts;
    EXPECT_EQ(starts, 5);

    // The wipe kept the wallet and the total; the levels start over at 0.
    // Each level pays the cash machine's 1000 and the complete screen's 2000.
    EXPECT_EQ(Curbside("prefs get CurrentCoins" + DataDir()).out, "int\t15000\n");
    EXPECT_EQ(Curbside("prefs get SelectedLevel" + DataDir()).out, "int\t0\n");
    EXPECT_EQ(Curbside("prefs get TotalLevels" + DataDir()).out, "int\t4\n");
}

// The doors of the first two levels: the bot deals with both owners, each door stays open and
// each owner's agent is saved switched off; every door and NPC key holds its kind.
TEST_F(CurbsideCommand, AutoplayDealsAtTwoDoorsAndTheyStayOpen) {
    Outcome play = Curbside("autoplay --levels 2 --doors deal --headless --seed 1" + DataDir());
    ASSERT_EQ(play.status, 0) << play.out;
    EXPECT_NE(play.out.find("[bot] deal made: the Shop door opens"), std::string::npos) << play.out;
    EXPECT_NE(play.out.find("[bot] deal made: the Library door opens"), std::string::npos) << play.out;
    for (const char* door : {"Shop", "Library"}) {
        const std::string type(door);
        EXPECT_EQ(Curbside("prefs get Door_OpenState_" + type + DataDir()).out, "int\t1\n") << door;
        EXPECT_EQ(Curbside("prefs get Door_Interaction_" + type + DataDir()).out, "int\t1\n") << door;
        EXPECT_EQ(Curbside("prefs get Door_SimpleActive_" + type + DataDir()).out, "int\t1\n") << door;
        EXPECT_EQ(Curbside("prefs get Door_Active_" + type + DataDir()).out, "int\t0\n") << door;
        EXPECT_EQ(Curbside("prefs get " + type + "OwnerData" + DataDir()).out, "string\t{\"agentEnabled\":false}\n") << door;
        EXPECT_EQ(Curbside("prefs get NPCState_" + type + "Owner" + DataDir()).out.rfind("string\t{\"isIdle\":", 0), 0u) << door;
    }
}

TEST_F(CurbsideCommand, AutoplayWaitsOutTheOwnerAndTheDoorCanBeKnockedAgain) {
    Outcome play = Curbside("autoplay --levels 1 --doors timeout --headless --seed 1" + DataDir());
    ASSERT_EQ(play.status, 0) << play.out;
    EXPECT_NE(play.out.find("[info] noooooooooooooo"), std::string::npos) << play.out;
    EXPECT_NE(play.out.find("the door is knockable again"), std::string::npos) << play.out;
    EXPECT_EQ(Curbside("prefs get Door_Active_Shop" + DataDir()).out, "int\t1\n");
    EXPECT_EQ(Curbside("prefs get Door_OpenState_Shop" + DataDir()).out, "int\t0\n");
}

// What a player does from the launch: every scene in order, greetings on the first launch only.
TEST_F(CurbsideCommand, AutoplayFromStartWalksEverySceneInOrderAndLeavesThroughTheExitScreen) {
    const std::vector<std::string> walk = {
        "consent: on to the splash", "splash: the main menu is up", "greetings: closed the welcome",
        "main menu: tapped Play", "mode selection: chose the trash mode", "mode selection: continued",
        "level selection: chose the newest open level", "level selection: started", "the street is up",
        "street: played the asked levels", "street: paused", "pause: went home", "back in the main menu",
        "main menu: tapped Exit", "exit screen: left the game"};
    Outcome first = Curbside("autoplay --from-start --headless --levels 1 --seed 2" + DataDir());
    EXPECT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.out.find("[error]"), std::string::npos) << first.out;
    std::size_t at = 0;
    for (const std::string& step : walk) {
        at = first.out.find("[bot] " + step, at);
        EXPECT_NE(at, std::string::npos) << step << "\n" << first.out;
        if (at == std::string::npos) break;
    }
    EXPECT_EQ(Curbside("prefs get levelsUnlocked" + DataDir()).out, "int\t1\n");

    Outcome again = Curbside("autoplay --from-start --headless --levels 1 --seed 2" + DataDir());
    EXPECT_EQ(again.status, 0) << again.out;
    EXPECT_NE(again.out.find("[bot] greetings: not shown (seen before)"), std::string::npos) << again.out;
}

TEST_F(CurbsideCommand, AutoplayFailsWhenTimeRunsOut) {
    EXPECT_EQ(Curbside("autoplay --levels 1 --max-seconds 2" + DataDir()).status, 1);
}

}  // namespace
