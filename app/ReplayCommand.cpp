// `curbside replay FILE`: plays a recorded run again, on a data dir of its own restored from the
// recording (never the player's), headless or in a window, and prints the digests of the store
// and the log it ended with; --check compares them with the recorded ones.
#include "app/ArgumentChecks.h"
#include "app/Commands.h"
#include "app/GameSession.h"
#include "app/GameVersion.h"
#include "app/RunDigests.h"
#include "app/WindowedPlay.h"

#include "engine/app/DateTimeText.h"
#include "engine/app/RunRecording.h"
#include "engine/app/TapePlatform.h"
#include "engine/app/WallClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunTape.h"
#include "engine/data/DataDir.h"
#include "engine/data/PrefStore.h"
#include "engine/input/Input.h"
#include "sdk/ads/AdOverlay.h"
#include "sdk/consent/ConsentFormOverlay.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

namespace app {
namespace {

// Load refused the file: unreadable, too large, malformed or from another version of the game.
// Nothing has been played then.
constexpr int kBadRecording = 2;
// Given for a difference only under --check. A replay that could not be set up or run also ends
// with 1, so the printed lines tell the two apart.
constexpr int kDigestsDiffer = 1;

struct ReplayOptions {
    std::string file;
    bool headless = false;
    bool fast = false;
    bool check = false;
    std::optional<int> until;  // stop after this many frames
    // Zero means not given: Replay then takes the recorded width, and does the same for the
    // height.
    int windowWidth = 0;
    int windowHeight = 0;
    std::optional<std::string> assetsDir;
    std::optional<std::string> digestedLogFile;
};

// A folder of the replay's own under the system's temp dir, gone with everything in it at the end.
class ReplayFolder {
public:
    ReplayFolder() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "curbside-replay-XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in place and creates the folder for its
        // owner only. On failure root stays empty, which ok() reports and the destructor takes as
        // nothing to remove.
        if (!error && mkdtemp(pattern.data())) root = pattern;
    }
    ~ReplayFolder() {
        std::error_code ignored;
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
    }
    // A copy would remove the folder while the other object still used it.
    ReplayFolder(const ReplayFolder&) = delete;
    ReplayFolder& operator=(const ReplayFolder&) = delete;

