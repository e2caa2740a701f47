// Browser build only: the configuration's address read by the browser's own URL parser, which its
// fetch uses (ConfigAddress.cpp asks libcurl's on the desktop).
#include "sdk/remoteconfig/ConfigAddress.h"

#include <emscripten.h>

namespace {

enum Problem { kNone = 0, kNoHost = 1, kUser = 2, kPort = 3, kUnreadable = 4 };

// clang-format off
EM_JS(int, BrowserAddressProblem, (const char* text), {
    try {
        const url = new URL(UTF8ToString(text));
        if (!url.hostname) return 1;
        if (url.username || url.password) return 2;
        if (url.port !== "" && (Number(url.port) < 1 || Number(url.port) > 65535)) return 3;
        return 0;
    } catch (e) {
        return 4;
    }
});
// clang-format on

}  // namespace

namespace sdk {

std::optional<std::string> NetworkAddressProblem(const std::string& url) {
    if (!IsNetworkAddress(url)) return "is not an http:// or https:// address";
    // The parser would take "https:///c.json" as the host "c.json"; a designer meant something else.
    if (url[url.find("//") + 2] == '/') return "has no host";
    switch (BrowserAddressProblem(url.c_str())) {
        case kNone: return std::nullopt;
        case kNoHost: return "has no host";
        case kUser: return "carries a user name; the configuration is fetched without one";
        case kPort: return "has a port that is no number from 1 to 65535";
        default: return "is no well-formed address";
    }
}

}  // namespace sdk
