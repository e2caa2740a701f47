#pragma once
// The handle of an asynchronous kit operation. It completes on the main thread, from the frame
// loop, either succeeded or faulted with a message. A routine waits for it with
//     co_await task.UntilCompleted();
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace sdk {

class AsyncTask {
public:
    AsyncTask() : state(std::make_shared<State>()) {}

    bool IsCompleted() const { return state->completed; }
    bool IsFaulted() const { return state->completed && !state->error.empty(); }
    const std::string& Error() const { return state->error; }

    engine::WaitAwaiter UntilCompleted() const {
        return engine::WaitUntil([held = state] { return held->completed; });
    }

    // For the kit that runs the operation: ends it; an empty error means it succeeded.
    void Complete(std::string error = {}) const {
        state->error = std::move(error);
        state->completed = true;
    }

private:
    struct State {
        bool completed = false;
        std::string error;
    };
    std::shared_ptr<State> state;  // shared by every copy of the handle
};

}  // namespace sdk
