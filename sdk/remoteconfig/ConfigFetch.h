#pragma once
// One blocking fetch of the configuration text, from an HTTP(S) address or a file. Runs on the
// client's worker thread, so it touches nothing but its arguments and logs nothing.
#include <filesystem>
#include <map>
#include <string>

namespace sdk {

struct ConfigFetchRequest {
    std::string url;                  // http(s)://host[:port]/path, or a file path
    std::filesystem::path assetsDir;  // where a relative file path starts
    float timeoutSeconds = 5.0f;      // connecting and reading, each
    bool offline = false;             // fail network addresses at once; files still read
};

struct ConfigFetchResult {
    bool ok = false;    // a body arrived: an HTTP 2xx answer or a readable file
    int httpStatus = 0;  // 0 for files and for transport failures
    std::string body;
    std::map<std::string, std::string> headers;
    std::string failure;  // why not ok, in words fit for a log line (no address in it)
};

ConfigFetchResult FetchConfigText(const ConfigFetchRequest& request);

}  // namespace sdk
