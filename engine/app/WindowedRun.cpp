#include "engine/app/WindowedRun.h"

#include "engine/app/Application.h"
#include "engine/app/DisplayChoice.h"
#include "engine/app/QualitySettings.h"
#include "engine/app/Window.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/render/ScreenDims.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace engine {
namespace {

// A stall (a breakpoint, a dragged window) must not become one huge step.
constexpr float kLongestFrame = 0.1f;
constexpr double kOutOfSightFramesPerSecond = 10;

// Said on screen as well as in the log when the preference store cannot write its file: a
// player does not read logs, and should know before playing for an hour.
void DrawNotSavedNotice() {
    constexpr const char* kNotice = "Progress will not be saved: the save file cannot be written";
    constexpr float kPad = 6;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const ImVec2 text = ImGui::CalcTextSize(kNotice);
    const ImVec2 min((display.x - text.x) / 2 - kPad, display.y - text.y - 4 * kPad);
    const ImVec2 max(min.x + text.x + 2 * kPad, min.y + text.y + 2 * kPad);
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    list.AddRectFilled(min, max, IM_COL32(140, 20, 20, 230), kPad);
    list.AddText(ImVec2(min.x + kPad, min.y + kPad), IM_COL32_WHITE, kNotice);
}

double Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// What the view's scale aims each frame to fit in: the display's period, or a 60 Hz one when the
// display does not say.
float DisplayPeriodMilliseconds(const Window& window) {
    const int hertz = window.DisplayResolution().refreshRate;
    return 1000.0f / float(hertz >= 20 && hertz <= 500 ? hertz : 60);
}

}  // namespace

WindowedRun::WindowedRun(Engine& owner, Window& target, const std::filesystem::path& assetsDir)
    : engine(owner),
      window(target),
      platform(window),
      imgui(window, assetsDir),
      events(engine, window),
      uiDrawer(imgui.fonts(), [this](const std::filesystem::path& file) {
          if (const UiSpriteAtlas::Region* region = imgui.sprites().Find(file))
              return UiDrawer::Texture{imgui.atlasTexture(), region->uvMin, region->uvMax};
          return UiDrawer::Texture{renderer.textures().Get(file)};
      }) {
    engine.AddSystem(FramePhase::Render, *this);
}

WindowedRun::~WindowedRun() { engine.RemoveSystem(*this); }

void WindowedRun::Step(FramePhase phase) {
    if (phase != FramePhase::Render || events.outOfSight()) return;
    const Vector2 size = window.drawableSize();
    GatherRenderFrame(frame);
    // The UI first: a full-screen veil in it darkens the 3D view instead of being drawn over it.
    BuildDrawList(uiList);
    frame.brightness = FoldScreenDims(uiList, size);
    const RenderOptions& level = QualitySettings::current();
    RenderOptions options = level;
    options.renderScale = viewScaleFixed ? level.renderScale : viewScale.ScaleFor(level);
    stats.renderScale = options.renderScale;
    renderer.Draw(frame, size, options);

    imgui.BeginFrame();
    renderer.TimePass(RenderPassTimes::Ui, [&] {
        keptUi.Draw(*ImGui::GetBackgroundDrawList(), uiList, size, imgui.pixelsPerUnit(), uiDrawer);
        stats.drawCalls = renderer.lastDrawCalls();
        stats.uiItems = int(uiList.items.size());
        stats.uiRedrawn = keptUi.redrew();
        if (events.overlayVisible()) overlay.Draw(engine, stats);
        if (PrefStore::Current().ProgressNotSaved()) DrawNotSavedNotice();
        imgui.EndFrame();
    });
    stats.passes = renderer.lastPassTimes();
}

void WindowedRun::Pace(double frameStartSeconds, double framesPerSecond) {
    if (framesPerSecond <= 0) return;
    const double until = frameStartSeconds + 1.0 / framesPerSecond;
    // Sleep most of the way, then wait out the rest: sleeps overshoot by a millisecond or so.
    if (until - Seconds() > 0.002) std::this_thread::sleep_for(std::chrono::duration<double>(until - Seconds() - 0.0015));
    while (Seconds() < until) std::this_thread::yield();
}

