#pragma once
// `curbside validate`: loads every scene, template and data asset of an assets folder the way the
// game does, without running anything, so every parse error, unknown component type or field,
// field of the wrong kind and reference that does not resolve is reported (one error line each,
// naming the file, the object path and the field). Then the rules added by the game run over the
// loaded data.
//
//     Validator::AddRule("five level entries", [](ValidationContext& context) {
//         auto* levels = Resources::Load<LevelTrashData>("GameAssets/Levels");
//         if (levels && levels->entries.size() != 5)
//             context.Error("resources/GameAssets/Levels.json", "", "entries", "expected five entries");
//     });
#include "engine/core/Log.h"
#include "engine/data/Settings.h"

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

struct ValidatedScene {
    std::string name;
    std::filesystem::path file;
    const Scene* scene;  // loaded, never started
};

// What a rule sees. Templates and data assets load through Resources as in the game.
class ValidationContext {
public:
    ValidationContext(std::filesystem::path assetsDir, const std::vector<ValidatedScene>& scenes, const LogCapture& runLog)
        : assets(std::move(assetsDir)), loadedScenes(scenes), log(runLog) {}

    const std::filesystem::path& assetsDir() const { return assets; }
    const std::vector<ValidatedScene>& scenes() const { return loadedScenes; }
    const Settings& settings() const { return Settings::Current(); }
    // Every image file under resources/, sorted.
    std::vector<std::filesystem::path> SpriteFiles() const;
    // Every file under resources/ with one of `extensions` (".glb"), sorted.
    std::vector<std::filesystem::path> ResourceFiles(std::span<const std::string_view> extensions) const;
    // True when an error line of the run so far contains `fragment`: a reference that did not
    // resolve has already said why, with its object and field.
    bool Reported(std::string_view fragment) const;
    // One error line "<file>: <object path>: <field>: <message>" (empty parts left out).
    void Error(std::string_view file, std::string_view objectPath, std::string_view field, std::string_view message) const;

private:
    std::filesystem::path assets;
    const std::vector<ValidatedScene>& loadedScenes;
    const LogCapture& log;
};

class Validator {
public:
    using Rule = std::function<void(ValidationContext&)>;

    // Rules are process-wide; adding one under a name already used replaces it.
    static void AddRule(std::string name, Rule rule);

    struct Summary {
        int scenes = 0;
        int templates = 0;
        int dataAssets = 0;
        int errors = 0;
    };
    // Needs the types registered (RegisterEngineTypes and the game's). Makes its own Engine,
    // Resources and settings for the run and restores what was current before.
    static Summary Run(const std::filesystem::path& assetsDir);
};

}  // namespace engine
