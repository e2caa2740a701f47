#pragma once
// Routines: sequenced steps on C++20 coroutines. A routine belongs to a component, is resumed
// once per frame after the every-frame calls, and ends when its object goes inactive or dies.
//
//   Routine Door::Knock() {
//       co_await Wait(1.0f);           // scaled game seconds
//       co_await WaitUnscaled(0.5f);   // ignores the time scale
//       co_await NextFrame();
//       co_await WaitUntil([this] { return open; });
//       co_await Other();              // runs another routine to its end
//   }
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Routine;

enum class WaitKind { None, ScaledSeconds, UnscaledSeconds, NextFrame, Condition, Child };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0;  // for the timed waits: the clock value to reach
    int frame = 0;     // for NextFrame: the frame it was asked in
    std::function<bool()> condition;
    std::coroutine_handle<> child;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle coroutine) : handle(coroutine) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Gives up ownership of the coroutine; the scheduler takes it.
    Handle Release() { return std::exchange(handle, {}); }

    // `co_await other` inside a routine: the other routine runs to its end first.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    void await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const noexcept {}

private:
    Handle handle;
};

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) {
        awaiting.promise().wait = std::move(wait);
    }
    void await_resume() const noexcept {}
};

WaitAwaiter Wait(float seconds);
WaitAwaiter WaitUnscaled(float seconds);
WaitAwaiter NextFrame();
WaitAwaiter WaitUntil(std::function<bool()> condition);

using RoutineId = std::uint64_t;

}  // namespace engine
