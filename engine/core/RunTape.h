#pragma once
// The tape of a recorded run: everything that comes into the frame loop from outside the game
// (input, pause notices, quit requests, frame times) and the outside answers the game reads
// during a frame (the wall clock, a fetched configuration), each stamped with its frame. While
// recording, those sources write to the tape; while replaying they read from it, and live ones
// from outside a frame are refused, so a replay depends neither on the machine nor on the clock.
//
// A frame begins at Engine::Frame. What is fed between two frames belongs to the next one; what
// is read during a frame belongs to that frame. The tape in use is the installed one
// (RunTape::Scope: a recording or replaying command, a test), else a fallback that is off.
#include "engine/core/Service.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TapeChannel : std::uint8_t {
    // Played back at the start of their frame, before anything else of it.
    FrameTime,  // the frame's unscaled delta, when it changed
    Input,      // one InputFeed event
    Pause,      // the application went to the background (1) or came back (0)
    Quit,       // a quit request from outside the game
    // Taken during the frame by the code that reads them.
    WallClock,     // one read of the device's clock
    RemoteConfig,  // one delivered configuration fetch
    Display,       // one answer of the display (its modes, its mode, full screen)
    Count
};

struct TapeEvent {
    int frame = 0;  // index of the frame it belongs to, from 0
    TapeChannel channel = TapeChannel::Input;
    std::string data;
};

class RunTape : public Service<RunTape> {
public:
    enum class Mode { Off, Recording, Replaying };

    static std::unique_ptr<RunTape> MakeFallback() { return std::make_unique<RunTape>(); }

    // Clears the tape and records from frame 0.
    static void StartRecording();
    // Plays `events` (in recorded order) over `frames` frames.
    static void StartReplay(std::vector<TapeEvent> events, int frames);
    // Ends recording or replaying; returns what was recorded.
    static std::vector<TapeEvent> Stop();

    static Mode mode();
    static bool Recording() { return mode() == Mode::Recording; }
    static bool Replaying() { return mode() == Mode::Replaying; }
    // True while the engine runs a frame: what is fed then is the game's own doing.
    static bool InFrame();
    // Frames begun since the tape started.
    static int FramesBegun();
    // Replaying: every recorded frame has begun.
    static bool ReplayFinished();

    // Recording: keeps an event of the frame in progress (or of the next, between frames).
    static void Record(TapeChannel channel, std::string data);
    // Replaying: the next event of an in-frame channel, if it belongs to this frame or an earlier one.
    static std::optional<std::string> TakeDue(TapeChannel channel);
    // Replaying: the next event of the channel, whatever its frame (reads that come in order).
    static std::optional<std::string> TakeNext(TapeChannel channel);

    // Replaying: who plays a frame-start channel back (input into InputFeed, and so on).
    static void SetReplayHandler(TapeChannel channel, std::function<void(std::string_view data)> handler);

    // The engine's frame edges. BeginFrame returns the frame time to use: the one given while
    // recording (and kept), the recorded one while replaying.
    static float BeginFrame(float unscaledDelta);
    static void EndFrame();

private:
    static constexpr int kChannels = static_cast<int>(TapeChannel::Count);
    struct State {
        Mode mode = Mode::Off;
        std::vector<TapeEvent> events;
        int framesBegun = 0;
        bool inFrame = false;
        // Recording: the last frame time kept, so an unchanged one is not kept again.
        std::optional<float> recordedFrameTime;
        // Replaying.
        int frames = 0;
        float frameTime = 1.0f / 60.0f;
        std::size_t frameStartCursor = 0;
        std::array<std::size_t, kChannels> channelCursor{};
        std::array<std::function<void(std::string_view)>, kChannels> handlers;
    };
    static State& Tape() { return Current().state; }
    // The index of the channel's next event at or after its cursor, or the end.
    static std::size_t NextOf(TapeChannel channel);

    State state;
};

}  // namespace engine
