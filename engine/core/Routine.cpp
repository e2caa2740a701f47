/*
 * Turns each wait into a RoutineWait record that co_await stores in the promise of the suspended
 * coroutine, where whoever resumes it can read what it waits for.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A failing step ends its routine; the game goes on.
    try {
        // Rethrows the exception being handled, to sort it by type; returning normally afterwards
        // takes the coroutine to its final suspend.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Routine stopped by an error: {}", error.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    // Release empties this Routine, so its destructor cannot destroy the child frame that the wait
    // now refers to.
    awaiting.promise().wait = RoutineWait{.kind = WaitKind::Child, .child = Release()};
}

WaitAwaiter Wait(float seconds) {
    // The deadline is fixed when Wait is called, not when it is awaited: at clock 12.5, Wait(2)
    // ends at 14.5.
    return {RoutineWait{.kind = WaitKind::ScaledSeconds, .until = Time::timeAsDouble() + seconds}};
}

WaitAwaiter WaitUnscaled(float seconds) {
    return {RoutineWait{.kind = WaitKind::UnscaledSeconds, .until = Time::unscaledTimeAsDouble() + seconds}};
}

WaitAwaiter NextFrame() { return {RoutineWait{.kind = WaitKind::NextFrame, .frame = Time::frameCount()}}; }

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {RoutineWait{.kind = WaitKind::Condition, .condition = std::move(condition)}};
}

}  // namespace engine
