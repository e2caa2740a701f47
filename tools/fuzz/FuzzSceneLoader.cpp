// libFuzzer target: any bytes as a scene file. The loader must log and go on, never crash,
// hang or leak. Templates and data assets come from the shipped assets, so placements and
// resource references are reached too. Run: scripts/fuzz FuzzSceneLoader 60
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/app/EngineTypes.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace {

const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path() / "../../assets";

struct World {
    World() {
        engine::Log::SetConsoleEnabled(false);
        engine::RegisterEngineTypes();
    }
    engine::Engine engine;
    engine::Resources resources{kAssets};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    // Built as a load builds it but never started: the loader is under test, not the components.
    engine::Scene scene("Fuzz");
    scene.MarkAsTemplateStore();
    engine::SceneLoader::LoadSceneText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", scene);
    return 0;
}
