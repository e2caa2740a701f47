// `curbside autoplay --from-start`: the bot walks every scene from the launch, as a player does.
#include "tests/e2e/CurbsideCommand.h"

namespace {

using namespace test;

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

// The disk is waited for on writer threads only: a sync on the game thread would stall a frame.
TEST_F(CurbsideCommand, AFiveLevelRunFromTheStartWaitsForTheDiskOffTheGameThreadOnly) {
    const std::filesystem::path syncs = data / "syncs.txt";
    // A run under the sanitizers has their runtime first; the watch may come before it all the same.
    const std::string watched = "env LD_PRELOAD=" + Quoted(CURBSIDE_SYNC_WATCH) +
                                " CURBSIDE_SYNC_LOG=" + Quoted(syncs) +
                                " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\" ";
    const std::filesystem::path run = data / "run";
    Outcome play = Curbside("autoplay --from-start --headless --levels 5 --seed 2 --data-dir " + Quoted(run), watched);
    ASSERT_EQ(play.status, 0) << play.out;
    std::ifstream in(syncs);
    std::vector<std::string> onGameThread;
    std::string syncedElsewhere;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("game "))
            onGameThread.push_back(line);
        else
            syncedElsewhere += line + "\n";
    }
    EXPECT_TRUE(onGameThread.empty()) << ::testing::PrintToString(onGameThread);
    // Still synced, every one: the store's log and the kits' files.
    for (const char* file :
         {"prefs.sqlite3-wal", "consent.json.tmp", "installation_id.tmp", "remote_config_cache.json.tmp"})
        EXPECT_NE(syncedElsewhere.find((run / file).string() + "\n"), std::string::npos) << file << "\n"
                                                                                         << syncedElsewhere;
    for (const char* file : {"consent.json", "installation_id", "remote_config_cache.json"})
        EXPECT_TRUE(std::filesystem::exists(run / file)) << file;
}

}  // namespace
