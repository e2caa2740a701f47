// The built `curbside` binary: prefs, validate, headless play and the bot, as a player or CI runs them.
#include "tests/engine/data/TempDir.h"

#include "engine/app/RunRecording.h"
#include "engine/data/DataDir.h"
#include "engine/data/DataDirLock.h"
#include "engine/data/JsonValue.h"
#include "engine/render/RgbaImage.h"
#include "tests/engine/render/ModelFixtures.h"
#include "tests/engine/render/PngBytes.h"
#include "tests/support/ConfigServer.h"
#include "tests/support/Shell.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Outcome = test::ShellOutcome;
using test::Quoted;

// `runner` goes before the binary (a command that runs it as another user).
Outcome Curbside(const std::string& args, const std::string& runner = "") {
    return test::RunShell(runner + std::string(CURBSIDE_BIN_DIR) + "/curbside " + args);
}

// Runs curbside and kills it with SIGKILL after `seconds`, as a phone ends an app, unless it ends first.
void RunKilledAfter(const std::string& args, double seconds) {
    const std::string command = "exec " + std::string(CURBSIDE_BIN_DIR) + "/curbside " + args + " >/dev/null 2>&1";
    const pid_t child = fork();
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) return;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

std::string Fixture(const std::string& name) {
    return Quoted(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "tests/fixtures/data" / name);
}

class CurbsideCommand : public ::testing::Test {
protected:
    engine::test::TempDir data;
    std::string DataDir() const { return " --data-dir " + Quoted(data.Path()); }

    // An assets folder of the shipped settings with `change` applied, and no scenes or resources
    // but those a test writes into it.
    std::filesystem::path AssetsWithSettings(const std::function<void(engine::Json&)>& change) const {
        std::ifstream in(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets/config/settings.json");
        engine::Json settings = engine::Json::parse(in);
        change(settings);
        const std::filesystem::path assets = data / "assets";
        std::filesystem::create_directories(assets / "config");
        std::ofstream(assets / "config/settings.json") << settings.dump();
        return assets;
    }
};

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

size_t LineCount(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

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
        EXPECT_EQ(run.status, 2) << set;
    }
    EXPECT_EQ(Curbside("prefs dump" + DataDir()).out, "");
}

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
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const char* change : {"set B int 2", "delete A", "clear"}) {
        Outcome run = Curbside(std::string("prefs ") + change + DataDir());
        EXPECT_NE(run.status, 0) << change;
        EXPECT_NE(run.out.find("[error]"), std::string::npos) << change << "\n" << run.out;
    }
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(Curbside("prefs dump" + DataDir()).out, "A\tint\t1\n");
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

TEST_F(CurbsideCommand, ValidateReportsAnEmptyBuildListBrokenImagesAndAnAddressWithoutHost) {
    const std::filesystem::path assets = AssetsWithSettings([](engine::Json& settings) {
        settings["scenes"] = engine::Json::array();
        settings["remoteConfig"]["url"] = "https:///config.json";
    });
    WriteFile(assets / "resources/Sprites/Broken.png", "\x89PNG not really");
    Outcome run = Curbside("validate --assets " + Quoted(assets));
    EXPECT_EQ(run.status, 1) << run.out;
    for (const std::string says : {"scenes: the scene build list is empty", "Sprites/Broken.png",
                                   "remoteConfig.url: 'https:///config.json' has no host"})
        EXPECT_NE(run.out.find(says), std::string::npos) << says << "\n" << run.out;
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

// From an empty data dir the bot takes the money bag's cash, buys at the garden shop's counter
// and holds what it bought.
TEST_F(CurbsideCommand, AutoplayBuysAtTheShopAndHoldsTheItem) {
    Outcome play = Curbside("autoplay --mode weed --headless --seed 1" + DataDir());
    ASSERT_EQ(play.status, 0) << play.out;
    for (const char* says : {"[bot] took the money bag's cash: 100 coins", "[bot] chose Shop", "[bot] bought 2 items",
                             "[bot] holds WateringCan(Clone) in the hand"})
        EXPECT_NE(play.out.find(says), std::string::npos) << says << "\n" << play.out;
    EXPECT_EQ(play.out.find("[error]"), std::string::npos) << play.out;
    EXPECT_EQ(Curbside("prefs get CurrentCoins" + DataDir()).out, "int\t70\n");
    EXPECT_EQ(Curbside("prefs get FirstTimeObjective" + DataDir()).out, "int\t1\n");
}

// The bot's lines in `out` in this order; false at the first one missing.
bool SaysInOrder(const std::string& out, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        at = out.find("[bot] " + line, at);
        EXPECT_NE(at, std::string::npos) << line << "\n" << out;
        if (at == std::string::npos) return false;
    }
    return true;
}

