/*
 * Keeps one list of events stamped with frame numbers, written while recording and read back while
 * replaying. In a replay BeginFrame walks the list with its own cursor and passes frame-start
 * events to their handlers, while code running within the frame takes the other channels through
 * TakeDue or TakeNext, each channel with its own cursor. BeginFrame and EndFrame must come in
 * pairs, since the stamp of a recorded event depends on whether a frame is running.
 */
#include "engine/core/RunTape.h"

#include "engine/core/Bytes.h"

namespace engine {
namespace {

bool PlayedAtFrameStart(TapeChannel channel) {
    return channel == TapeChannel::FrameTime || channel == TapeChannel::Input || channel == TapeChannel::Pause ||
           channel == TapeChannel::Quit;
}

}  // namespace

// Moves the stored cursor past other channels' events, so a search does not start over: with
// Input, WallClock, Input on the tape, the WallClock cursor goes from 0 to 1.
std::size_t RunTape::NextOf(TapeChannel channel) {
    State& s = Tape();
    std::size_t& cursor = s.channelCursor[static_cast<int>(channel)];
    while (cursor < s.events.size() && s.events[cursor].channel != channel) ++cursor;
    return cursor;
}

void RunTape::StartRecording() {
    State& s = Tape();
    s = State{};
    s.mode = Mode::Recording;
}

void RunTape::StartReplay(std::vector<TapeEvent> events, int frames) {
    State& s = Tape();
    // Handlers set before the replay survive the reset here; StartRecording and Stop drop them.
    auto handlers = std::move(s.handlers);
    s = State{};
    s.handlers = std::move(handlers);
    s.mode = Mode::Replaying;
    s.events = std::move(events);
    s.frames = frames;
}

std::vector<TapeEvent> RunTape::Stop() {
    State& s = Tape();
    std::vector<TapeEvent> recorded = s.mode == Mode::Recording ? std::move(s.events) : std::vector<TapeEvent>{};
    s = State{};
    return recorded;
}

RunTape::Mode RunTape::mode() { return Tape().mode; }
bool RunTape::InFrame() { return Tape().inFrame; }
int RunTape::FramesBegun() { return Tape().framesBegun; }
// Already true during the last frame, as the count rises when a frame begins.
bool RunTape::ReplayFinished() { return Replaying() && Tape().framesBegun >= Tape().frames; }

void RunTape::Record(TapeChannel channel, std::string data) {
    State& s = Tape();
    if (s.mode != Mode::Recording) return;
    // BeginFrame has already counted the running frame: inside the first one framesBegun is 1 and
    // the stamp 0; after it ends the stamp is 1.
    s.events.push_back({s.inFrame ? s.framesBegun - 1 : s.framesBegun, channel, std::move(data)});
}

std::optional<std::string> RunTape::TakeDue(TapeChannel channel) {
    State& s = Tape();
    if (s.mode != Mode::Replaying) return std::nullopt;
    const std::size_t next = NextOf(channel);
    // An event of a later frame stays on the tape until its turn.
    if (next >= s.events.size() || s.events[next].frame > s.framesBegun - 1) return std::nullopt;
    ++s.channelCursor[static_cast<int>(channel)];
    return std::move(s.events[next].data);
}

std::optional<std::string> RunTape::TakeNext(TapeChannel channel) {
    State& s = Tape();
    if (s.mode != Mode::Replaying) return std::nullopt;
    const std::size_t next = NextOf(channel);
    if (next >= s.events.size()) return std::nullopt;
    ++s.channelCursor[static_cast<int>(channel)];
    return std::move(s.events[next].data);
}

void RunTape::SetReplayHandler(TapeChannel channel, std::function<void(std::string_view)> handler) {
    Tape().handlers[static_cast<int>(channel)] = std::move(handler);
}

float RunTape::BeginFrame(float unscaledDelta) {
    State& s = Tape();
    if (s.mode == Mode::Off) return unscaledDelta;
    const int frame = s.framesBegun++;
    s.inFrame = true;
    if (s.mode == Mode::Recording) {
        if (s.recordedFrameTime != unscaledDelta) {
            ByteWriter out;
            out.F32(unscaledDelta);
            s.events.push_back({frame, TapeChannel::FrameTime, out.Take()});
            s.recordedFrameTime = unscaledDelta;
        }
        return unscaledDelta;
    }
    // Handlers may feed the input or the engine, which must see this frame as the game's own.
    for (; s.frameStartCursor < s.events.size() && s.events[s.frameStartCursor].frame <= frame; ++s.frameStartCursor) {
        const TapeEvent& event = s.events[s.frameStartCursor];
        if (!PlayedAtFrameStart(event.channel)) continue;
        if (event.channel == TapeChannel::FrameTime) {
            ByteReader in(event.data);
            float delta = 0;
            if (in.F32(delta) && delta >= 0 && delta <= 1) s.frameTime = delta;
            continue;
        }
        // The event is a reference into the tape, so a handler must not start or stop it.
        if (const auto& handler = s.handlers[static_cast<int>(event.channel)]) handler(event.data);
    }
    // Without a new event the last recorded time still holds, or 1/60 before the first.
    return s.frameTime;
}

void RunTape::EndFrame() { Tape().inFrame = false; }

}  // namespace engine
