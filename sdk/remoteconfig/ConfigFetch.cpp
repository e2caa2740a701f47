#include "sdk/remoteconfig/ConfigFetch.h"

#include "sdk/remoteconfig/ConfigAddress.h"
#ifndef __EMSCRIPTEN__
#include "sdk/remoteconfig/BoundedConnection.h"
#endif

#include "engine/data/JsonValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace sdk {
namespace {

ConfigFetchResult Failure(std::string why) {
    ConfigFetchResult result;
    result.failure = std::move(why);
    return result;
}

// The browser build fetches network addresses with the browser's own fetch (BrowserConfigFetch).
#ifndef __EMSCRIPTEN__
using Clock = BoundedConnection::Clock;

// Redirects followed before giving up (a configuration moved once, perhaps to https).
constexpr int kMaxRedirects = 5;

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) ==
                                                                 std::tolower(static_cast<unsigned char>(y)); });
}

const std::string* Header(const std::map<std::string, std::string>& headers, std::string_view name) {
    for (const auto& [key, value] : headers)
        if (SameName(key, name)) return &value;
    return nullptr;
}

// Reads an HTTP/1.1 answer off a connection, with every part of it bounded.
class AnswerReader {
public:
    explicit AnswerReader(BoundedConnection& from) : connection(from) {}

    // One line without its CRLF; false with `failure` when longer than `limit` or cut off.
    bool Line(std::string& line, std::size_t limit) {
        line.clear();
        for (;;) {
            const std::size_t end = buffered.find('\n', start);
            if (end != std::string::npos) {
                line.assign(buffered, start, end - start);
                start = end + 1;
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.size() > limit) return Fail("the answer has a header line too long for a configuration");
                return true;
            }
            if (buffered.size() - start > limit) return Fail("the answer has a header line too long for a configuration");
            if (!Fill()) return false;
        }
    }

    // Exactly `count` more bytes onto `out`.
    bool Bytes(std::size_t count, std::string& out) {
        while (buffered.size() - start < count) {
            if (!Fill()) return false;
        }
        out.append(buffered, start, count);
        start += count;
        return true;
    }

    // Everything until the server closes, onto `out`, at most `limit` bytes in all.
    bool Rest(std::string& out, std::size_t limit) {
        for (;;) {
            out.append(buffered, start);
            buffered.clear();
            start = 0;
            if (out.size() > limit) return Fail("the answer is larger than a configuration can be");
            if (!Fill(true)) return ended;
        }
    }

    std::string failure;

private:
    bool Fail(std::string why) {
        failure = std::move(why);
        return false;
    }
    // More bytes from the connection. A close is a failure unless `closeEnds` (then `ended`).
    bool Fill(bool closeEnds = false) {
        if (start > 0 && start == buffered.size()) {
            buffered.clear();
            start = 0;
        }
        char chunk[16384];
        const long got = connection.Read(chunk, sizeof chunk, failure);
        if (got < 0) return false;
        if (got == 0) {
            ended = closeEnds;
            if (!closeEnds) failure = "cut off while reading";
            return false;
        }
        buffered.append(chunk, static_cast<std::size_t>(got));
        return true;
    }

    BoundedConnection& connection;
    std::string buffered;
    std::size_t start = 0;
    bool ended = false;
};

bool ParseStatusLine(const std::string& line, int& status) {
    // "HTTP/1.1 200 OK"
    if (!line.starts_with("HTTP/1.") || line.size() < 12 || line[8] != ' ') return false;
    auto [end, error] = std::from_chars(line.data() + 9, line.data() + 12, status);
    return error == std::errc() && end == line.data() + 12 && status >= 100 && status <= 999;
}

bool ReadHeaders(AnswerReader& reader, std::map<std::string, std::string>& headers, std::string& failure) {
    std::string line;
    for (std::size_t count = 0;; ++count) {
        if (!reader.Line(line, kMaxConfigHeaderLineBytes)) {
            failure = reader.failure;
            return false;
        }
        if (line.empty()) return true;
        if (count == kMaxConfigHeaders) {
            failure = "the answer has more headers than a configuration needs";
            return false;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0) {
            failure = "the answer has a header that is not one";
            return false;
        }
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        value.erase(value.find_last_not_of(" \t") + 1);
        headers[line.substr(0, colon)] = std::move(value);
    }
}

bool ReadChunkedBody(AnswerReader& reader, std::string& body, std::string& failure) {
    std::string line;
    for (;;) {
        if (!reader.Line(line, kMaxConfigHeaderLineBytes)) {
            failure = reader.failure;
            return false;
        }
        std::size_t size = 0;
        const std::string_view digits = std::string_view(line).substr(0, line.find(';'));
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
        if (digits.empty() || error == std::errc::result_out_of_range || body.size() + size > kMaxConfigBodyBytes) {
            failure = "the answer is larger than a configuration can be";
            return false;
        }
        if (error != std::errc() || end != digits.data() + digits.size()) {
            failure = "the answer's chunks are malformed";
            return false;
        }
        if (size == 0) {
            std::map<std::string, std::string> trailers;
            return ReadHeaders(reader, trailers, failure);
        }
        std::string crlf;
        if (!reader.Bytes(size, body) || !reader.Bytes(2, crlf)) {
            failure = reader.failure;
            return false;
        }
        if (crlf != "\r\n") {
            failure = "the answer's chunks are malformed";
            return false;
        }
    }
}

