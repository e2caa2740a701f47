#include "tests/support/HeldNameLookups.h"

#include <dlfcn.h>
#include <netdb.h>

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

}  // namespace test

// Takes the place of the C library's for the whole test binary (libraries' calls included).
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found) {
    if (name && std::string_view(name).ends_with(test::kHeldNameSuffix)) {
        std::unique_lock lock(test::mutex);
        ++test::waiting;
        test::released.wait_for(lock, test::kLongestHold, [] { return !test::holding; });
        --test::waiting;
        return EAI_NONAME;
    }
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto system = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return system(name, service, hints, found);
}
