/*
 * Gets the configuration text in one blocking call, choosing the source by the address: an empty
 * one fails at once, one without an http or https prefix is read as a file, and the rest go to
 * HttpConfigTransfer on the desktop. Failures come back as words in the result.
 */
#include "sdk/remoteconfig/ConfigFetch.h"

#include "sdk/remoteconfig/ConfigAddress.h"
// The browser build fetches network addresses with the browser's own fetch (BrowserConfigFetch).
#ifndef __EMSCRIPTEN__
#include "sdk/remoteconfig/HttpConfigTransfer.h"
#endif

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace sdk {
namespace {

ConfigFetchResult FetchFromFile(const ConfigFetchRequest& request) {
    std::filesystem::path file = request.url;
    if (file.is_relative()) file = request.assetsDir / file;
    std::ifstream in(file, std::ios::binary);
    ConfigFetchResult result;
    if (!in) {
        result.failure = "cannot read " + file.string();
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file counts as a success here; judging the text is left to the caller.
    result.ok = true;
    result.body = text.str();
    return result;
}

}  // namespace

std::chrono::steady_clock::duration FetchTimeout(float timeoutSeconds) {
    // Infinity fails isfinite and so gets 5 s, not the cap, while 900 is cut to 600. NaN must be
    // caught before the cast below, which has no defined result for it.
    const float seconds = std::isfinite(timeoutSeconds) && timeoutSeconds > 0 ? std::min(timeoutSeconds, 600.0f) : 5.0f;
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(seconds));
}

ConfigFetchResult FetchConfigText(const ConfigFetchRequest& request) {
    if (request.url.empty()) {
        ConfigFetchResult result;
        result.failure = "no configuration address is set";
        return result;
    }
    if (!IsNetworkAddress(request.url)) return FetchFromFile(request);
#ifndef __EMSCRIPTEN__
    return HttpConfigTransfer(request).Run();
#else
    // Only an offline run asks here: online, the client hands network addresses to the browser.
    ConfigFetchResult result;
    result.failure = "no network connection";
    return result;
#endif
}

}  // namespace sdk