void WindowedRun::KeepWindow(const std::filesystem::path& choiceFile) const {
    DisplayChoice choice = DisplayChoice::Load(choiceFile);
    const Vector2 size = window.size();
    const WindowPlacement place = window.placement();
    choice.width = int(size.x), choice.height = int(size.y);
    choice.display = place.display, choice.x = place.x, choice.y = place.y;
    choice.Save(choiceFile);
}

bool WindowedRun::Frame(float delta, bool quitAfter, const std::filesystem::path& screenshot) {
    const double start = Seconds();
    if (previousFrameStart > 0) {
        stats.frameMilliseconds = float(start - previousFrameStart) * 1000;
        stats.averageMilliseconds = stats.averageMilliseconds > 0 ? Lerp(stats.averageMilliseconds, stats.frameMilliseconds, 0.05f)
                                                                  : stats.frameMilliseconds;
    }
    previousFrameStart = start;
    events.Pump(&imgui);
    if (beforeEngineFrame) beforeEngineFrame();
    if (quitAfter) engine.RequestQuit();
    engine.Frame(delta);
    bool written = true;
    if (!screenshot.empty()) {
        written = WritePng(screenshot, window.ReadBackBuffer());
        if (written) Log::Info("Screenshot written: {}", screenshot.string());
    }
    NoteSight();
    if (!events.outOfSight()) {
        window.Swap();
        // Through the swap: a software renderer draws the frame's pixels there.
        if (!viewScaleFixed) viewScale.AddFrame(float(Seconds() - start) * 1000, DisplayPeriodMilliseconds(window));
    }
    return written;
}

// The window's own lines, not the game's log: a recorded run replays headless, without a window,
// and must end with the same log.
void WindowedRun::NoteSight() {
    if (events.outOfSight()) {
        if (framesOutOfSight < 0) fmt::print("[window] out of sight: the game pauses and nothing is drawn\n");
        ++framesOutOfSight;
    } else if (framesOutOfSight >= 0) {
        fmt::print("[window] back in sight after {} frames, none of them drawn\n", framesOutOfSight);
        framesOutOfSight = -1;
    }
}

bool WindowedRun::Run(const WindowedRunOptions& options) {
    platform.LockSize(options.lockSize);
    viewScaleFixed = options.fixedRenderScale;
    const std::filesystem::path& choiceFile = options.displayChoiceFile;
    if (!choiceFile.empty()) {
        if (DisplayChoice::Load(choiceFile).fullScreen) window.SetFullScreenDesktop(true);
        events.fullScreenChanged = [file = choiceFile](bool fullScreen) {
            DisplayChoice choice = DisplayChoice::Load(file);
            choice.fullScreen = fullScreen;
            choice.Save(file);
        };
    }
    beforeEngineFrame = options.beforeEngineFrame;
    bool written = true;
    std::optional<bool> vsyncOn;
    double last = Seconds();
    for (int count = 1; !engine.HasQuit(); ++count) {
        const double start = Seconds();
        const float elapsed = float(start - last);
        last = start;
        // The display paces the loop (unless frames are fixed); a frame rate the game sets caps it.
        const bool vsync = !options.fixedFrameTime;
        if (vsyncOn != vsync) window.SetVsync(*(vsyncOn = vsync));

        const bool lastFrame = options.frames > 0 && count >= options.frames;
        const bool measured = !options.fixedFrameTime && count > 1;
        written = Frame(measured ? std::clamp(elapsed, 0.0f, kLongestFrame) : Engine::kHeadlessFrameTime, lastFrame,
                        lastFrame ? options.screenshot : std::filesystem::path()) &&
                  written;
        // Out of sight the game is paused and nothing is drawn: a few frames a second keep the
        // window answering while costing next to nothing.
        if (events.outOfSight()) Pace(start, kOutOfSightFramesPerSecond);
        else if (!options.fixedFrameTime) Pace(start, Application::targetFrameRate());
        else if (options.realTime && engine.clock().unscaledDeltaTime > 0) Pace(start, 1.0 / engine.clock().unscaledDeltaTime);
    }
    if (!choiceFile.empty() && !window.fullScreen()) KeepWindow(choiceFile);
    return written;
}

}  // namespace engine
