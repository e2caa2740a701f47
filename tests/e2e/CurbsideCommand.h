#pragma once
// Runs the built `curbside` binary as a player or CI does, each test in a data dir of its own.
#include "tests/engine/data/TempDir.h"

#include "engine/data/JsonValue.h"
#include "tests/support/Shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace test {

using Outcome = ShellOutcome;

// `runner` goes before the binary (a command that runs it as another user).
inline Outcome Curbside(const std::string& args, const std::string& runner = "") {
    return RunShell(runner + std::string(CURBSIDE_BIN_DIR) + "/curbside " + args);
}

inline std::string Fixture(const std::string& name) {
    return Quoted(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "tests/fixtures/data" / name);
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The shipped settings with the remote configuration at `url`, written into the test's folder.
inline std::string SettingsWithConfigAt(const engine::test::TempDir& dir, const std::string& url) {
    std::ifstream in(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets/config/settings.json");
    engine::Json settings = engine::Json::parse(in);
    settings["remoteConfig"]["url"] = url;
    settings["remoteConfig"]["timeoutSeconds"] = 1;
    const std::filesystem::path file = dir / "settings.json";
    std::ofstream(file) << settings.dump();
    return " --settings " + Quoted(file);
}

inline std::string SampleConfig() {
    std::ifstream in(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets/config/remote_config.json");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CurbsideCommand : public ::testing::Test {
protected:
    engine::test::TempDir data;
    std::string DataDir() const { return " --data-dir " + Quoted(data.Path()); }

    // An assets folder of the shipped settings with `change` applied, and no scenes or resources
    // but those a test writes into it.
    std::filesystem::path AssetsWithSettings(const std::function<void(engine::Json&)>& change) const {
        std::ifstream in(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets/config/settings.json");
        engine::Json settings = engine::Json::parse(in);
        change(settings);
        const std::filesystem::path assets = data / "assets";
        std::filesystem::create_directories(assets / "config");
        std::ofstream(assets / "config/settings.json") << settings.dump();
        return assets;
    }
};

}  // namespace test
