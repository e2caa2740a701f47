// `curbside bench-frames`: a scene headless, or drawn in a window (--window WxH), each frame
// timed on the wall clock, then the median, the 99th percentile and the frames per second they
// mean; in a window then, on as many frames again, the median time of each render pass and the
// geometry it drew.
#include "app/ArgumentChecks.h"
#include "app/Commands.h"
#include "app/GameSession.h"
#include "engine/app/Window.h"
#include "engine/app/WindowedRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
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
size_t TimeFrames(int frames, const engine::Engine& loop, Frame&& frame) {
    for (int i = 0; i < kWarmUpFrames && !loop.HasQuit(); ++i) frame();
    std::vector<double> micros;
    micros.reserve(frames);
    for (int i = 0; i < frames && !loop.HasQuit(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    if (micros.empty()) return 0;
    const double median = Percentile(micros, 50);
    const double p99 = Percentile(micros, 99);
    fmt::print("frames {}\nmedian_us {:.1f}\np99_us {:.1f}\nfps {:.0f}\n", micros.size(), median, p99, 1e6 / median);
    return micros.size();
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
    const size_t timed = TimeFrames(frames, session->engine(), [&] { windowed.Frame(engine::Engine::kHeadlessFrameTime); });
    if (timed == 0) return 1;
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