bool ShippedSquareHasAWayHome() {
    std::ifstream in(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets/scenes/Weed.json");
    const std::string scene(std::istreambuf_iterator<char>(in), {});
    return scene.find("MainMenuUI.HomeBtn_OnClick") != std::string::npos;
}

// A newcomer's way into the shop mode: the main menu's Shop run, the shop session, home and out.
TEST_F(CurbsideCommand, AutoplayFromStartReachesTheShopThroughTheMainMenu) {
    Outcome run = Curbside("autoplay --from-start --mode weed --headless --seed 1 --max-seconds 300" + DataDir());
    EXPECT_EQ(run.out.find("[error]"), std::string::npos) << run.out;
    ASSERT_TRUE(SaysInOrder(run.out, {"splash: the main menu is up", "main menu: tapped Shop run", "the shop square is up",
                                      "bought 2 items", "shop: played the session"}));
    EXPECT_EQ(Curbside("prefs get selectedModeKey" + DataDir()).out, "string\tWeed\n");
    if (!ShippedSquareHasAWayHome()) GTEST_SKIP() << "the shop square has no Home button: the way out is not checked";
    EXPECT_EQ(run.status, 0) << run.out;
    SaysInOrder(run.out, {"shop: played the session", "shop: went home", "back in the main menu",
                          "exit screen: left the game"});
}

// A kill at any moment leaves a store from which the next run finishes its level, and never costs
// coins. scripts/killtest runs the same loop for as many kills as wanted.
TEST_F(CurbsideCommand, AfterAKillAtAnyMomentTheNextRunFinishesItsLevel) {
    auto coins = [](const std::filesystem::path& dir) {
        const Outcome get = Curbside("prefs get CurrentCoins --data-dir " + Quoted(dir));
        return get.status == 0 ? std::stoi(get.out.substr(get.out.find('\t') + 1)) : 0;
    };
    // What one level pays, played through from a fresh start.
    engine::test::TempDir next;
    ASSERT_EQ(Curbside("autoplay --levels 1 --headless --seed 98 --data-dir " + Quoted(next.Path())).status, 0);
    const int levelPay = coins(next.Path());
    std::filesystem::remove_all(next.Path() / "prefs.sqlite3");

    std::mt19937 random(15);
    // From start-up to the end of a level, which takes about 0.7 s headless.
    std::uniform_real_distribution<double> moment(0.02, 1.2);
    int last = 0;
    for (int kill = 1; kill <= 12; ++kill) {
        const double at = moment(random);
        RunKilledAfter("autoplay --levels 5 --headless --seed " + std::to_string(kill) + DataDir(), at);
        const int now = coins(data.Path());
        EXPECT_GE(now, last) << "kill " << kill << " after " << at << " s";
        last = now;

        // The next run, on a copy so the loop carries on from the kill itself.
        std::filesystem::remove_all(next.Path() / "data");
        std::filesystem::copy(data.Path(), next.Path() / "data", std::filesystem::copy_options::recursive);
        const Outcome run = Curbside("autoplay --levels 1 --headless --max-seconds 300 --seed 99 --data-dir " +
                                     Quoted(next.Path() / "data"));
        EXPECT_EQ(run.status, 0) << "kill " << kill << " after " << at << " s\n" << run.out;
        EXPECT_EQ(run.out.find("[error]"), std::string::npos) << "kill " << kill << "\n" << run.out;
        const int after = coins(next.Path() / "data");
        EXPECT_GE(after, now) << "kill " << kill;
        EXPECT_LE(after, now + levelPay) << "kill " << kill;  // one level's pay, never twice
    }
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

// A car stopped across the pavement between the bot and the cash, which the navigation mesh knows
// nothing of, with the shop fronts on the bot's right: it backs off and goes round by the road.
// The shipped assets as links, but for one file written anew (the folders on its way are real).
std::filesystem::path AssetsWithFile(const std::filesystem::path& root, const std::filesystem::path& relative, const std::string& bytes) {
    const std::filesystem::path shipped = std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets";
    const std::filesystem::path assets = root / "assets";
    std::filesystem::path folder;
    for (auto part = relative.begin(); part != relative.end(); ++part) {
        std::filesystem::create_directories(assets / folder);
        for (const auto& entry : std::filesystem::directory_iterator(shipped / folder))
            if (entry.path().filename() != *part) std::filesystem::create_symlink(entry.path(), assets / folder / entry.path().filename());
        folder /= *part;
    }
    WriteFile(assets / relative, bytes);
    return assets;
}

// A street prop whose file is damaged (its image runs past its buffer) is one error naming the
// file and a magenta box; the level still plays to its end.
TEST_F(CurbsideCommand, AutoplayFinishesALevelWhoseHydrantModelIsDamaged) {
    engine::test::GltfFixture hydrant = engine::test::BackTexturedBox(engine::test::PngBytes(engine::RgbaImage{1, 1, {0, 0, 255, 255}}));
    hydrant.doc["bufferViews"][hydrant.doc["images"][0]["bufferView"].get<int>()]["byteLength"] = 1 << 24;
    const std::filesystem::path assets = AssetsWithFile(data.Path(), "resources/Models/Town/Hydrant.glb", hydrant.Glb());

    Outcome play = Curbside("autoplay --levels 1 --doors none --headless --seed 1 --assets " + Quoted(assets) + DataDir());
    EXPECT_EQ(play.status, 0) << play.out;
    EXPECT_NE(play.out.find("[bot] summary: 1 of 1 levels finished"), std::string::npos) << play.out;
    EXPECT_NE(play.out.find("Models/Town/Hydrant.glb: buffer view"), std::string::npos) << play.out;
}

TEST_F(CurbsideCommand, AutoplayGoesRoundACarStoppedAcrossItsWay) {
    const std::filesystem::path shipped = std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets";
    const std::filesystem::path assets = data / "assets";
    std::filesystem::create_directories(assets / "scenes");
    for (const char* folder : {"config", "resources", "navmesh"})
        std::filesystem::create_directory_symlink(shipped / folder, assets / folder);
    for (const auto& scene : std::filesystem::directory_iterator(shipped / "scenes"))
        if (scene.path().filename() != "Trash.json")
            std::filesystem::create_symlink(scene.path(), assets / "scenes" / scene.path().filename());
    std::ifstream in(shipped / "scenes/Trash.json");
    engine::Json street = engine::Json::parse(in);
    street["objects"].push_back(engine::Json::parse(R"({"name": "StalledCar", "position": [47.3, 0, 5.0],
        "components": [{"type": "Rigidbody", "isKinematic": true, "useGravity": false},
                       {"type": "BoxCollider", "size": [1.8, 1.8, 4.4], "center": [0, 0.9, 0]}]})"));
    std::ofstream(assets / "scenes/Trash.json") << street.dump();
    // The first level with its bags emptied, the player east of the car.
    for (const char* set : {"Level_0_ObjectiveIndex int 2", "Level_0_PlayerPosX float 49", "Level_0_PlayerPosY float 0.17",
                            "Level_0_PlayerPosZ float 6"})
        ASSERT_EQ(Curbside(std::string("prefs set ") + set + DataDir()).status, 0) << set;

    Outcome play = Curbside("autoplay --levels 1 --doors none --headless --max-seconds 60 --assets " + Quoted(assets) +
                            DataDir());
    EXPECT_EQ(play.status, 0) << play.out;
    EXPECT_NE(play.out.find("[bot] no headway towards"), std::string::npos) << play.out;
    EXPECT_NE(play.out.find("[bot] took the cash"), std::string::npos) << play.out;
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
        "main menu: the ads are up", "main menu: tapped Play", "mode selection: chose the trash mode", "mode selection: continued",
        "level selection: chose the newest open level", "level selection: started", "the street is up",
        "street: played the asked levels", "street: paused", "street: went home", "back in the main menu",
        "main menu: tapped Exit", "exit screen: left the game"};
    Outcome first = Curbside("autoplay --from-start --headless --levels 1 --seed 2" + DataDir());
    EXPECT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.out.find("[error]"), std::string::npos) << first.out;
    SaysInOrder(first.out, walk);
    EXPECT_EQ(Curbside("prefs get levelsUnlocked" + DataDir()).out, "int\t1\n");
    // The shipped configuration's menu placements: each shows its interstitial before the next step.
    for (auto [asked, next] : {std::pair{"level selection: started", "the street is up"},
                               {"street: went home", "back in the main menu"},
                               {"main menu: tapped Exit", "exit screen: left the game"}}) {
        const std::size_t from = first.out.find(std::string("[bot] ") + asked);
        const std::size_t shown = first.out.find("[info] Interstitial ad full screen content opened.", from);
        EXPECT_LT(shown, first.out.find(std::string("[bot] ") + next, from)) << asked << "\n" << first.out;
    }

    Outcome again = Curbside("autoplay --from-start --headless --levels 1 --seed 2" + DataDir());
    EXPECT_EQ(again.status, 0) << again.out;
    EXPECT_NE(again.out.find("[bot] greetings: not shown (seen before)"), std::string::npos) << again.out;
}

