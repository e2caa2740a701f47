/*
 * Runs a configuration fetch in JavaScript and brings the outcome back to C++ through a numbered
 * callback. StartBrowserConfigFetch parks `done` in Waiting() under a fresh id, the script carries
 * just that id through its asynchronous work, and the exported curbsideConfigFetched looks the
 * callback up again. The entry has to be in the map before the script starts, and it is removed
 * when answered, so a second report under the same id does nothing.
 */
#include "sdk/remoteconfig/BrowserConfigFetch.h"

#include <emscripten.h>

#include <chrono>
#include <map>

namespace sdk {
namespace {

std::map<int, std::function<void(ConfigFetchResult)>>& Waiting() {
    static std::map<int, std::function<void(ConfigFetchResult)>> waiting;
    return waiting;
}

// The body is read as a stream so an answer past the cap is cut off rather than held whole.
EM_JS(void, BrowserFetch, (int id, const char* address, int timeoutMs, int maxBytes), {
    const url = UTF8ToString(address);
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), timeoutMs);
    const finish = (status, body, failure) => {
        clearTimeout(timer);
        const bodyText = allocateUTF8(body);
        const failureText = allocateUTF8(failure);
        Module["_curbsideConfigFetched"](id, status, bodyText, failureText);
        _free(bodyText);
        _free(failureText);
    };
    (async () => {
        try {
            // The timer is cleared in `finish`, not when the headers arrive, so the one deadline
            // also covers the body reads below.
            const response = await fetch(url, {signal: abort.signal, cache: "no-store"});
            if (!response.ok) return finish(response.status, "", "HTTP " + response.status);
            const reader = response.body.getReader();
            const chunks = [];
            let size = 0;
            for (;;) {
                const {done, value} = await reader.read();
                if (done) break;
                size += value.length;
                // Checked before the chunk is kept: a body of exactly `maxBytes` passes, one byte
                // more ends the fetch.
                if (size > maxBytes) {
                    abort.abort();
                    return finish(response.status, "", "the answer is larger than a configuration");
                }
                chunks.push(value);
            }
            // Joined before decoding, because a multi-byte UTF-8 character may be split between
            // two chunks.
            const whole = new Uint8Array(size);
            let at = 0;
            for (const chunk of chunks) { whole.set(chunk, at); at += chunk.length; }
            finish(response.status, new TextDecoder().decode(whole), "");
        } catch (error) {
            finish(0, "", abort.signal.aborted ? "timed out after " + timeoutMs / 1000 + " s" : "no answer from the server");
        }
    })();
});

}  // namespace

void StartBrowserConfigFetch(const ConfigFetchRequest& request, std::function<void(ConfigFetchResult)> done) {
    static int lastId = 0;
    const int id = ++lastId;
    Waiting().emplace(id, std::move(done));
    // FetchTimeout caps at 600 s, so at most 600000 ms reaches the cast to int.
    const auto timeout = std::chrono::duration_cast<std::chrono::milliseconds>(FetchTimeout(request.timeoutSeconds));
    BrowserFetch(id, request.url.c_str(), int(timeout.count()), int(kMaxConfigBodyBytes));
}

}  // namespace sdk

extern "C" EMSCRIPTEN_KEEPALIVE void curbsideConfigFetched(int id, int status, const char* body, const char* failure) {
    auto& waiting = sdk::Waiting();
    auto it = waiting.find(id);
    if (it == waiting.end()) return;
    sdk::ConfigFetchResult result;
    result.httpStatus = status;
    result.failure = failure;
    result.ok = result.failure.empty();
    if (result.ok) result.body = body;
    // Taken out and erased before the call, so `done` may start another fetch and change the map.
    auto done = std::move(it->second);
    waiting.erase(it);
    done(std::move(result));
}
