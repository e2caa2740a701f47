#pragma once
// Calls due after some seconds of unscaled engine time, run from the frame loop in the order
// they fall due. The ad network and the consent component deliver their answers through these,
// so a simulated latency is exact in engine time.
#include <cstdint>
#include <functional>
#include <vector>

namespace sdk {

class DelayedCalls {
public:
    // Due `seconds` after now; 0 means at the next run.
    void After(float seconds, std::function<void()> call);
    // Runs every call that is due. Calls scheduled while this runs wait for the next run.
    void RunDue();
    bool IsEmpty() const { return entries.empty(); }

private:
    struct Entry {
        double at;
        std::uint64_t order;  // keeps calls due at the same moment in scheduling order
        std::function<void()> call;
    };
    std::vector<Entry> entries;
    std::uint64_t scheduled = 0;
};

}  // namespace sdk
