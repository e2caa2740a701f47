/*
 * Loads the scenes and resource JSON of an assets folder and counts the error lines that come out.
 * Run sets up a log capture, settings, an Engine and Resources, then goes through the scenes, the
 * scene build list, the resource files and finally the added rules. Problems travel as log lines:
 * loaders and rules write them, the capture collects them, and the summary takes its total at the
 * end. The order matters, since rules look at the loaded scenes and may ask which errors came
 * before them.
 */
#include "engine/data/Validator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Sprite.h"
#include "engine/data/TextFile.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

namespace engine {
namespace {

// Sorted by name, so rules run in that order however they were added.
std::map<std::string, Validator::Rule>& Rules() {
    static std::map<std::string, Validator::Rule> rules;
    return rules;
}

// The files below `dir` with one of `extensions`, sorted so the report reads the same every run.
template <typename Extensions>
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& dir, bool recursive, const Extensions& extensions) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A folder that does not exist gives an empty list, not an error.
    if (!std::filesystem::is_directory(dir, error)) return files;
    auto add = [&](const std::filesystem::directory_entry& entry) {
        // Compared exactly and with its dot: ".json" matches, ".JSON" does not.
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file(error) && std::ranges::find(extensions, extension) != std::end(extensions))
            files.push_back(entry.path());
    };
    if (recursive)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, error)) add(entry);
    else
        for (const auto& entry : std::filesystem::directory_iterator(dir, error)) add(entry);
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& dir, bool recursive) {
    return FilesOf(dir, recursive, std::array<std::string_view, 1>{".json"});
}

// "GameAssets/Levels/Level0" for resources/GameAssets/Levels/Level0.json.
std::string ResourcePathOf(const std::filesystem::path& file, const std::filesystem::path& resourcesDir) {
    // Works on the path text alone, so `file` must start with `resourcesDir` in the same form, as
    // the directory iterators deliver it. Just the last extension goes: "A.b.json" becomes "A.b".
    std::filesystem::path relative = file.lexically_relative(resourcesDir);
    relative.replace_extension();
    return relative.generic_string();
}

}  // namespace

void ValidationContext::Error(std::string_view file, std::string_view objectPath, std::string_view field,
                              std::string_view message) const {
    LogDataError(file, objectPath, field, message);
}

std::vector<std::filesystem::path> ValidationContext::SpriteFiles() const {
    return FilesOf(assets / "resources", true, kSpriteExtensions);
}

std::vector<std::filesystem::path> ValidationContext::ResourceFiles(std::span<const std::string_view> extensions) const {
    return FilesOf(assets / "resources", true, extensions);
}

bool ValidationContext::Reported(std::string_view fragment) const { return log.ContainsFragment(LogLevel::Error, fragment); }

void Validator::AddRule(std::string name, Rule rule) { Rules()[std::move(name)] = std::move(rule); }

Validator::Summary Validator::Run(const std::filesystem::path& assetsDir) {
    // Stands before everything that can log, because the error counts and Reported cover what is
    // logged from here on.
    LogCapture capture;
    Summary summary;

    const std::filesystem::path settingsFile = assetsDir / "config" / "settings.json";
    std::optional<Settings> settings = Settings::Load(settingsFile);
    // In force for the run (layer names), restored afterwards.
    SettingsInUse settingsInUse(settings ? *settings : Settings());

    Engine engine;
    Resources resources(assetsDir);

    // Scenes sit behind unique_ptr because `validated` keeps raw pointers to them, which must hold
    // while this vector grows. Being declared after `engine` and `resources`, they are destroyed
    // before them.
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<ValidatedScene> validated;
    for (const std::filesystem::path& file : JsonFiles(assetsDir / "scenes", false)) {
        auto& scene = scenes.emplace_back(std::make_unique<Scene>(file.stem().string()));
        // Built the way a load builds it, but never started: nothing runs.
        scene->MarkAsTemplateStore();
        SceneLoader::LoadSceneFile(file, *scene);
        // Entered whatever the load logged, so the summary counts scene files, not error-free
        // scenes.
        validated.push_back({scene->name(), file, scene.get()});
    }
    summary.scenes = static_cast<int>(validated.size());
    // Skipped when the settings did not load, since the default Settings then in force say nothing
    // about the file.
    if (settings && Settings::Current().scenes().empty())
        LogDataError(settingsFile.string(), "", "scenes", "the scene build list is empty: the game has no first scene");
    for (const std::string& name : Settings::Current().scenes())
        if (std::none_of(validated.begin(), validated.end(), [&](const ValidatedScene& scene) { return scene.name == name; }))
            LogDataError(settingsFile.string(), "", "scenes",
                         fmt::format("'{}' has no scene file {}", name, resources.SceneFile(name).string()));

    const std::filesystem::path resourcesDir = assetsDir / "resources";
    for (const std::filesystem::path& file : JsonFiles(resourcesDir, true)) {
        if (Resources::IsFileKindFile(file)) continue;
        // Lets the end of the loop see whether a loader has spoken: 3 errors here and 4 after the
        // load mean the cause is logged, still 3 means `whyNot` has to be.
        const int errorsBefore = capture.Count(LogLevel::Error);
        std::string text, whyNot;
        std::optional<Json> json;
        if (!ReadTextFile(file, text, whyNot)) LogDataError(file.string(), "", "", whyNot);
        else json = ParseJson(text, file.string());
        if (!json) continue;

        const std::string path = ResourcePathOf(file, resourcesDir);
        // The parsed JSON serves to choose the loader: an object with "type" is a data asset,
        // anything else a template. The load itself goes through Resources.
        const bool isAsset = json->is_object() && json->contains("type");
        const bool loaded = isAsset ? Resources::Find<DataAsset>(path, whyNot) != nullptr
                                    : Resources::FindTemplate(path, whyNot) != nullptr;
        // Counts failed loads too, but not files that could not be read or parsed, which have left
        // the loop by now.
        ++(isAsset ? summary.dataAssets : summary.templates);
        // Loaders log what is wrong inside a file; a refusal of the whole file may not be logged yet.
        if (!loaded && capture.Count(LogLevel::Error) == errorsBefore) LogDataError(file.string(), "", "", whyNot);
    }

    // Holds references to `validated` and `capture`, so both must outlive it.
    ValidationContext context(assetsDir, validated, capture);
    for (const auto& [name, rule] : Rules()) rule(context);

    // Read after the rules have run, so that their errors count too.
    summary.errors = capture.Count(LogLevel::Error);
    return summary;
}

}  // namespace engine
