// The test binary's getaddrinfo, in place of the C library's for every caller in the process
// (libraries' resolver threads included): held names hang (HeldNameLookups), fixed names answer
// their addresses (FixedNameLookup), every other name goes to the system's own lookup.
#include "tests/support/FixedNameLookup.h"
#include "tests/support/HeldNameLookups.h"

#include <dlfcn.h>
#include <netdb.h>

namespace {

using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);

Lookup SystemLookup() {
    static const auto system = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return system;
}

// The system's own answers for each numeric address, chained in order, so freeaddrinfo frees them.
int Fixed(const std::vector<std::string>& addresses, const char* service, const addrinfo* hints, addrinfo** found) {
    addrinfo numeric = hints ? *hints : addrinfo{};
    numeric.ai_flags |= AI_NUMERICHOST;
    *found = nullptr;
    addrinfo** tail = found;
    for (const std::string& address : addresses) {
        if (const int error = SystemLookup()(address.c_str(), service, &numeric, tail); error != 0) {
            if (*found) freeaddrinfo(*found);
            *found = nullptr;
            return error;
        }
        while (*tail) tail = &(*tail)->ai_next;
    }
    return *found ? 0 : EAI_NONAME;
}

}  // namespace

extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found) {
    if (name && test::HeldNameLookups::HoldIfHeld(name)) return EAI_NONAME;
    if (name)
        if (const auto addresses = test::FixedNameLookup::AddressesOf(name)) return Fixed(*addresses, service, hints, found);
    return SystemLookup()(name, service, hints, found);
}