    bool ok() const { return !root.empty(); }
    std::filesystem::path DataDir() const { return root / "data"; }
    std::filesystem::path SettingsFile() const { return root / "settings.json"; }

private:
    std::filesystem::path root;
};

// The zone and the date culture the run was recorded in, in force while it replays; a recording
// made before they were kept replays in this machine's.
class RecordedLocale {
public:
    explicit RecordedLocale(const std::optional<engine::RunRecording::Locale>& locale) {
        // The members are built before this body runs, so the replay's clock is already installed
        // when the zone is fixed below. Without a recorded locale it stays installed with no zone
        // set.
        if (!locale) return;
        engine::WallClock::SetFixedZone(locale->utcOffsetSeconds);
        culture.emplace(locale->cultureName, locale->culturePattern);
        cultureInstalled.emplace(*culture);
    }
    RecordedLocale(const RecordedLocale&) = delete;
    RecordedLocale& operator=(const RecordedLocale&) = delete;

private:
    // The order of these members matters: they are destroyed in reverse, so each scope ends before
    // the clock or culture it installed.
    engine::WallClock clock;
    engine::WallClock::Scope clockInstalled{clock};
    std::optional<engine::DateTimeCulture> culture;
    std::optional<engine::DateTimeCulture::Scope> cultureInstalled;
};

std::optional<engine::RunRecording> Load(const std::string& file) {
    std::error_code error;
    // The size is asked for before anything is read, so an oversized file is refused without being
    // loaded into memory.
    const auto size = std::filesystem::file_size(file, error);
    std::string reason;
    std::optional<engine::RunRecording> recording;
    if (error) {
        reason = "it cannot be read";
    } else if (size > engine::RunRecording::kMaxBytes) {
        reason = "it is larger than any recorded run";
    } else if (std::ifstream in(file, std::ios::binary); !in) {
        reason = "it cannot be read";
    } else {
        std::ostringstream bytes;
        bytes << in.rdbuf();
        recording = engine::RunRecording::Read(bytes.str(), reason);
        // The versions must be equal, not just close: a recording that parsed well is still
        // dropped here when it comes from another version.
        if (recording && recording->gameVersion != kGameVersion) {
            reason = fmt::format("it was recorded by version {} of the game, and this is version {}",
                                 recording->gameVersion, kGameVersion);
            recording.reset();
        }
    }
    // Every refusal above leaves the recording empty and a reason set, so this one line reports
    // them all.
    if (!recording) fmt::print(stderr, "curbside: {} is not replayed: {}\n", file, reason);
    return recording;
}

// The data dir as the recorded run found it, and its settings beside it.
bool Restore(const engine::RunRecording& recording, const ReplayFolder& folder) {
    if (!engine::EnsurePrivateDir(folder.DataDir())) return false;
    for (const engine::RunRecording::DataFile& file : recording.files) {
        const std::filesystem::path path = folder.DataDir() / file.path;
        // A recorded file may lie in a subfolder, which has to exist before the file can be
        // written.
        if (!engine::EnsurePrivateDir(path.parent_path()) || !engine::WritePrivateFile(path, file.contents)) return false;
    }
    std::unique_ptr<engine::PrefStore> store = engine::PrefStore::Open(folder.DataDir() / "prefs.sqlite3");
    for (const engine::RunRecording::Pref& pref : recording.prefs) {
        // The recorder fills all three value fields of a key; only the one that matches its kind
        // goes back.
        switch (pref.kind) {
            case engine::PrefKind::Int: store->SetInt(pref.key, pref.intValue); break;
            case engine::PrefKind::Float: store->SetFloat(pref.key, pref.floatValue); break;
            case engine::PrefKind::String: store->SetString(pref.key, pref.stringValue); break;
        }
    }
    // The store closes as this function returns, before the session opens the same file. The
    // settings lie beside the data dir, not in it, so they are not taken for one of the run's data
    // files.
    return store->Save() && engine::WritePrivateFile(folder.SettingsFile(), recording.settings);
}

// Recorded frame-start events go back in where they came from.
void InstallReplayHandlers() {
    engine::RunTape::SetReplayHandler(engine::TapeChannel::Input, engine::InputFeed::FromTape);
    // The first byte tells the two cases apart: 0 or no data at all passes false, anything else
    // true. An event that comes while there is no engine is dropped.
    engine::RunTape::SetReplayHandler(engine::TapeChannel::Pause, [](std::string_view data) {
        if (engine::Engine::HasCurrent()) engine::Engine::Current().NotifyPause(!data.empty() && data[0] != 0);
    });
    engine::RunTape::SetReplayHandler(engine::TapeChannel::Quit, [](std::string_view) {
        if (engine::Engine::HasCurrent()) engine::Engine::Current().RequestQuit();
    });
}

bool ReachedTheEnd(const ReplayOptions& options) {
    // True once the tape has run out or, with --until 3, once FramesBegun() reads 3, whichever
    // comes first. Both ways of running ask this between frames, never inside one.
    return engine::RunTape::ReplayFinished() || (options.until && engine::RunTape::FramesBegun() >= *options.until);
}

int RunHeadless(const PlayOptions& play, const engine::RunRecording& recording, const ReplayOptions& options) {
    // Opening the session needs the tape, platform and locale that Replay installed; it closes
    // when this function returns, ahead of all of them.
    std::unique_ptr<GameSession> session = GameSession::Open(play);
    if (!session) return 1;
    // The recorded run was covered by the window's cards; so is its replay.
    if (recording.windowed) {
        sdk::AdOverlay::Install();
        sdk::ConsentFormOverlay::Install();
    }
    engine::Engine& loop = session->engine();
    while (!loop.HasQuit() && !ReachedTheEnd(options)) loop.Frame(engine::Engine::kHeadlessFrameTime);
    // The tape can end, or --until can stop it, without a recorded quit. The quit is then
    // requested here, and one more frame lets the loop act on it before the session closes.
    if (!loop.HasQuit()) {
        loop.RequestQuit();
        loop.Frame(engine::Engine::kHeadlessFrameTime);
    }
    return 0;
}

int RunWindowed(const PlayOptions& play, const engine::RunRecording& recording, const ReplayOptions& options,
                engine::TapePlatform& platform) {
    engine::WindowedRunOptions run;
    run.fixedFrameTime = true;  // the tape has the frame times
    run.realTime = !options.fast;
    // Declared out here because the driver below returns before the first frame, while the tape's
    // platform must stay installed for the whole windowed run.
    std::optional<engine::Platform::Scope> aboveTheWindow;
    // The driver is called once the window is open and before the run starts, so the platform
    // installed in it goes on top of whatever is there by then. Sound is on; the overlays are
    // installed only if the recorded run had a window.
    return RunInWindow(play, run, {true, recording.windowed}, [&](engine::Engine& loop, engine::WindowedRunOptions& frames) {
        // The window draws, the tape answers for the display.
        aboveTheWindow.emplace(platform);
        // frames is the very object RunInWindow passes to the run next, so a hook set here takes
        // effect. The captured references stay valid, as both objects outlive the run.
        frames.beforeEngineFrame = [&loop, &options] {
            if (ReachedTheEnd(options)) loop.RequestQuit();
        };
    });
}

int Replay(const ReplayOptions& options) {
    std::optional<engine::RunRecording> recording = Load(options.file);
    if (!recording) return kBadRecording;
    // Declared before the digests, the tape and the platform, so the folder is removed only after
    // they are gone.
    ReplayFolder folder;
    if (!folder.ok() || !Restore(*recording, folder)) {
        engine::Log::Error("The replay's own data folder could not be made");
        return 1;
    }

    PlayOptions play;
    play.headless = options.headless;
    play.dataDir = folder.DataDir().string();
    play.settingsFile = folder.SettingsFile().string();
    play.assetsDir = options.assetsDir;
    play.seed = recording->seed;
    // An empty scene means the recorded run named none, so play.scene stays unset as it was then.
    if (!recording->scene.empty()) play.scene = recording->scene;
    // With --window 800x600 those sizes win; without it both are 0 and the recorded ones are used.
    // If those are 0 too, RunInWindow goes by the restored settings.
    play.windowWidth = options.windowWidth > 0 ? options.windowWidth : recording->windowWidth;
    play.windowHeight = options.windowHeight > 0 ? options.windowHeight : recording->windowHeight;
    std::unique_ptr<RunDigests> digests;
    // Made here and not earlier because RunDigests listens to the log from its construction, and
    // the recorder starts its own at the same point. The callbacks hold this function's locals by
    // reference, so the session must close before Replay returns.
    play.storeOpened = [&](const std::filesystem::path& dataDir, engine::PrefStore&) {
        digests = std::make_unique<RunDigests>(
            dataDir, options.digestedLogFile ? std::optional<std::filesystem::path>(*options.digestedLogFile) : std::nullopt);
    };
    play.storeClosing = [&](engine::PrefStore& store) {
        if (digests) digests->Finish(store);
    };

    // From here to StartReplay() everything the run takes from outside is put in place, before a
    // session is opened. The scopes undo it in reverse order when Replay returns.
    const RecordedLocale locale(recording->locale);
    engine::RunTape tape;
    engine::RunTape::Scope tapeInstalled(tape);
    engine::TapePlatform platform(recording->windowed);
    engine::Platform::Scope platformInstalled(platform);
    InstallReplayHandlers();
    // The events are moved out, so recording->events must not be used after this; the frame count
    // and digests read below are untouched.
    engine::RunTape::StartReplay(std::move(recording->events), recording->frames);
    const int status = options.headless ? RunHeadless(play, *recording, options)
                                        : RunWindowed(play, *recording, options, platform);
    const int frames = engine::RunTape::FramesBegun();
    engine::RunTape::Stop();
    // A run that reports success but never opened a store has no digests to compare, and counts as
    // failed.
    if (status != 0 || !digests) return status == 0 ? 1 : status;

    fmt::print("[replay] {} of {} recorded frames\n", frames, recording->frames);
    fmt::print("[replay] store digest {} (recorded {})\n", digests->store(), recording->storeDigest);
    fmt::print("[replay] log digest {} (recorded {})\n", digests->log(), recording->logDigest);
    const bool same = digests->store() == recording->storeDigest && digests->log() == recording->logDigest;
    fmt::print("[replay] {}\n", same ? "the replay ended as the recorded run did" : "the replay ended differently");
    // A difference is printed either way but changes the exit status only under --check.
    return options.check && !same ? kDigestsDiffer : 0;
}

}  // namespace

