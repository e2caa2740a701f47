/*
 * Writes recordings to bytes, reads them back, and checks that damaged or unsuitable ones are
 * refused. Sample gives the tests a common recording, and they change either a field before Write
 * or the bytes after it. Read returns an empty optional on refusal and puts the reason in the
 * error string passed to it. Two recordings are compared by writing both again and matching the
 * bytes.
 */
#include "engine/app/RunRecording.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Leaves the locale unset, which makes this a format 1 recording. Some values are chosen to be
// awkward to store: a tab and a line break in a key, a zero byte inside a string, empty event
// data.
RunRecording Sample() {
    RunRecording run;
    run.gameVersion = "1.2.3";
    run.command = "autoplay";
    run.windowed = true;
    run.seed = 4242;
    run.scene = "Trash";
    run.windowWidth = 640;
    run.windowHeight = 360;
    run.settings = R"({"seed": null})";
    // Each entry carries its value in the member for its kind and leaves the others zero or empty.
    // The last string is given its length, 3, because a plain literal would end at the zero byte.
    run.prefs = {{"CurrentCoins", PrefKind::Int, 150, 0, ""},
                 {"LookSensitivity", PrefKind::Float, 0, 0.5f, ""},
                 {"Bags\tand\nlines", PrefKind::String, 0, 0, std::string("a\0b", 3)}};
    run.files = {{"consent.json", "{}"}, {"navmesh/navmesh-Trash.bin", std::string(300, '\x7f')}};
    run.frames = 200;
    // Events stand in frame order, and two may share a frame. Frames count from 0, so 199 is the
    // last of the 200.
    run.events = {{0, TapeChannel::FrameTime, "abcd"}, {0, TapeChannel::Input, "x"}, {7, TapeChannel::WallClock, ""},
                  {199, TapeChannel::Quit, ""}};
    run.storeDigest = "0123456789abcdef";
    run.logDigest = "fedcba9876543210";
    return run;
}

}  // namespace

TEST(RunRecording, ReadsBackWhatItWrote) {
    const RunRecording run = Sample();
    std::string error;
    const std::optional<RunRecording> back = RunRecording::Read(run.Write(), error);
    ASSERT_TRUE(back) << error;
    // This covers what Write stores but would not notice a value that Write leaves out, so the
    // checks below compare single fields with Sample's own values.
    EXPECT_EQ(back->Write(), run.Write());
    EXPECT_EQ(back->seed, 4242u);
    EXPECT_TRUE(back->windowed);
    ASSERT_EQ(back->prefs.size(), 3u);
    EXPECT_EQ(back->prefs[1].floatValue, 0.5f);
    EXPECT_EQ(back->prefs[2].stringValue, std::string("a\0b", 3));
    ASSERT_EQ(back->events.size(), 4u);
    EXPECT_EQ(back->events[2].frame, 7);
    EXPECT_EQ(back->events[3].channel, TapeChannel::Quit);
    EXPECT_EQ(back->files[1].path, "navmesh/navmesh-Trash.bin");
}

// The zone and culture make format 2; a recording without them is written and read as format 1
// files were, so those still replay.
TEST(RunRecording, KeepsTheZoneAndCultureAndReadsRecordingsMadeWithoutThem) {
    RunRecording withLocale = Sample();
    // The offset is -34200 seconds, nine and a half hours behind UTC, which tests both a negative
    // value and one that is not a whole hour.
    withLocale.locale = RunRecording::Locale{-9 * 3600 - 1800, "de-DE", "dd.MM.yyyy HH:mm:ss"};
    struct Case {
        RunRecording run;
        std::uint32_t format;
    };
    for (const auto& [run, format] : {Case{Sample(), 1}, Case{withLocale, 2}}) {
        const std::string bytes = run.Write();
        // The format number stands directly after the magic.
        EXPECT_EQ(bytes[RunRecording::kMagic.size()], char(format));
        std::string error;
        const std::optional<RunRecording> back = RunRecording::Read(bytes, error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->locale.has_value(), run.locale.has_value());
        EXPECT_EQ(back->Write(), bytes);  // every field of the locale came back
        EXPECT_EQ(back->logDigest, "fedcba9876543210");
    }
}

// Every cut of a recording is refused, and so is every single flipped byte: nothing half-read
// ever reaches a replay.
TEST(RunRecording, RefusesEveryCutAndEveryFlippedByte) {
    const std::string bytes = Sample().Write();
    std::string error;
    // Starts at 0, so empty input is refused too, and stops one byte short of the whole recording.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(RunRecording::Read(bytes.substr(0, length), error)) << "cut at " << length;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        // Flipping one bit always changes the byte: 'a' (0x61) becomes 'A' (0x41).
        damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
        EXPECT_FALSE(RunRecording::Read(damaged, error)) << "byte " << at;
    }
    EXPECT_FALSE(RunRecording::Read(bytes + "x", error));
}

TEST(RunRecording, SaysWhyAFileIsRefused) {
    const std::string bytes = Sample().Write();
    std::string otherFormat = bytes;
    // This also upsets the checksum, yet the reason expected below names the format, so the format
    // has to be judged first.
    otherFormat[RunRecording::kMagic.size()] = 9;
    std::string flipped = bytes;
    // One bit changes near the end while the length stays the same, so the reason is the checksum
    // and not a cut.
    flipped[bytes.size() - 20] ^= 1;
    struct Case {
        std::string bytes;
        const char* reason;
    };
    for (const auto& [input, reason] : {Case{"PNG\x89 not a run", "not a recorded run"},
                                        Case{otherFormat, "recorded in format 9, this game reads formats 1 and 2"},
                                        Case{bytes.substr(0, bytes.size() / 2), "the file is cut short"},
                                        Case{flipped, "the file is damaged (its checksum does not match)"}}) {
        std::string error;
        EXPECT_FALSE(RunRecording::Read(input, error));
        EXPECT_EQ(error, reason);
    }
}

// A recording names the files it restores; none of them may land outside the replay's folder.
TEST(RunRecording, OnlyPlainRelativePathsAreRestored) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Refused are an empty path, a leading or trailing slash, an empty, "." or ".." part, and a
    // backslash.
    for (auto [path, safe] : {Case{"consent.json", true}, Case{"navmesh/navmesh-Trash.bin", true}, Case{"", false},
                              Case{"/etc/passwd", false}, Case{"../prefs.sqlite3", false}, Case{"navmesh/../../x", false},
                              Case{"a//b", false}, Case{"./x", false}, Case{"a\\b", false}, Case{"dir/", false}})
        EXPECT_EQ(RunRecording::IsSafeDataPath(path), safe) << path;

    RunRecording run = Sample();
    run.files = {{"../outside", "x"}};
    std::string error;
    // The bytes come undamaged from Write, so the path alone has to make Read refuse them.
    EXPECT_FALSE(RunRecording::Read(run.Write(), error));
}
