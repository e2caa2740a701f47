#include "sdk/ads/DelayedCalls.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace sdk {

namespace {

// A kit that is not attached to a frame loop may still be asked for things; they never run.
double Now() { return engine::Engine::HasCurrent() ? engine::Time::unscaledTimeAsDouble() : 0.0; }

}  // namespace

void DelayedCalls::After(float seconds, std::function<void()> call) {
    entries.push_back({Now() + std::max(0.0f, seconds), scheduled++, std::move(call)});
}

void DelayedCalls::RunDue() {
    const double now = Now();
    std::vector<Entry> due;
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->at <= now) {
            due.push_back(std::move(*it));
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
    for (Entry& entry : due) entry.call();
}

}  // namespace sdk