void AddReplayCommand(CLI::App& cli, int& exitCode) {
    auto options = std::make_shared<ReplayOptions>();
    CLI::App* replay = cli.add_subcommand("replay", "Play a recorded run again and print the digests it ends with");
    replay->add_option("file", options->file, "The recorded run (--record FILE of play or autoplay)")->required();
    replay->add_flag("--headless", options->headless, "Run without window or audio device, as fast as possible");
    // CLI11 runs the check before this function, so ParseWindowSize gets only text that
    // WindowSize() accepted.
    replay->add_option_function<std::string>(
        "--window", [options](const std::string& text) {
            ParseWindowSize(text, options->windowWidth, options->windowHeight);
        }, "Window size WxH (the recorded run's by default)")->check(WindowSize());
    replay->add_option("--until", options->until, "Stop after this many frames")->check(CountFrom(1));
    replay->add_flag("--check", options->check, "Exit 1 when the digests differ from the recorded ones");
    replay->add_flag("--fast", options->fast, "In a window, as fast as possible instead of in real time");
    replay->add_option("--assets", options->assetsDir, "Assets folder (scenes/, resources/, config/)");
    replay->add_option("--digested-log", options->digestedLogFile, "Write the log lines the log digest covers into this file")
        ->check(NotEmpty());
    // The options above write into the shared struct, and this copy of the pointer keeps it alive
    // until the callback has run.
    replay->callback([options, &exitCode] { exitCode = Replay(*options); });
}

}  // namespace app
