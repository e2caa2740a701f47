// Loading a scene of 2,000 objects (target: 50 ms): parsing, object and component creation,
// value fields, resource references and template placements, then teardown of the scene.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/app/EngineTypes.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path() / "../assets";

// 100 roots of 17 children each; two of the children are placed templates (two objects each).
std::string SceneOf2000Objects() {
    std::string objects;
    for (int root = 0; root < 100; ++root) {
        std::string children;
        for (int child = 0; child < 17; ++child) {
            if (!children.empty()) children += ",";
            if (child % 8 == 7) {
                children += fmt::format(R"({{ "template": "@Templates/Crate", "name": "Crate {}", "position": [{}, 0, 1] }})",
                                        child, child);
            } else {
                children += fmt::format(
                    R"({{ "name": "Part {}", "position": [{}, 0.5, 0], "rotation": [0, {}, 0], "scale": [1, 1, 1],
                         "components": [ {{ "type": "MeshRenderer", "mesh": "Box", "size": [0.5, 0.5, 0.5],
                                            "material": "@Materials/Crate", "color": [1, 0.9, 0.8, 1] }} ] }})",
                    child, child * 0.5, child * 10);
            }
        }
        if (!objects.empty()) objects += ",";
        objects += fmt::format(R"({{ "name": "Block {}", "position": [{}, 0, 0], "children": [ {} ] }})", root, root * 3,
                               children);
    }
    return R"({ "objects": [ )" + objects + " ] }";
}

// Through the SceneManager, as the game loads: the old scene goes, the new one is built and
// its components are told they exist.
void SceneLoad2000Objects(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::RegisterEngineTypes();
    engine::Engine engine;
    engine::Resources resources(kAssets);
    const std::string text = SceneOf2000Objects();
    engine::SceneManager& scenes = engine.scenes();
    scenes.SetBuildList({"Bench"});
    scenes.SetSceneBuilder([&text](engine::Scene& scene) { return engine::SceneLoader::LoadSceneText(text, "bench.json", scene); });
    for (auto _ : state) {
        scenes.LoadScene(0);
        scenes.ApplyPendingLoad();
    }
    state.counters["objects"] = scenes.ActiveScene().ObjectCount();
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(SceneLoad2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
