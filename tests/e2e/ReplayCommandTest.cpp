// `curbside replay`: a recorded run replays to the store and log it ended with; damaged files are refused.
#include "tests/e2e/CurbsideCommand.h"

#include "engine/app/RunRecording.h"
#include "tests/support/LocalServer.h"

#include <optional>

namespace {

using namespace test;

// A recorded run and its replay: the bot's run goes into a file, and a replay without the bot,
// in a folder of its own, ends with the store and log the run ended with. The recording starts
// from a data dir an earlier run left, and fetches its configuration from a server that is gone
// by the time of the replay.
TEST_F(CurbsideCommand, ARecordedBotRunReplaysToTheSameStoreAndLog) {
    ASSERT_EQ(Curbside("autoplay --levels 1 --headless --seed 3" + DataDir()).status, 0);
    engine::test::TempDir work;
    const std::string file = Quoted(work / "run.cbr");
    {
        ::test::LocalServer server({200, SampleConfig()});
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
