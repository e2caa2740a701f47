/*
 * Collects a run's starting state, its tape and its closing digests into one RunRecording and
 * writes that to a file. Attach copies the options and hooks two callbacks into them; these hold a
 * pointer to the recorder, which must therefore outlive the run. When the store opens, Snapshot
 * copies it and the data dir, and then the digests and the tape start. When it closes, Finish
 * stops the tape and takes the digests. Write comes last.
 */
#include "app/RunRecorder.h"

#include "app/GameVersion.h"
#include "engine/app/DateTimeText.h"
#include "engine/app/WallClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunTape.h"
#include "engine/data/DataDir.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace app {
namespace {

// Files of the data dir a run does not read as data: the lock, and the store, which goes in key by key.
bool IsKept(const std::filesystem::path& relative) {
    const std::string name = relative.filename().string();
    // The game's own logs are not what the run found: a replay writes its own.
    const bool log = name.starts_with("curbside") && name.ends_with(".log");
    // The prefix also covers files SQLite may keep beside the store, such as prefs.sqlite3-wal.
    return name != "curbside.lock" && !log && !name.starts_with("prefs.sqlite3");
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

RunRecorder::RunRecorder(std::filesystem::path target, std::string command, bool windowed) : file(std::move(target)) {
    recording.gameVersion = kGameVersion;
    recording.command = std::move(command);
    recording.windowed = windowed;
}

void RunRecorder::Attach(PlayOptions& options) {
    const std::filesystem::path assetsDir = ResolveAssetsDir(options.assetsDir);
    const std::filesystem::path settingsFile =
        options.settingsFile ? std::filesystem::path(*options.settingsFile) : assetsDir / "config" / "settings.json";
    // Settings that cannot be read are recorded as empty text; the recording goes on.
    recording.settings = ReadFile(settingsFile).value_or(std::string());
    recording.scene = options.scene.value_or(std::string());
    recording.windowWidth = options.windowWidth;
    recording.windowHeight = options.windowHeight;
    if (options.digestedLogFile) linesFile = *options.digestedLogFile;
    // Replaces any callback already set in the options, as does the one for closing.
    options.storeOpened = [this](const std::filesystem::path& dataDir, engine::PrefStore& store) {
        Snapshot(dataDir, store);
        const engine::DateTimeCulture& culture = engine::DateTimeCulture::Current();
        // The offset of this moment stands for the whole run, since a replay installs it as a
        // fixed zone.
        recording.locale = engine::RunRecording::Locale{engine::WallClock::UtcOffsetSecondsNow(), culture.name, culture.pattern};
        digests = std::make_unique<RunDigests>(dataDir, linesFile);
        engine::RunTape::StartRecording();
    };
    options.storeClosing = [this](engine::PrefStore& store) { Finish(store); };
}

void RunRecorder::Snapshot(const std::filesystem::path& dataDir, const engine::PrefStore& store) {
    for (const std::string& key : store.Keys()) {
        engine::RunRecording::Pref pref{key, store.Kind(key).value_or(engine::PrefKind::Int)};
        pref.intValue = store.GetInt(key);
        pref.floatValue = store.GetFloat(key);
        pref.stringValue = store.GetString(key);
        recording.prefs.push_back(std::move(pref));
    }
    // The kits' files (consent, installation id, cached configuration, navigation meshes); links
    // are not followed, so nothing outside the data dir ends up in the file.
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(dataDir, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Direct entries of the data dir have depth 0, so a/b is taken but a/b/c is not.
        if (it.depth() >= 1) it.disable_recursion_pending();
        // A failure here skips this entry only, since a successful increment() clears the error; a
        // failed increment() ends the walk.
        if (it->is_symlink(error) || !it->is_regular_file(error)) continue;
        const std::filesystem::path relative = std::filesystem::relative(it->path(), dataDir, error);
        if (error || !IsKept(relative) || !engine::RunRecording::IsSafeDataPath(relative.generic_string())) continue;
        if (std::optional<std::string> contents = ReadFile(it->path()))
            recording.files.push_back({relative.generic_string(), std::move(*contents)});
    }
}

void RunRecorder::Finish(const engine::PrefStore& store) {
    recording.frames = engine::RunTape::FramesBegun();
    recording.events = engine::RunTape::Stop();
    // Asked of the random source rather than copied from the options, so it is the seed in use as
    // the store closes.
    recording.seed = engine::Random::seed();
    if (digests) digests->Finish(store);
    recording.storeDigest = digests ? digests->store() : std::string();
    recording.logDigest = digests ? digests->log() : std::string();
    finished = true;
}

bool RunRecorder::Write() {
    // Only Finish sets this, so a run that ended before its store was opened and closed leaves no
    // file.
    if (!finished) {
        engine::Log::Error("No run to record into {}", file.string());
        return false;
    }
    if (!engine::WritePrivateFile(file, recording.Write())) return false;
    engine::Log::Info("Run recorded into {}: {} frames; store digest {}, log digest {}", file.string(), recording.frames,
                      recording.storeDigest, recording.logDigest);
    return true;
}

}  // namespace app
