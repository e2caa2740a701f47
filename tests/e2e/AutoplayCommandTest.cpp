// `curbside autoplay`: the bot plays levels, the shop and the doors headless, as `scripts/play` runs it.
#include "tests/e2e/CurbsideCommand.h"

#include "engine/render/RgbaImage.h"
#include "tests/engine/render/ModelFixtures.h"
#include "tests/engine/render/PngBytes.h"

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace test;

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

TEST_F(CurbsideCommand, AutoplayFailsWhenTimeRunsOut) {
    EXPECT_EQ(Curbside("autoplay --levels 1 --max-seconds 2" + DataDir()).status, 1);
}

}  // namespace
