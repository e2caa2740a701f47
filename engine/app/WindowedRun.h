#pragma once
// The frame loop of a windowed run: window events into the engine, one engine frame, then the
// 3D view, the UI and the F1 overlay drawn in the engine's render phase, then the picture shown
// (after a screenshot, when one was asked for, is read from it). Paced to the target frame rate.
#include "engine/app/DebugOverlay.h"
#include "engine/app/ImGuiLayer.h"
#include "engine/app/KeptUiLayer.h"
#include "engine/app/WindowEvents.h"
#include "engine/app/WindowPlatform.h"
#include "engine/core/Engine.h"
#include "engine/render/DynamicRenderScale.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/UiDrawer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UIDrawList.h"

#include <filesystem>
#include <functional>

namespace engine {

class Window;

struct WindowedRunOptions {
    int frames = 0;  // 0: until the game quits or the window closes
    // Written from the last frame, before it is shown.
    std::filesystem::path screenshot;
    // Every frame advances 1/60 s, whatever the clock says: a repeatable picture.
    bool fixedFrameTime = false;
    // With fixed frames: each is also shown for the time it stepped (1/60 s, or a replayed
    // frame's recorded time) when the machine keeps up, so the game plays in real time.
    bool realTime = false;
    // The view at its quality level's own scale rather than one following the frame time: a
    // repeatable picture.
    bool fixedRenderScale = false;
    // Keeps the window at its size whatever resolution the game asks for.
    bool lockSize = false;
    // Where the player's full-screen choice and window are kept across runs (DisplayChoice);
    // empty: not kept.
    std::filesystem::path displayChoiceFile;
    // Runs after the window's input is fed and before the engine frame: a driver such as the bot
    // adds its own input here.
    std::function<void()> beforeEngineFrame;
};

class WindowedRun final : public FrameSystem {
public:
    // `assetsDir` holds the UI typeface (fonts/) and sprites (resources/Sprites/).
    WindowedRun(Engine& engine, Window& window, const std::filesystem::path& assetsDir);
    ~WindowedRun() override;

    // Ends through the engine's quit path (quit notices run). False when a screenshot was
    // asked for and could not be written.
    bool Run(const WindowedRunOptions& options);
    // One frame of `delta` seconds, unpaced: window events, the engine frame (asking to quit at
    // its end when `quitAfter`), the picture written when `screenshot` is set, then shown.
    // Benchmarks drive the loop with it. False when the picture could not be written.
    bool Frame(float delta, bool quitAfter = false, const std::filesystem::path& screenshot = {});

    // Each render pass waits for the GPU before its clock stops (benchmarks; see RenderPassTimes).
    void SetFinishEachPass(bool finish) { renderer.SetFinishEachPass(finish); }
    // The last frame's figures, as the F1 overlay shows them.
    const FrameStats& lastFrameStats() const { return stats; }

    // The render phase: the 3D view, the UI and the overlay into the window's back buffer.
    void Step(FramePhase phase) override;

private:
    // Waits out the rest of a frame of 1 / `framesPerSecond` begun at `frameStartSeconds`.
    static void Pace(double frameStartSeconds, double framesPerSecond);
    // The window's size and place into the player's display choice, for the next run.
    void KeepWindow(const std::filesystem::path& choiceFile) const;
    // Says when the window goes out of sight and, back in sight, how many frames went undrawn.
    void NoteSight();

    std::function<void()> beforeEngineFrame;

    Engine& engine;
    Window& window;
    WindowPlatform platform;
    ImGuiLayer imgui;
    WindowEvents events;
    GlRenderer renderer;
    UiDrawer uiDrawer;
    KeptUiLayer keptUi;
    DebugOverlay overlay;
    RenderFrame frame;
    UIDrawList uiList;
    FrameStats stats;
    DynamicRenderScale viewScale;
    bool viewScaleFixed = false;
    double previousFrameStart = 0;
    // Frames run since the window went out of sight, none of them drawn; -1 while in sight.
    int framesOutOfSight = -1;
};

}  // namespace engine
