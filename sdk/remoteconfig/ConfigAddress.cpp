#include "sdk/remoteconfig/ConfigAddress.h"

#include <charconv>
#include <string_view>

namespace sdk {

bool IsNetworkAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

std::optional<ConfigAddress> ParseConfigAddress(const std::string& url, std::string& whyNot) {
    if (!IsNetworkAddress(url)) {
        whyNot = "is not an http:// or https:// address";
        return std::nullopt;
    }
    ConfigAddress address;
    address.secure = url.starts_with("https://");
    const std::string_view rest = std::string_view(url).substr(address.secure ? 8 : 7);
    const std::size_t targetStart = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, targetStart);
    // The fragment stays with us; "?q" alone asks for "/?q".
    const std::string_view target = targetStart == std::string_view::npos ? std::string_view() : rest.substr(targetStart);
    address.target = target.substr(0, target.find('#'));
    if (!address.target.starts_with('/')) address.target = "/" + address.target;
    if (authority.find('@') != std::string_view::npos) {
        whyNot = "carries a user name; the configuration is fetched without one";
        return std::nullopt;
    }

    // "[::1]:8080", "host:8080", "host".
    std::string_view host = authority;
    std::optional<std::string_view> port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos || (close + 1 < authority.size() && authority[close + 1] != ':')) {
            whyNot = "has a host that is no name or address";
            return std::nullopt;
        }
        host = authority.substr(1, close - 1);
        if (close + 1 < authority.size()) port = authority.substr(close + 2);
    } else if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty()) {
        whyNot = "has no host";
        return std::nullopt;
    }
    address.host = host;
    address.hostHeader = authority;
    address.port = address.secure ? 443 : 80;
    if (port) {
        int number = 0;
        auto [end, error] = std::from_chars(port->data(), port->data() + port->size(), number);
        if (port->empty() || error != std::errc() || end != port->data() + port->size() || number < 1 || number > 65535) {
            whyNot = "has a port that is no number from 1 to 65535";
            return std::nullopt;
        }
        address.port = number;
    }
    return address;
}

}  // namespace sdk
