#pragma once
// A network address of the remote configuration, taken apart: "https://host:port/path?query".
#include <optional>
#include <string>

namespace sdk {

struct ConfigAddress {
    bool secure = false;  // https
    std::string host;     // a name or an IP address (IPv6 without its brackets)
    int port = 0;         // 80 or 443 unless the address names one
    std::string target;   // path and query, "/" at least

    // "host" or "host:port" as the Host header wants it: the port only when the address named one.
    std::string hostHeader;
};

// Whether `url` is meant for the network (http:// or https://) rather than a file path.
bool IsNetworkAddress(const std::string& url);

// The parts of an http:// or https:// address; nullopt with `whyNot` when it has none that can be
// used (no host, a port that is no number from 1 to 65535, another scheme).
std::optional<ConfigAddress> ParseConfigAddress(const std::string& url, std::string& whyNot);

}  // namespace sdk
