#include "sdk/remoteconfig/ConfigFetch.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace sdk {
namespace {

// A configuration is a few kilobytes; anything this large is not one, and must not fill memory.
constexpr std::size_t kMaxBodyBytes = 1 << 20;

bool IsNetworkAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

ConfigFetchResult Failure(std::string why) {
    ConfigFetchResult result;
    result.failure = std::move(why);
    return result;
}

std::string DescribeTransportError(httplib::Error error) {
    switch (error) {
        case httplib::Error::Connection: return "could not connect";
        case httplib::Error::ConnectionTimeout: return "timed out connecting";
        case httplib::Error::Read: return "timed out or cut off while reading";
        case httplib::Error::Canceled: return "the answer is larger than a configuration can be";
        case httplib::Error::SSLConnection:
        case httplib::Error::SSLLoadingCerts:
        case httplib::Error::SSLServerVerification: return "secure connection failed";
        default: return httplib::to_string(error);
    }
}

ConfigFetchResult FetchFromNetwork(const ConfigFetchRequest& request) {
    if (request.offline) return Failure("no network connection");
    // "https://host:port/path?x" -> client for "https://host:port", path "/path?x".
    const std::size_t hostStart = request.url.find("://") + 3;
    const std::size_t pathStart = request.url.find('/', hostStart);
    const std::string origin = request.url.substr(0, pathStart);
    const std::string path = pathStart == std::string::npos ? "/" : request.url.substr(pathStart);

    httplib::Client client(origin);
    if (!client.is_valid()) return Failure("the address is not a valid configuration address");
    const auto timeout = std::chrono::microseconds(static_cast<long long>(request.timeoutSeconds * 1e6));
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    client.set_follow_location(true);

    ConfigFetchResult result;
    httplib::Result answer = client.Get(path, [&](const char* data, std::size_t length) {
        result.body.append(data, length);
        return result.body.size() <= kMaxBodyBytes;
    });
    if (!answer) return Failure(DescribeTransportError(answer.error()));
    result.httpStatus = answer->status;
    for (const auto& [name, value] : answer->headers) result.headers[name] = value;
    if (answer->status < 200 || answer->status > 299) {
        result.body.clear();
        result.failure = "HTTP " + std::to_string(answer->status);
        return result;
    }
    result.ok = true;
    return result;
}

ConfigFetchResult FetchFromFile(const ConfigFetchRequest& request) {
    std::filesystem::path file = request.url;
    if (file.is_relative()) file = request.assetsDir / file;
    std::ifstream in(file, std::ios::binary);
    if (!in) return Failure("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    ConfigFetchResult result;
    result.ok = true;
    result.body = text.str();
    return result;
}

}  // namespace

ConfigFetchResult FetchConfigText(const ConfigFetchRequest& request) {
    if (request.url.empty()) return Failure("no configuration address is set");
    return IsNetworkAddress(request.url) ? FetchFromNetwork(request) : FetchFromFile(request);
}

}  // namespace sdk
