#pragma once
// The commands of `curbside`. Each Add*Command adds its subcommand to the command line; when the
// subcommand is chosen, its callback runs it and leaves the process's exit status in `exitCode`.
// A new command is one file with one Add*Command, and one line in main.cpp.
#include "engine/app/Window.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class PrefStore;
}

namespace app {

// What `play` was asked for (DESIGN: curbside [play] [--headless] [--frames N] ...).
struct PlayOptions {
    bool headless = false;
    std::optional<int> frames;  // quit after N frames, through the normal quit path
    std::optional<std::string> scene;
    std::optional<std::string> dataDir;
    std::optional<std::string> settingsFile;
    std::optional<std::string> assetsDir;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> locale;  // the string table's; English when unset
    int windowWidth = 0;  // 0: the settings' size
    int windowHeight = 0;
    std::optional<std::string> recordFile;  // --record: the run goes into this file
    std::optional<std::string> digestedLogFile;  // --digested-log: the log lines the digest covers

    // Told once the data dir is locked and its store open, before the game starts (where a
    // recording takes its snapshot), and once the game is gone and only the store is left.
    std::function<void(const std::filesystem::path& dataDir, engine::PrefStore& store)> storeOpened;
    std::function<void(engine::PrefStore& store)> storeClosing;
};

void AddPlayCommand(CLI::App& cli, int& exitCode);
void AddPrefsCommand(CLI::App& cli, int& exitCode);
void AddValidateCommand(CLI::App& cli, int& exitCode);
void AddShotCommand(CLI::App& cli, int& exitCode);
void AddBenchFramesCommand(CLI::App& cli, int& exitCode);
void AddAutoplayCommand(CLI::App& cli, int& exitCode);
void AddBenchStartupCommand(CLI::App& cli, int& exitCode);
void AddRemoteConfigCommand(CLI::App& cli, int& exitCode);
void AddReplayCommand(CLI::App& cli, int& exitCode);

// Play with a window (app/WindowedPlay.cpp); returns the exit status.
int RunWindowed(const PlayOptions& options);

// Registers every reflected type the data may name: the engine's, the kits', the game's.
void RegisterTypes();

// `--assets`, else env CURBSIDE_ASSETS_DIR, else `share/curbside` beside the executable's folder:
// where `cmake --install` puts them, and where the build tree links the checkout's assets.
std::filesystem::path ResolveAssetsDir(const std::optional<std::string>& explicitDir);

// The game's window: its title and its icon from the assets.
engine::WindowOptions GameWindow(int width, int height, const std::filesystem::path& assetsDir);

}  // namespace app
