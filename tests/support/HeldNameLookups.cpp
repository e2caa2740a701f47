#include "tests/support/HeldNameLookups.h"

#include <condition_variable>
#include <mutex>
#include <string_view>

namespace test {
namespace {

std::mutex mutex;
std::condition_variable released;
bool holding = false;
int waiting = 0;

}  // namespace

HeldNameLookups::HeldNameLookups() {
    std::lock_guard lock(mutex);
    holding = true;
}

HeldNameLookups::~HeldNameLookups() {
    {
        std::lock_guard lock(mutex);
        holding = false;
    }
    released.notify_all();
}

int HeldNameLookups::Waiting() {
    std::lock_guard lock(mutex);
    return waiting;
}

bool HeldNameLookups::HoldIfHeld(const char* name) {
    if (!std::string_view(name).ends_with(kHeldNameSuffix)) return false;
    std::unique_lock lock(mutex);
    ++waiting;
    released.wait_for(lock, kLongestHold, [] { return !holding; });
    --waiting;
    return true;
}

}  // namespace test
