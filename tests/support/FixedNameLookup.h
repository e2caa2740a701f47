#pragma once
// While one lives, the system lookup of its name answers its IPv4 addresses, in its order: a host
// of several loopback addresses, some of them dead, with no network. Other names are the
// system's (SystemNameLookup.cpp asks AddressesOf first).
#include <optional>
#include <string>
#include <vector>

namespace test {

class FixedNameLookup {
public:
    FixedNameLookup(std::string fixedName, std::vector<std::string> addresses);
    ~FixedNameLookup();
    FixedNameLookup(const FixedNameLookup&) = delete;
    FixedNameLookup& operator=(const FixedNameLookup&) = delete;

    // The addresses fixed for `name`, if any are.
    static std::optional<std::vector<std::string>> AddressesOf(const char* asked);

private:
    std::string name;
};

}  // namespace test
