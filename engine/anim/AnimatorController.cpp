/*
 * Finds states and parameters by name and reports their list positions, which an Animator keeps as
 * indices.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {
namespace {

template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    // With duplicate names the first one wins.
    auto it = std::find_if(items.begin(), items.end(), [name](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

float AnimatorState::duration() const {
    float longest = 0;
    for (const MotionChannel& channel : motion) longest = std::max(longest, channel.duration());
    return longest;
}

int AnimatorController::FindState(std::string_view name) const { return IndexByName(states, name); }

int AnimatorController::FindParameter(std::string_view name) const { return IndexByName(parameters, name); }

int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    // A defaultState that names no state falls back to the first one, so -1 means only that the
    // list is empty.
    const int named = defaultState.empty() ? 0 : FindState(defaultState);
    return named < 0 ? 0 : named;
}

}  // namespace engine
