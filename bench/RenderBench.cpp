// Windowed frames at 1280x720 on the display's GL; under xvfb-run that is Mesa's software
// renderer, where the target is 60 frames per second (the "fps" counter). A whole frame: window
// events, the engine frame, the 3D view at the default quality level, the UI, the buffer swap.
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bin/curbside_bench --benchmark_filter=WindowedFrame
//
// Without a display the benchmarks report an error and do nothing.
#include "engine/app/Window.h"
#include "engine/app/WindowedRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/app/EngineTypes.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Settings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "game/GameTypes.h"
#include "sdk/SdkTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

const std::filesystem::path kSource = std::filesystem::path(__FILE__).parent_path() / "..";

void WindowedFrame(benchmark::State& state, const char* assetsDir, const char* sceneName) {
    engine::Log::SetConsoleEnabled(false);
    const std::filesystem::path assets = kSource / assetsDir;
    engine::SettingsInUse settingsInUse(
        engine::Settings::Load(assets / "config/settings.json").value_or(engine::Settings()));
    engine::Engine engine;
    // The game's own scenes need its types and the systems its components lean on.
    engine::PhysicsWorld physics(engine);
    engine::TweenSystem tweens(engine);
    engine::RegisterEngineTypes();
    sdk::RegisterSdkTypes();
    game::RegisterGameTypes();
    engine::Resources resources(assets);
    engine::SceneManager& scenes = engine.scenes();
    scenes.SetBuildList({sceneName});
    engine::SceneLoader::InstallSceneBuilder(scenes);
    scenes.LoadScene(sceneName);
    scenes.ApplyPendingLoad();

    std::unique_ptr<engine::Window> window = engine::Window::Open({1280, 720, "Curbside bench"});
    if (!window) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    engine::WindowedRun run(engine, *window, assets / "fonts");
    // Shaders compile and meshes upload on the first frames.
    for (int i = 0; i < 10; ++i) run.Frame(engine::Engine::kHeadlessFrameTime);
    for (auto _ : state) run.Frame(engine::Engine::kHeadlessFrameTime);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(WindowedFrame, Sample, "assets", "Sample")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK_CAPTURE(WindowedFrame, Trash, "assets", "Trash")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK_CAPTURE(WindowedFrame, FogTextOutline, "tests/fixtures/shot", "ShotSample")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

}  // namespace
