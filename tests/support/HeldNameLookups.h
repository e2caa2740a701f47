#pragma once
// A name lookup that hangs, with no network: while a HeldNameLookups lives, the system lookup of
// any name ending in kHeldNameSuffix waits (at most kLongestHold) instead of answering; when it
// ends the waiting lookups are released and find no such name. The test binary's own getaddrinfo
// (SystemNameLookup.cpp) asks HoldIfHeld first, so a library's resolver thread meets the hold
// exactly where it would meet a resolver that never answers.
#include <chrono>

namespace test {

inline constexpr const char* kHeldNameSuffix = ".held.test";
inline constexpr std::chrono::seconds kLongestHold{10};

class HeldNameLookups {
public:
    HeldNameLookups();
    ~HeldNameLookups();
    HeldNameLookups(const HeldNameLookups&) = delete;
    HeldNameLookups& operator=(const HeldNameLookups&) = delete;

    // Lookups waiting right now.
    static int Waiting();
    // For the lookup: waits while `name` is held; false at once for a name that is never held.
    static bool HoldIfHeld(const char* name);
};

}  // namespace test
