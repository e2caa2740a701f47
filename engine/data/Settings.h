#pragma once
// The build's settings (assets/config/settings.json, or `--settings FILE`): the scene build
// list, layer names, quality levels, window size and seed are read here; every other section
// (pages, ads, consent, remoteConfig, ...) stays raw JSON for the kit that owns it to read:
// Settings::Current().Section("ads").
//
// A key of the wrong shape is one error line naming the file and the key, and keeps its default.
#include "engine/data/JsonValue.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings {
public:
    static constexpr int kLayerCount = 32;

    // Built-in layers only (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
    // 5 "UI"), no scenes, a 1280x720 window, no seed.
    Settings();

    // nullopt, after one error line naming the file, when it cannot be read or is not a JSON object.
    static std::optional<Settings> Load(const std::filesystem::path& file);
    static std::optional<Settings> Parse(std::string_view text, std::string_view fileLabel);

    // The settings in force (a service locator); the defaults until something is set.
    static const Settings& Current();
    static void SetCurrent(Settings settings);

    // Scene names in build index order.
    const std::vector<std::string>& scenes() const { return sceneList; }
    // -1 when no layer has the name.
    int LayerIndex(std::string_view name) const;
    // "" for an unnamed or out-of-range layer.
    std::string_view LayerName(int layer) const;
    const std::vector<std::string>& qualityLevels() const { return qualityNames; }
    int windowWidth() const { return width; }
    int windowHeight() const { return height; }
    std::optional<std::uint32_t> seed() const { return randomSeed; }

    // A top-level section as written; null when absent.
    const Json& Section(std::string_view name) const;

private:
    void ReadKnownKeys(std::string_view fileLabel);

    Json raw = Json::object();
    std::vector<std::string> sceneList;
    std::array<std::string, kLayerCount> layerNames;
    std::vector<std::string> qualityNames;
    int width = 1280;
    int height = 720;
    std::optional<std::uint32_t> randomSeed;
};

}  // namespace engine
