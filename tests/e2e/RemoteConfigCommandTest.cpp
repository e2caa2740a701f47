// The remote configuration: `curbside remote-config check`, and a served one steering the ads of a run.
#include "tests/e2e/CurbsideCommand.h"

#include "tests/support/LocalServer.h"

namespace {

using namespace test;

// Plays single levels with the bot while the remote configuration comes from a local server or
// fails to arrive, and judges each run by the log lines it prints. Each served test edits one
// value of the sample configuration, serves it and passes the server's address to the run through
// a settings folder. The last test runs the configuration checker directly on files, with no level
// played.
TEST_F(CurbsideCommand, AgainstALocalServerTheTrashCountInterstitialShowsAfterItsPickups) {
    engine::Json config = engine::Json::parse(SampleConfig());
    config["TrashCountNumber"] = 5;  // the first level's five pieces
    ::test::LocalServer server({200, config.dump()});
    engine::test::TempDir settings;
    Outcome play = Curbside("autoplay --levels 1 --headless --seed 1" + SettingsWithConfigAt(settings, server.Url()) +
                            DataDir());
    EXPECT_EQ(play.status, 0) << play.out;
    // Both markers are kept as positions because the ad searches below start from them; an ad
    // opened earlier in the log cannot satisfy either one.
    const std::size_t fetched = play.out.find("[info] Fetch True");
    const std::size_t counted = play.out.find("[info] counter achieved =======");
    ASSERT_NE(fetched, std::string::npos) << play.out;
    ASSERT_NE(counted, std::string::npos) << play.out;
    EXPECT_NE(play.out.find("[info] Interstitial ad full screen content opened.", counted), std::string::npos);
    // The level advance asks for its own interstitial.
    const std::size_t advanced = play.out.find("[info] ----------Next Level");
    ASSERT_NE(advanced, std::string::npos) << play.out;
    // Searching from the level advance keeps the pickup interstitial, if it came before, from
    // counting as this one.
    EXPECT_NE(play.out.find("[info] Interstitial ad full screen content opened.", advanced), std::string::npos);
    EXPECT_EQ(play.out.find("[error]"), std::string::npos) << play.out;
}

// The in-play reward offer comes up every few seconds; the bot turns it down each time and finishes.
TEST_F(CurbsideCommand, TheInPlayRewardOfferIsAnsweredAndTheLevelFinished) {
    engine::Json config = engine::Json::parse(SampleConfig());
    // Three seconds brings the offer up while the level is still being played, so the bot has to
    // answer it to get on.
    config["RewardAdAfterSeconds"] = 3;
    ::test::LocalServer server({200, config.dump()});
    engine::test::TempDir settings;
    Outcome play = Curbside("autoplay --levels 1 --headless --seed 1" + SettingsWithConfigAt(settings, server.Url()) +
                            DataDir());
    EXPECT_EQ(play.status, 0) << play.out;
    EXPECT_NE(play.out.find("[info] showing reward ad panel"), std::string::npos) << play.out;
    EXPECT_NE(play.out.find("[bot] no thanks to the reward offer"), std::string::npos) << play.out;
    EXPECT_NE(play.out.find("1 of 1 levels finished"), std::string::npos) << play.out;
}

// Nothing is expected to listen on port 1 of the loopback address, so the fetch fails without
// leaving the machine. The fresh data folder holds no configuration from an earlier run to fall
// back on.
TEST_F(CurbsideCommand, WithTheServerDownAndNoCacheTheLevelIsPlayedToTheEndWithoutAds) {
    engine::test::TempDir settings;
    Outcome play = Curbside("autoplay --levels 1 --headless --seed 1" +
                            SettingsWithConfigAt(settings, "http://127.0.0.1:1/config") + DataDir());
    EXPECT_EQ(play.status, 0) << play.out;
    EXPECT_NE(play.out.find("[info] Fetch False"), std::string::npos) << play.out;
    EXPECT_NE(play.out.find("[bot] level 1 finished"), std::string::npos) << play.out;
    // The text leaves out the kind of ad, so an opening line for an interstitial or another full
    // screen ad would fail this.
    EXPECT_EQ(play.out.find("ad full screen content opened"), std::string::npos) << play.out;
}

TEST_F(CurbsideCommand, RemoteConfigCheckNamesEveryProblemAndFailsOnAny) {
    const std::string sample = Quoted(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets/config/remote_config.json");
    EXPECT_EQ(Curbside("remote-config check " + sample).status, 0);

    // Three separate faults go into one file: an extra key, a number given as a string and a
    // missing key. All must be named by a single run, so the check may not stop at the first.
    engine::Json broken = engine::Json::parse(SampleConfig());
    broken["Typo"] = true;
    // The string "5" would convert to a number, but the check goes by the JSON type and must
    // report it.
    broken["TrashCountNumber"] = "5";
    broken.erase("Play");
    std::ofstream(data / "broken.json") << broken.dump();
    Outcome check = Curbside("remote-config check " + Quoted(data / "broken.json"));
    EXPECT_EQ(check.status, 1);
    for (const char* problem : {"unknown key \"Typo\"", "key \"TrashCountNumber\" should be an int, not \"5\"",
                                "missing key \"Play\" (bool)"})
        EXPECT_NE(check.out.find(problem), std::string::npos) << problem << "\n" << check.out;

    // Status 2 means the check could not be made, for want of a file or an argument; status 1
    // above means it was made and found problems.
    EXPECT_EQ(Curbside("remote-config check " + Quoted(data / "absent.json")).status, 2);
    EXPECT_EQ(Curbside("remote-config check").status, 2);
    EXPECT_EQ(Curbside("remote-config").status, 2);
}

}  // namespace
