#include "tests/support/FixedNameLookup.h"

#include <map>
#include <mutex>

namespace test {
namespace {

std::mutex mutex;
std::map<std::string, std::vector<std::string>> fixed;

}  // namespace

FixedNameLookup::FixedNameLookup(std::string fixedName, std::vector<std::string> addresses)
    : name(std::move(fixedName)) {
    std::lock_guard lock(mutex);
    fixed[name] = std::move(addresses);
}

FixedNameLookup::~FixedNameLookup() {
    std::lock_guard lock(mutex);
    fixed.erase(name);
}

std::optional<std::vector<std::string>> FixedNameLookup::AddressesOf(const char* asked) {
    std::lock_guard lock(mutex);
    const auto found = fixed.find(asked);
    if (found == fixed.end()) return std::nullopt;
    return found->second;
}

}  // namespace test
