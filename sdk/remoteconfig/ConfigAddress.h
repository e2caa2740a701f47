#pragma once
// What the game asks of a network address of the remote configuration before fetching from it.
#include <optional>
#include <string>

namespace sdk {

// Whether `url` is meant for the network (http:// or https://) rather than a file path.
inline bool IsNetworkAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

// Why an http:// or https:// address cannot be fetched (no host, a port that is no number from
// 1 to 65535, a user name, another scheme), in words that follow the address; nullopt when it can.
// Each build asks the parser its fetch uses (libcurl's; in the browser, the browser's), so what
// passes here is what gets fetched.
std::optional<std::string> NetworkAddressProblem(const std::string& url);

}  // namespace sdk
