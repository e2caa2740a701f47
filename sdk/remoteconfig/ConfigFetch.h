#pragma once
// One blocking fetch of the configuration text, from an HTTP(S) address or a file. Runs on the
// client's worker thread, so it touches nothing but its arguments and logs nothing.
//
// A network fetch is bounded as a whole: it ends by its timeout however slowly the name lookup or
// the server answers, takes at most kMaxConfigHeaders header lines and kMaxConfigBodyBytes of
// body, and gives up within kConfigFetchPollSlice once `cancelled` is set.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace sdk {

// A configuration is a few kilobytes and a handful of headers; an answer far beyond that is not
// one, and must not fill memory.
inline constexpr std::size_t kMaxConfigBodyBytes = 1 << 20;
inline constexpr std::size_t kMaxConfigHeaders = 100;
inline constexpr std::size_t kMaxConfigHeaderLineBytes = 8192;
// How soon a running network fetch notices that it was cancelled.
inline constexpr std::chrono::milliseconds kConfigFetchPollSlice{50};

struct ConfigFetchRequest {
    std::string url;                  // http(s)://host[:port]/path, or a file path
    std::filesystem::path assetsDir;  // where a relative file path starts
    float timeoutSeconds = 5.0f;      // the whole fetch: name lookup, connecting and the whole answer
    bool offline = false;             // fail network addresses at once; files still read
    // Set from another thread to end the fetch early (the game is closing); may be null.
    std::shared_ptr<const std::atomic<bool>> cancelled;
    // PEM file of the roots an https server must chain to; empty: the system's own.
    std::filesystem::path trustedCertificates;
};

struct ConfigFetchResult {
    bool ok = false;    // a body arrived: an HTTP 2xx answer or a readable file
    int httpStatus = 0;  // 0 for files and for transport failures
    std::string body;
    std::map<std::string, std::string> headers;
    std::string failure;  // why not ok, in words fit for a log line (no address in it)
};

ConfigFetchResult FetchConfigText(const ConfigFetchRequest& request);

// The time a fetch may take for a timeout from settings: a value that is no sane number of
// seconds (NaN, 0 or less) means 5 s, and none is longer than 10 minutes.
std::chrono::steady_clock::duration FetchTimeout(float timeoutSeconds);

}  // namespace sdk
