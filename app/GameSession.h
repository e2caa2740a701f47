#pragma once
// One run of the game, opened in order: settings, the data dir (locked) and its preference store, the
// engine with every type registered and the seed set, the assets, then the first scene (build
// index 0 or --scene) loaded before the first frame. Headless and windowed play share it.
#include "app/Commands.h"
#include "engine/core/Engine.h"
#include "engine/data/DataDirLock.h"
#include "engine/data/LogFile.h"
#include "engine/data/PrefStore.h"
#include "engine/data/Resources.h"
#include "engine/data/Settings.h"
#include "engine/data/StringTable.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIInputSystem.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/consent/ConsentInformation.h"
#include "sdk/remoteconfig/RemoteConfigClient.h"

#include <functional>
#include <memory>
#include <optional>

namespace app {

class GameSession {
public:
    // nullptr, after an error line, when something the game cannot start without is missing.
    static std::unique_ptr<GameSession> Open(const PlayOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Engine& engine() { return *gameEngine; }

    // Fixed 1/60 s frames until the game quits, or `frames` frames and then the normal quit path
    // (RequestQuit and one more frame, so quit notices run). Returns the exit status.
    int RunHeadless(std::optional<int> frames);

private:
    GameSession() = default;

    std::function<void(engine::PrefStore&)> storeClosing;

    // Declared in opening order, so they close in reverse: the data dir stays locked until the
    // store is closed; the log file takes the lines of everything opened after it; the store
    // outlives the engine, whose quit and destroy notices still save; the assets go before the
    // engine their template scene needs.
    std::optional<engine::SettingsInUse> settingsInUse;
    std::unique_ptr<engine::DataDirLock> dataDirLock;
    std::unique_ptr<engine::LogFile> logFile;
    std::unique_ptr<engine::PrefStore> store;
    std::optional<engine::PrefStore::Scope> storeInstalled;
    std::unique_ptr<engine::StringTable> strings;
    std::optional<engine::StringTable::Scope> stringsInstalled;
    std::unique_ptr<engine::Engine> gameEngine;
    std::unique_ptr<engine::PhysicsWorld> physics;
    std::unique_ptr<engine::TweenSystem> tweens;
    std::unique_ptr<engine::NavSystem> navigation;
    std::unique_ptr<engine::UIInputSystem> uiInput;
    std::unique_ptr<sdk::RemoteConfigClient> remoteConfig;
    std::unique_ptr<sdk::ConsentInformation> consent;
    std::unique_ptr<sdk::AdNetwork> ads;
    std::unique_ptr<engine::Resources> resources;
};

}  // namespace app
