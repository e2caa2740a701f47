// `curbside bench-frames`: a scene headless, or drawn in a window (--window WxH), each frame
// timed on the wall clock, then the median, the 99th and 99.9th percentiles, the longest frame
// (and the longest that loaded no scene) and the frames per second they mean; in a window then the
// view's scale over those frames and, on as many frames again, the median time of each render
// pass and the geometry it drew.
#include "app/ArgumentChecks.h"
#include "app/Commands.h"
#include "app/FrameTimes.h"
#include "app/GameSession.h"
#include "engine/app/Window.h"
#include "engine/app/WindowedRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

// Frames before measuring: the first frames start components and build caches.
constexpr int kWarmUpFrames = 30;

double Percentile(std::vector<double>& values, int percent) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * percent / 100)];
}

// Times `frames` calls of `frame` after the warm-up ones; prints the frame figures and returns
// the frame count (0 when the game quit before any).
template <typename Frame>
size_t TimeFrames(int frames, engine::Engine& loop, Frame&& frame) {
    for (int i = 0; i < kWarmUpFrames && !loop.HasQuit(); ++i) frame();
    FrameTimes times(loop);
    for (int i = 0; i < frames && !loop.HasQuit(); ++i) times.Time(frame);
    times.Print();
    return times.Count();
}

int RunBenchFrames(const PlayOptions& options, int frames) {
    std::unique_ptr<GameSession> session = GameSession::Open(options);
    if (!session) return 1;
    engine::Engine& loop = session->engine();
    return TimeFrames(frames, loop, [&] { loop.Frame(engine::Engine::kHeadlessFrameTime); }) > 0 ? 0 : 1;
}

int RunBenchWindowFrames(const PlayOptions& options, int frames) {
    std::unique_ptr<GameSession> session = GameSession::Open(options);
    if (!session) return 1;
    const std::filesystem::path assetsDir = ResolveAssetsDir(options.assetsDir);
    std::unique_ptr<engine::Window> window =
        engine::Window::Open(GameWindow(options.windowWidth, options.windowHeight, assetsDir));
    if (!window) return 1;
    window->SetVsync(false);
    engine::WindowedRun windowed(session->engine(), *window, assetsDir);
    // The frame rate is the game's own, whose passes run on unfinished; each pass is then timed on
    // frames of its own, waiting for the GPU after it: the wait costs time, and so do the passes
    // the renderer could have overlapped.
    std::vector<double> scales;
    const size_t timed = TimeFrames(frames, session->engine(), [&] {
        windowed.Frame(engine::Engine::kHeadlessFrameTime);
        scales.push_back(windowed.lastFrameStats().renderScale);
    });
    if (timed == 0) return 1;
    // The view's scale follows the frame time at some levels: the one mostly in force over the
    // timed frames (the warm-up's left out), and how far it went.
    scales.erase(scales.begin(), scales.end() - std::ptrdiff_t(timed));
    const double lowestScale = *std::min_element(scales.begin(), scales.end());
    const double highestScale = *std::max_element(scales.begin(), scales.end());
    fmt::print("render_scale {:.3f}\nrender_scale_min {:.3f}\nrender_scale_max {:.3f}\n", Percentile(scales, 50), lowestScale,
               highestScale);
    using engine::RenderPassTimes;
    windowed.SetFinishEachPass(true);
    std::vector<std::vector<double>> passes(RenderPassTimes::kPassCount);
    int uiRedrawn = 0;
    for (int i = 0; i < frames && !session->engine().HasQuit(); ++i) {
        windowed.Frame(engine::Engine::kHeadlessFrameTime);
        uiRedrawn += windowed.lastFrameStats().uiRedrawn ? 1 : 0;
        for (size_t pass = 0; pass < passes.size(); ++pass)
            passes[pass].push_back(windowed.lastFrameStats().passes[pass].milliseconds);
    }
    if (passes.front().empty()) return 1;
    // Geometry is the same frame to frame for a still view: the last frame's stands for all.
    const RenderPassTimes& last = windowed.lastFrameStats().passes;
    for (size_t i = 0; i < passes.size(); ++i)
        fmt::print("pass_{}_ms {:.2f}\npass_{}_triangles {}\npass_{}_vertices {}\n", RenderPassTimes::kNames[i], Percentile(passes[i], 50),
                   RenderPassTimes::kNames[i], last[i].triangles, RenderPassTimes::kNames[i], last[i].vertices);
    fmt::print("draw_calls {}\nui_items {}\nui_redrawn_frames {}\n", windowed.lastFrameStats().drawCalls,
               windowed.lastFrameStats().uiItems, uiRedrawn);
    return 0;
}

}  // namespace

void AddBenchFramesCommand(CLI::App& cli, int& exitCode) {
    auto options = std::make_shared<PlayOptions>();
    auto frames = std::make_shared<int>(600);
    auto windowSize = std::make_shared<std::string>();
    options->headless = true;
    CLI::App* bench = cli.add_subcommand("bench-frames", "Time the frames of a scene, headless or in a window");
    bench->add_option("--scene", options->scene, "The scene to run")->required();
    bench->add_option("--frames", *frames, "Frames to time")->check(CountFrom(1));
    bench->add_option("--data-dir", options->dataDir, "Folder of the preference store")->check(NotEmpty());
    bench->add_option("--assets", options->assetsDir, "Assets folder (scenes/, resources/, config/)");
    bench->add_option("--settings", options->settingsFile, "Settings file instead of the assets' config/settings.json");
    bench->add_option("--window", *windowSize, "Draw in a window of WxH pixels and time each render pass")
        ->check(WindowSize());
    bench->callback([options, frames, windowSize, &exitCode] {
        if (windowSize->empty()) {
            exitCode = RunBenchFrames(*options, *frames);
            return;
        }
        PlayOptions windowed = *options;
        windowed.headless = false;
        ParseWindowSize(*windowSize, windowed.windowWidth, windowed.windowHeight);
        exitCode = RunBenchWindowFrames(windowed, *frames);
    });
}

}  // namespace app
