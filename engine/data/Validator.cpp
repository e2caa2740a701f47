#include "engine/data/Validator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TextFile.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

namespace engine {
namespace {

std::map<std::string, Validator::Rule>& Rules() {
    static std::map<std::string, Validator::Rule> rules;
    return rules;
}

// The .json files below `dir`, sorted so the report reads the same every run.
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& dir, bool recursive) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) return files;
    auto add = [&](const std::filesystem::directory_entry& entry) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".json") files.push_back(entry.path());
    };
    if (recursive)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, error)) add(entry);
    else
        for (const auto& entry : std::filesystem::directory_iterator(dir, error)) add(entry);
    std::sort(files.begin(), files.end());
    return files;
}

// "GameAssets/Levels/Level0" for resources/GameAssets/Levels/Level0.json.
std::string ResourcePathOf(const std::filesystem::path& file, const std::filesystem::path& resourcesDir) {
    std::filesystem::path relative = file.lexically_relative(resourcesDir);
    relative.replace_extension();
    return relative.generic_string();
}

// Settings in force for the run (layer names), restored afterwards.
class SettingsScope {
public:
    explicit SettingsScope(Settings settings) : saved(Settings::Current()) { Settings::SetCurrent(std::move(settings)); }
    ~SettingsScope() { Settings::SetCurrent(std::move(saved)); }
    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;

private:
    Settings saved;
};

}  // namespace

void ValidationContext::Error(std::string_view file, std::string_view objectPath, std::string_view field,
                              std::string_view message) const {
    LogDataError(file, objectPath, field, message);
}

void Validator::AddRule(std::string name, Rule rule) { Rules()[std::move(name)] = std::move(rule); }

Validator::Summary Validator::Run(const std::filesystem::path& assetsDir) {
    LogCapture capture;
    Summary summary;

    const std::filesystem::path settingsFile = assetsDir / "config" / "settings.json";
    std::optional<Settings> settings = Settings::Load(settingsFile);
    SettingsScope settingsScope(settings ? *settings : Settings());

    Engine engine;
    Resources resources(assetsDir);

    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<ValidatedScene> validated;
    for (const std::filesystem::path& file : JsonFiles(assetsDir / "scenes", false)) {
        auto& scene = scenes.emplace_back(std::make_unique<Scene>(file.stem().string()));
        // Built the way a load builds it, but never started: nothing runs.
        scene->MarkAsTemplateStore();
        SceneLoader::LoadSceneFile(file, *scene);
        validated.push_back({scene->name(), file, scene.get()});
    }
    summary.scenes = static_cast<int>(validated.size());
    for (const std::string& name : Settings::Current().scenes())
        if (std::none_of(validated.begin(), validated.end(), [&](const ValidatedScene& scene) { return scene.name == name; }))
            LogDataError(settingsFile.string(), "", "scenes",
                         fmt::format("'{}' has no scene file {}", name, resources.SceneFile(name).string()));

    const std::filesystem::path resourcesDir = assetsDir / "resources";
    for (const std::filesystem::path& file : JsonFiles(resourcesDir, true)) {
        if (Resources::IsFileKindFile(file)) continue;
        const int errorsBefore = capture.Count(LogLevel::Error);
        std::string text, whyNot;
        std::optional<Json> json;
        if (!ReadTextFile(file, text, whyNot)) LogDataError(file.string(), "", "", whyNot);
        else json = ParseJson(text, file.string());
        if (!json) continue;

        const std::string path = ResourcePathOf(file, resourcesDir);
        const bool isAsset = json->is_object() && json->contains("type");
        const bool loaded = isAsset ? Resources::Find<DataAsset>(path, whyNot) != nullptr
                                    : Resources::FindTemplate(path, whyNot) != nullptr;
        ++(isAsset ? summary.dataAssets : summary.templates);
        // Loaders log what is wrong inside a file; a refusal of the whole file may not be logged yet.
        if (!loaded && capture.Count(LogLevel::Error) == errorsBefore) LogDataError(file.string(), "", "", whyNot);
    }

    ValidationContext context(assetsDir, validated);
    for (const auto& [name, rule] : Rules()) rule(context);

    summary.errors = capture.Count(LogLevel::Error);
    return summary;
}

}  // namespace engine
