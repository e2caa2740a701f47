/*
 * Builds a whole run of the game in dependency order, drives it without a window, and takes it
 * down again. Open fills the session member by member and returns null at the first step that
 * fails; the half-built session is then cleaned up by the same destructor as a finished one. The
 * data directory is locked before any file in it is opened, and the engine exists before the
 * systems that are built on it. RunHeadless works on a session whose first scene is already
 * loaded.
 */
#include "app/GameSession.h"

#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/DataDir.h"
#include "engine/input/ControlBindings.h"
#include "engine/data/LogFile.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Settings.h"
#include "engine/nav/StaticColliderGeometry.h"
#include "sdk/SettingsSection.h"

#include <cstdlib>
#include <random>
#include <system_error>

namespace app {

// An empty option or an empty environment variable counts as unset and falls through to the next
// choice. An executable at /opt/game/bin/curbside gives /opt/game/share/curbside. If the link
// cannot be read, the path comes back empty and the result is share/curbside relative to the
// working directory.
std::filesystem::path ResolveAssetsDir(const std::optional<std::string>& explicitDir) {
    if (explicitDir && !explicitDir->empty()) return *explicitDir;
    if (const char* env = std::getenv("CURBSIDE_ASSETS_DIR"); env && *env) return env;
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return executable.parent_path().parent_path() / "share" / "curbside";
}

engine::WindowOptions GameWindow(int width, int height, const std::filesystem::path& assetsDir) {
    return {width, height, "Curbside", assetsDir / "icon" / "curbside.png"};
}

std::unique_ptr<GameSession> GameSession::Open(const PlayOptions& options) {
    // Held until the log file opens, which starts with these lines.
    engine::LogCapture beforeLogFile;
    const std::filesystem::path assetsDir = ResolveAssetsDir(options.assetsDir);
    const std::filesystem::path settingsFile =
        options.settingsFile ? std::filesystem::path(*options.settingsFile) : assetsDir / "config" / "settings.json";
    std::optional<engine::Settings> loaded = engine::Settings::Load(settingsFile);
    if (!loaded) return nullptr;
    std::unique_ptr<GameSession> session(new GameSession());
    // The loaded value has been moved into the session, so everything below must read the settings
    // through this pointer and not through the emptied optional.
    const engine::Settings* settings = &session->settingsInUse.emplace(std::move(*loaded)).get();
    engine::QualitySettings::SetLevels(settings->qualityLevels());
    const engine::Json& application = settings->Section("application");
    if (application.is_object() && application.contains("identifier") && application["identifier"].is_string())
        engine::Application::SetIdentifier(application["identifier"].get<std::string>());

    const std::filesystem::path dataDir = engine::ResolveDataDir(options.dataDir);
    if (!engine::EnsurePrivateDir(dataDir)) return nullptr;
    // Comes before the log, the store and the control bindings are opened, so a second process on
    // the same directory stops here without touching them.
    session->dataDirLock = engine::DataDirLock::Acquire(dataDir);
    if (!session->dataDirLock) return nullptr;  // another game has it: already said who
    session->logFile = engine::LogFile::Open(dataDir / "curbside.log", beforeLogFile.Lines());
    session->store = engine::PrefStore::Open(dataDir / "prefs.sqlite3");
    engine::ControlBindings::Load(dataDir / "controls.json");
    session->storeInstalled.emplace(*session->store);
    // No engine or scene exists yet, so the callback sees the store before the game has written to
    // it.
    if (options.storeOpened) options.storeOpened(dataDir, *session->store);
    // Set only now, so a start that fails earlier never calls it, while one that fails further
    // down still does, from the destructor.
    session->storeClosing = options.storeClosing;

    session->gameEngine = std::make_unique<engine::Engine>();
    engine::Engine& loop = *session->gameEngine;
    session->physics = std::make_unique<engine::PhysicsWorld>(loop);
    session->tweens = std::make_unique<engine::TweenSystem>(loop);
    session->navigation = std::make_unique<engine::NavSystem>(loop);
    session->navigation->cacheDir = dataDir / "navmesh";
    session->navigation->shippedDir = assetsDir / "navmesh";
    session->navigation->AddGeometrySource(engine::AddStaticColliders);
    session->uiInput = std::make_unique<engine::UIInputSystem>();
    // The engine now refers to an object the session owns; the destructor takes it out again
    // before destroying it.
    loop.AddSystem(engine::FramePhase::Input, *session->uiInput);
    // The kits the ad, consent and configuration code talks to; each reads its settings section.
    session->remoteConfig = std::make_unique<sdk::RemoteConfigClient>(
        loop, sdk::ReadSettingsSection<sdk::RemoteConfigSettings>("remoteConfig"), dataDir, assetsDir);
    session->consent = std::make_unique<sdk::ConsentInformation>(
        loop, sdk::ReadSettingsSection<sdk::ConsentSettings>("consent"), dataDir);
    session->ads = std::make_unique<sdk::AdNetwork>(loop, sdk::ReadSettingsSection<sdk::AdNetworkSettings>("ads"));
    // Has to come before the first scene is built, as scene data may name these types.
    RegisterTypes();
    // The option wins over the settings, and with neither the seed is random. The optional itself
    // is tested, not its value, so a seed of 0 is used like any other.
    const std::optional<std::uint32_t> seed = options.seed ? options.seed : settings->seed();
    engine::Random::Seed(seed ? *seed : std::random_device{}());
    session->resources = std::make_unique<engine::Resources>(assetsDir);
    session->strings =
        engine::StringTable::ForLocale(options.locale.value_or(engine::StringTable::kEnglish), assetsDir);
    session->stringsInstalled.emplace(*session->strings);

    engine::SceneManager& scenes = session->gameEngine->scenes();
    scenes.SetBuildList(settings->scenes());
    engine::SceneLoader::InstallSceneBuilder(scenes);
    if (options.scene) scenes.LoadScene(*options.scene);
    else scenes.LoadScene(0);
    // LoadScene only queues the scene; ApplyPendingLoad below does the loading, once its file is
    // known to be there.
    if (!scenes.IsLoadPending()) return nullptr;  // not in the build list: already logged
    std::error_code error;
    const std::string first = options.scene ? *options.scene : settings->scenes().front();
    if (!std::filesystem::is_regular_file(session->resources->SceneFile(first), error)) {
        engine::Log::Error("Scene '{}' has no scene file {}", first, session->resources->SceneFile(first).string());
        return nullptr;
    }
    // The first scene is there before the first frame, as if it had been loaded last frame. A game
    // whose first scene is broken has nothing to play: that is a failed start, not an empty one.
    if (!scenes.ApplyPendingLoad()) {
        engine::Log::Error("The first scene '{}' is broken; the game cannot start", first);
        return nullptr;
    }
    return session;
}

// Also runs for a session that Open gave up on, so the engine and the store may still be null
// here.
GameSession::~GameSession() {
    if (gameEngine && uiInput) gameEngine->RemoveSystem(*uiInput);
    // In reverse opening order, so the game's last writes (its destroy notices) are in the store
    // before whoever waits for it to close reads it.
    resources.reset();
    ads.reset();
    consent.reset();
    remoteConfig.reset();
    uiInput.reset();
    navigation.reset();
    tweens.reset();
    physics.reset();
    gameEngine.reset();
    // The engine is gone, so nothing in the game can write any more. Saving after the callback
    // keeps whatever it changed too. The store, the log file and the directory lock are released
    // after this body, the lock after the store.
    if (store && storeClosing) storeClosing(*store);
    if (store) store->Save();
}

// A count of 100 runs 100 frames and then one more for the quit; a count of 0 still runs that one.
// Without a count, only the game itself ends the loop.
int GameSession::RunHeadless(std::optional<int> frames) {
    engine::Engine& loop = *gameEngine;
    if (frames) {
        loop.RunFrames(*frames);
        if (!loop.HasQuit()) {
            loop.RequestQuit();
            loop.Frame(engine::Engine::kHeadlessFrameTime);
        }
    } else {
        while (!loop.HasQuit()) loop.Frame(engine::Engine::kHeadlessFrameTime);
    }
    return 0;
}

}  // namespace app
