#pragma once
// A name lookup that hangs, with no network: while a HeldNameLookups lives, the system lookup of
// any name ending in kHeldNameSuffix waits (at most kLongestHold) instead of answering; when it
// ends the waiting lookups are released and find no such name. Every other name is looked up
// by the system as always. The test binary's own getaddrinfo does this, so a library's resolver
// thread meets it exactly where it would meet a resolver that never answers.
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
};

}  // namespace test