bool ReadBody(AnswerReader& reader, const std::map<std::string, std::string>& headers, std::string& body,
              std::string& failure) {
    if (const std::string* encoding = Header(headers, "Transfer-Encoding")) {
        if (!SameName(*encoding, "chunked")) {
            failure = "the answer's transfer encoding is not one a configuration uses";
            return false;
        }
        return ReadChunkedBody(reader, body, failure);
    }
    if (const std::string* length = Header(headers, "Content-Length")) {
        std::size_t size = 0;
        auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), size);
        if (error == std::errc::result_out_of_range || (error == std::errc() && size > kMaxConfigBodyBytes)) {
            failure = "the answer is larger than a configuration can be";
            return false;
        }
        if (error != std::errc() || end != length->data() + length->size()) {
            failure = "the answer's length is not a number";
            return false;
        }
        if (reader.Bytes(size, body)) return true;
        failure = reader.failure;
        return false;
    }
    if (reader.Rest(body, kMaxConfigBodyBytes)) return true;
    failure = reader.failure;
    return false;
}

// One request and its answer, headers and body, all before `deadline`.
ConfigFetchResult Exchange(const ConfigAddress& address, Clock::time_point deadline, const std::atomic<bool>& cancelled) {
    std::string failure;
    std::unique_ptr<BoundedConnection> connection = BoundedConnection::Open(address, deadline, cancelled, failure);
    if (!connection) return Failure(failure);
    const std::string request = "GET " + address.target + " HTTP/1.1\r\nHost: " + address.hostHeader +
                                "\r\nAccept: application/json\r\nConnection: close\r\nUser-Agent: Curbside\r\n\r\n";
    if (!connection->WriteAll(request, failure)) return Failure(failure);

    AnswerReader reader(*connection);
    ConfigFetchResult result;
    std::string line;
    // Interim answers (100 Continue) come before the real one.
    do {
        if (!reader.Line(line, kMaxConfigHeaderLineBytes)) return Failure(reader.failure);
        if (!ParseStatusLine(line, result.httpStatus)) return Failure("the answer is not HTTP");
        result.headers.clear();
        if (!ReadHeaders(reader, result.headers, failure)) return Failure(failure);
    } while (result.httpStatus < 200);
    const bool hasBody = result.httpStatus != 204 && result.httpStatus != 304;
    if (hasBody && !ReadBody(reader, result.headers, result.body, failure)) return Failure(failure);
    return result;
}

// "timed out after 5 s" rather than the connection's bare words, which do not know the timeout.
std::string Described(const std::string& failure, Clock::duration timeout) {
    if (failure != "timed out") return failure;
    return fmt::format("timed out after {} s", engine::FormatFloat(std::chrono::duration<float>(timeout).count()));
}

ConfigFetchResult FetchFromNetwork(const ConfigFetchRequest& request) {
    if (request.offline) return Failure("no network connection");
    const Clock::duration timeout = FetchTimeout(request.timeoutSeconds);
    const Clock::time_point deadline = Clock::now() + timeout;
    static const std::atomic<bool> never{false};
    const std::atomic<bool>& cancelled = request.cancelled ? *request.cancelled : never;

    std::string url = request.url;
    for (int redirects = 0;; ++redirects) {
        std::string whyNot;
        std::optional<ConfigAddress> address = ParseConfigAddress(url, whyNot);
        if (!address) return Failure("the address " + whyNot);
        ConfigFetchResult result = Exchange(*address, deadline, cancelled);
        result.failure = Described(result.failure, timeout);
        if (!result.failure.empty()) return result;

        const std::string* location = Header(result.headers, "Location");
        const bool redirect = result.httpStatus == 301 || result.httpStatus == 302 || result.httpStatus == 303 ||
                              result.httpStatus == 307 || result.httpStatus == 308;
        if (redirect && location && redirects < kMaxRedirects) {
            // An absolute address, or a path on the same server.
            url = IsNetworkAddress(*location) ? *location
                                              : (address->secure ? "https://" : "http://") + address->hostHeader +
                                                    (location->starts_with('/') ? "" : "/") + *location;
            continue;
        }
        if (result.httpStatus < 200 || result.httpStatus > 299) {
            result.body.clear();
            result.failure = "HTTP " + std::to_string(result.httpStatus);
            return result;
        }
        result.ok = true;
        return result;
    }
}

#else
// Only an offline run asks here: online, the client hands network addresses to the browser.
ConfigFetchResult FetchFromNetwork(const ConfigFetchRequest&) { return Failure("no network connection"); }
#endif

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

std::chrono::steady_clock::duration FetchTimeout(float timeoutSeconds) {
    const float seconds = std::isfinite(timeoutSeconds) && timeoutSeconds > 0 ? std::min(timeoutSeconds, 600.0f) : 5.0f;
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(seconds));
}

ConfigFetchResult FetchConfigText(const ConfigFetchRequest& request) {
    if (request.url.empty()) return Failure("no configuration address is set");
    return IsNetworkAddress(request.url) ? FetchFromNetwork(request) : FetchFromFile(request);
}

}  // namespace sdk
