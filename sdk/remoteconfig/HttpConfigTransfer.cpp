#include "sdk/remoteconfig/HttpConfigTransfer.h"

#include "engine/data/JsonValue.h"
#include "sdk/remoteconfig/ConfigAddress.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace sdk {
namespace {

// Redirects followed before giving up (a configuration moved once, perhaps to https).
constexpr long kMaxRedirects = 5;

// The handles of one transfer, taken apart in the order libcurl asks.
struct Handles {
    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    bool added = false;

    Handles() = default;
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    ~Handles() {
        if (added) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }
};

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

ConfigFetchResult Failed(std::string why) {
    ConfigFetchResult result;
    result.failure = std::move(why);
    return result;
}

// libcurl's global state is set up once, before the first transfer of any thread.
bool LibraryReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

}  // namespace

ConfigFetchResult HttpConfigTransfer::Run() {
    if (request.offline) return Failed("no network connection");
    if (const std::optional<std::string> whyNot = NetworkAddressProblem(request.url))
        return Failed("the address " + *whyNot);
    Handles handles;
    if (!LibraryReady() || !handles.multi || !handles.easy) return Failed("the network client could not start");
    CURL* easy = handles.easy;
    const bool secure = request.url.starts_with("https://");
    const long timeoutMs = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(FetchTimeout(request.timeoutSeconds)).count());

    handles.headers = curl_slist_append(nullptr, "Accept: application/json");
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, handles.headers);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Curbside");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // a worker thread: no alarm signals
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    // libcurl splits the connect time between a host's addresses, so a dead first one cannot take it all.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // A lookup the system never finishes would otherwise be waited for when the deadline ends the transfer.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A configuration fetched over https must not be one a redirect let anybody on the way hand us.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxConfigBodyBytes));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpConfigTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpConfigTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Peer and host checks stay libcurl's defaults (on); only the roots they check against may change.
    if (!request.trustedCertificates.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, request.trustedCertificates.c_str());
    // No proxy option is set: libcurl then takes the system's (http_proxy, https_proxy, no_proxy).

    if (curl_multi_add_handle(handles.multi, easy) != CURLM_OK) return Failed("the network client could not start");
    handles.added = true;
    for (int running = 1;;) {
        if (curl_multi_perform(handles.multi, &running) != CURLM_OK) return Failed("the network client failed");
        if (running == 0) break;
        if (request.cancelled && request.cancelled->load()) return Failed("cancelled");
        curl_multi_poll(handles.multi, nullptr, 0, static_cast<int>(kConfigFetchPollSlice.count()), nullptr);
    }
    int queued = 0;
    const CURLMsg* done = curl_multi_info_read(handles.multi, &queued);
    const CURLcode code = done && done->msg == CURLMSG_DONE ? done->data.result : CURLE_FAILED_INIT;
    if (code != CURLE_OK) return Failed(Failure(code));

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    result.httpStatus = static_cast<int>(status);
    if (status < 200 || status > 299) {
        result.body.clear();
        result.failure = "HTTP " + std::to_string(status);
        return std::move(result);
    }
    result.ok = true;
    return std::move(result);
}

std::size_t HttpConfigTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    return static_cast<HttpConfigTransfer*>(self)->TakeHeader({data, size * count}) ? size * count : 0;
}

std::size_t HttpConfigTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    return static_cast<HttpConfigTransfer*>(self)->TakeBody({data, size * count}) ? size * count : 0;
}

bool HttpConfigTransfer::TakeHeader(std::string_view line) {
    // Each answer (an interim one, every redirect, the last) starts with its status line.
    if (line.starts_with("HTTP/")) {
        result.headers.clear();
        headerLines = 0;
        contentLength.clear();
        return true;
    }
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) return true;  // the end of this answer's headers
    // A CR inside a line is how one header smuggles in another, or a request line of its own.
    if (line.find('\r') != std::string_view::npos) return Refuse("the answer has a header with a carriage return inside");
    if (++headerLines > kMaxConfigHeaders) return Refuse("the answer has more headers than a configuration needs");
    if (line.size() > kMaxConfigHeaderLineBytes) return Refuse("the answer has a header line too long for a configuration");
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return Refuse("the answer has a header that is not one");
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (SameName(name, "Content-Length")) {
        // Two lengths mean two readers of this answer may see two different bodies.
        if (!contentLength.empty() && contentLength != value) return Refuse("the answer gives two different lengths");
        contentLength = value;
    }
    result.headers[std::string(name)] = value;
    return true;
}

bool HttpConfigTransfer::TakeBody(std::string_view bytes) {
    if (result.body.size() + bytes.size() > kMaxConfigBodyBytes)
        return Refuse("the answer is larger than a configuration can be");
    result.body.append(bytes);
    return true;
}

bool HttpConfigTransfer::Refuse(std::string why) {
    refusal = std::move(why);
    return false;
}

std::string HttpConfigTransfer::Failure(int code) const {
    if (!refusal.empty()) return refusal;
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return fmt::format("timed out after {} s", engine::FormatFloat(std::chrono::duration<float>(
                                                           FetchTimeout(request.timeoutSeconds)).count()));
        case CURLE_COULDNT_RESOLVE_HOST: return "could not connect: the host name does not resolve";
        case CURLE_COULDNT_RESOLVE_PROXY: return "could not connect: the proxy's name does not resolve";
        case CURLE_COULDNT_CONNECT: return "could not connect";
        case CURLE_PEER_FAILED_VERIFICATION: return "secure connection failed: the server does not prove it is the one the address names";
        case CURLE_SSL_CONNECT_ERROR: return "secure connection failed";
        case CURLE_FILESIZE_EXCEEDED: return "the answer is larger than a configuration can be";
        case CURLE_TOO_MANY_REDIRECTS: return "the answer redirects too often";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return request.url.starts_with("https://") ? "the answer redirects off https"
                                                       : "the answer redirects off http and https";
        // libcurl's own refusal of a header line of many kilobytes says no more than this.
        case CURLE_OUT_OF_MEMORY: return "the answer has a header line too long for a configuration, or memory ran out";
        case CURLE_WEIRD_SERVER_REPLY: return "the answer is not HTTP";
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR: return "cut off while reading";
        // Its own words name no address, so they may go to the log.
        default: return curl_easy_strerror(static_cast<CURLcode>(code));
    }
}

}  // namespace sdk
