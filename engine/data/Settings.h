#pragma once
// The build's settings (assets/config/settings.json, or `--settings FILE`): the scene build
// list, layer names, quality levels, window size and seed are read here; every other section
// (pages, ads, consent, remoteConfig, ...) stays raw JSON for the kit that owns it to read:
// Settings::Current().Section("ads").
//
// A key of the wrong shape is one error line naming the file and the key, and keeps its default.
#include "engine/core/Layers.h"
#include "engine/core/Service.h"
#include "engine/data/JsonValue.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The settings in force are the ones a SettingsInUse holds; the defaults while none does.
class Settings : public Service<Settings> {
public:
    static constexpr int kLayerCount = Layers::kCount;

    // Built-in layers only (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
    // 5 "UI"), no scenes, a 1280x720 window, no seed.
    Settings();

    // nullopt, after one error line naming the file, when it cannot be read or is not a JSON object.
    static std::optional<Settings> Load(const std::filesystem::path& file);
    static std::optional<Settings> Parse(std::string_view text, std::string_view fileLabel);

    static std::unique_ptr<Settings> MakeFallback() { return std::make_unique<Settings>(); }

    // Scene names in build index order.
    const std::vector<std::string>& scenes() const { return sceneList; }
    // -1 when no layer has the name.
    int LayerIndex(std::string_view name) const;
    // "" for an unnamed or out-of-range layer.
    std::string_view LayerName(int layer) const;
    const Layers& layers() const { return layerTable; }
    const std::vector<std::string>& qualityLevels() const { return qualityNames; }
    int windowWidth() const { return width; }
    int windowHeight() const { return height; }
    std::optional<std::uint32_t> seed() const { return randomSeed; }

    // A top-level section as written; null when absent.
    const Json& Section(std::string_view name) const;

private:
    friend class SettingsInUse;
    void ReadKnownKeys(std::string_view fileLabel);

    Json raw = Json::object();
    std::vector<std::string> sceneList;
    Layers layerTable;
    std::vector<std::string> qualityNames;
    int width = 1280;
    int height = 720;
    std::optional<std::uint32_t> randomSeed;
};

// Puts settings in force for as long as it lives, their layer names as the layer table, and puts
// back what was in force before.
class SettingsInUse {
public:
    explicit SettingsInUse(Settings used) : settings(std::move(used)) {}
    SettingsInUse(const SettingsInUse&) = delete;
    SettingsInUse& operator=(const SettingsInUse&) = delete;

    const Settings& get() const { return settings; }

private:
    Settings settings;
    Settings::Scope settingsInstalled{settings};
    Layers::Scope layersInstalled{settings.layerTable};
};

}  // namespace engine