TEST_F(CurbsideCommand, AutoplayFailsWhenTimeRunsOut) {
    EXPECT_EQ(Curbside("autoplay --levels 1 --max-seconds 2" + DataDir()).status, 1);
}

// ---- Remote configuration and ads ------------------------------------------------------------

// The shipped settings with the remote configuration at `url`, written into the test's folder.
std::string SettingsWithConfigAt(const engine::test::TempDir& dir, const std::string& url) {
    std::ifstream in(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets/config/settings.json");
    engine::Json settings = engine::Json::parse(in);
    settings["remoteConfig"]["url"] = url;
    settings["remoteConfig"]["timeoutSeconds"] = 1;
    const std::filesystem::path file = dir / "settings.json";
    std::ofstream(file) << settings.dump();
    return " --settings " + Quoted(file);
}

std::string SampleConfig() {
    std::ifstream in(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets/config/remote_config.json");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(CurbsideCommand, AgainstALocalServerTheTrashCountInterstitialShowsAfterItsPickups) {
    engine::Json config = engine::Json::parse(SampleConfig());
    config["TrashCountNumber"] = 5;  // the first level's five pieces
    ::test::ConfigServer server({200, config.dump()});
    engine::test::TempDir settings;
    Outcome play = Curbside("autoplay --levels 1 --headless --seed 1" + SettingsWithConfigAt(settings, server.Url()) +
                            DataDir());
    EXPECT_EQ(play.status, 0) << play.out;
    const std::size_t fetched = play.out.find("[info] Fetch True");
    const std::size_t counted = play.out.find("[info] counter achieved =======");
    ASSERT_NE(fetched, std::string::npos) << play.out;
    ASSERT_NE(counted, std::string::npos) << play.out;
    EXPECT_NE(play.out.find("[info] Interstitial ad full screen content opened.", counted), std::string::npos);
    // The level advance asks for its own interstitial.
    const std::size_t advanced = play.out.find("[info] ----------Next Level");
    ASSERT_NE(advanced, std::string::npos) << play.out;
    EXPECT_NE(play.out.find("[info] Interstitial ad full screen content opened.", advanced), std::string::npos);
    EXPECT_EQ(play.out.find("[error]"), std::string::npos) << play.out;
}

TEST_F(CurbsideCommand, WithTheServerDownAndNoCacheTheLevelIsPlayedToTheEndWithoutAds) {
    engine::test::TempDir settings;
    Outcome play = Curbside("autoplay --levels 1 --headless --seed 1" +
                            SettingsWithConfigAt(settings, "http://127.0.0.1:1/config") + DataDir());
    EXPECT_EQ(play.status, 0) << play.out;
    EXPECT_NE(play.out.find("[info] Fetch False"), std::string::npos) << play.out;
    EXPECT_NE(play.out.find("[bot] level 1 finished"), std::string::npos) << play.out;
    EXPECT_EQ(play.out.find("ad full screen content opened"), std::string::npos) << play.out;
}

TEST_F(CurbsideCommand, RemoteConfigCheckNamesEveryProblemAndFailsOnAny) {
    const std::string sample = Quoted(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets/config/remote_config.json");
    EXPECT_EQ(Curbside("remote-config check " + sample).status, 0);

    engine::Json broken = engine::Json::parse(SampleConfig());
    broken["Typo"] = true;
    broken["TrashCountNumber"] = "5";
    broken.erase("Play");
    std::ofstream(data / "broken.json") << broken.dump();
    Outcome check = Curbside("remote-config check " + Quoted(data / "broken.json"));
    EXPECT_EQ(check.status, 1);
    for (const char* problem : {"unknown key \"Typo\"", "key \"TrashCountNumber\" should be an int, not \"5\"",
                                "missing key \"Play\" (bool)"})
        EXPECT_NE(check.out.find(problem), std::string::npos) << problem << "\n" << check.out;

    EXPECT_EQ(Curbside("remote-config check " + Quoted(data / "absent.json")).status, 2);
    EXPECT_EQ(Curbside("remote-config check").status, 2);
    EXPECT_EQ(Curbside("remote-config").status, 2);
}

// A recorded run and its replay: the bot's run goes into a file, and a replay without the bot,
// in a folder of its own, ends with the store and log the run ended with. The recording starts
// from a data dir an earlier run left, and fetches its configuration from a server that is gone
// by the time of the replay.
TEST_F(CurbsideCommand, ARecordedBotRunReplaysToTheSameStoreAndLog) {
    ASSERT_EQ(Curbside("autoplay --levels 1 --headless --seed 3" + DataDir()).status, 0);
    engine::test::TempDir work;
    const std::string file = Quoted(work / "run.cbr");
    {
        ::test::ConfigServer server({200, SampleConfig()});
        Outcome record = Curbside("autoplay --levels 2 --headless --record " + file +
                                  SettingsWithConfigAt(work, server.Url()) + DataDir());
        ASSERT_EQ(record.status, 0) << record.out;
        EXPECT_NE(record.out.find("[info] Fetch True"), std::string::npos) << record.out;
    }
    EXPECT_EQ(std::filesystem::status(work / "run.cbr").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The data dir's logs of this run and the one before are the player's, not what the run found.
    {
        std::ifstream in(work / "run.cbr", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        std::optional<engine::RunRecording> recording = engine::RunRecording::Read(bytes, error);
        ASSERT_TRUE(recording) << error;
        for (const auto& kept : recording->files) EXPECT_FALSE(kept.path.ends_with(".log")) << kept.path;
        EXPECT_TRUE(std::filesystem::exists(data / "curbside.1.log"));
    }
    const std::string storeBefore = Curbside("prefs dump" + DataDir()).out;

    Outcome replay = Curbside("replay --headless --check " + file, "TMPDIR=" + Quoted(work.Path()) + " ");
    EXPECT_EQ(replay.status, 0) << replay.out;
    EXPECT_NE(replay.out.find("[info] Fetch True"), std::string::npos) << replay.out;
    EXPECT_NE(replay.out.find("[replay] the replay ended as the recorded run did"), std::string::npos) << replay.out;
    EXPECT_EQ(replay.out.find("[bot]"), std::string::npos) << replay.out;
    // The player's data dir is not the replay's, and the replay's own folder is gone.
    EXPECT_EQ(Curbside("prefs dump" + DataDir()).out, storeBefore);
    for (const auto& entry : std::filesystem::directory_iterator(work.Path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("curbside-replay-")) << entry.path();

    // A replay that stops early ends elsewhere, and --check says so.
    Outcome early = Curbside("replay --headless --check --until 600 " + file);
    EXPECT_EQ(early.status, 1) << early.out;
    EXPECT_NE(early.out.find("[replay] 601 of "), std::string::npos) << early.out;
}

// The shortest bot run, from a fresh data dir and past no door, ends on the next level's first
// frames; its replay must write the very lines it did. On a mismatch the digested lines show where.
TEST_F(CurbsideCommand, AOneLevelRunWithoutDoorsReplaysToTheSameLog) {
    engine::test::TempDir work;
    const std::string file = Quoted(work / "run.cbr");
    Outcome record = Curbside("autoplay --levels 1 --doors none --headless --record " + file + " --digested-log " +
                              Quoted(work / "recorded.log") + DataDir());
    ASSERT_EQ(record.status, 0) << record.out;
    Outcome replay = Curbside("replay --headless --check " + file + " --digested-log " + Quoted(work / "replayed.log"));
    EXPECT_EQ(replay.status, 0) << replay.out;
    const auto read = [&](const char* name) {
        std::ifstream in(work / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string recorded = read("recorded.log");
    EXPECT_NE(recorded.find("[info] Selected Level1"), std::string::npos) << recorded;
    EXPECT_EQ(read("replayed.log"), recorded);
}

// A file that is not a whole recording of this version is refused before anything is written.
TEST_F(CurbsideCommand, ReplayRefusesDamagedCutAndForeignRecordings) {
    const std::filesystem::path run = data / "run.cbr";
    ASSERT_EQ(Curbside("play --headless --frames 30 --record " + Quoted(run) + " --data-dir " + Quoted(data / "game")).status, 0);
    std::ifstream in(run, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::string error;
    std::optional<engine::RunRecording> recording = engine::RunRecording::Read(bytes, error);
    ASSERT_TRUE(recording) << error;
    recording->gameVersion = "0.0.1-old";
    std::string flipped = bytes;
    flipped[bytes.size() / 2] ^= 0x01;

    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    };
    for (const auto& [name, input, says] : {Case{"damaged", flipped, "damaged"},
                                            Case{"cut", bytes.substr(0, bytes.size() - 100), "cut short"},
                                            Case{"foreign", recording->Write(), "recorded by version 0.0.1-old"},
                                            Case{"empty", "", "not a recorded run"}}) {
        engine::test::TempDir temp;
        WriteFile(data / name, input);
        const std::string env = "TMPDIR=" + Quoted(temp.Path()) + " CURBSIDE_DATA_DIR=" + Quoted(data / "player") + " ";
        Outcome replay = Curbside("replay --headless " + Quoted(data / name), env);
        EXPECT_EQ(replay.status, 2) << name << "\n" << replay.out;
        EXPECT_NE(replay.out.find(says), std::string::npos) << name << "\n" << replay.out;
        EXPECT_TRUE(std::filesystem::is_empty(temp.Path())) << name;
        EXPECT_FALSE(std::filesystem::exists(data / "player")) << name;
    }
    EXPECT_EQ(Curbside("replay --headless " + Quoted(data / "absent.cbr")).status, 2);
}

}  // namespace
