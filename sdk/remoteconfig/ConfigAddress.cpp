#include "sdk/remoteconfig/ConfigAddress.h"

#include <curl/curl.h>

#include <charconv>
#include <memory>

namespace sdk {
namespace {

struct UrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextFree {
    void operator()(char* text) const { curl_free(text); }
};

// The part of a parsed address, or an empty pointer when it has none.
std::unique_ptr<char, TextFree> Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return nullptr;
    return std::unique_ptr<char, TextFree>(text);
}

}  // namespace

std::optional<std::string> NetworkAddressProblem(const std::string& url) {
    if (!IsNetworkAddress(url)) return "is not an http:// or https:// address";
    // The parser would take "https:///c.json" as the host "c.json"; a designer meant something else.
    if (url[url.find("//") + 2] == '/') return "has no host";
    // The same parser the transfer uses, so what passes here is what gets fetched.
    const std::unique_ptr<CURLU, UrlFree> parsed(curl_url());
    if (!parsed) return "cannot be read";
    switch (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0)) {
        case CURLUE_OK: break;
        case CURLUE_NO_HOST: return "has no host";
        case CURLUE_BAD_PORT_NUMBER: return "has a port that is no number from 1 to 65535";
        default: return "is no well-formed address";
    }
    if (Part(parsed.get(), CURLUPART_USER) || Part(parsed.get(), CURLUPART_PASSWORD))
        return "carries a user name; the configuration is fetched without one";
    const auto host = Part(parsed.get(), CURLUPART_HOST);
    if (!host || host.get()[0] == '\0') return "has no host";
    if (const auto port = Part(parsed.get(), CURLUPART_PORT)) {
        int number = 0;
        const std::string_view digits(port.get());
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error != std::errc() || end != digits.data() + digits.size() || number < 1 || number > 65535)
            return "has a port that is no number from 1 to 65535";
    }
    return std::nullopt;
}

}  // namespace sdk
