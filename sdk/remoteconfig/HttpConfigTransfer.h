#pragma once
// One fetch of the configuration over HTTP or HTTPS, through libcurl's multi interface driven on
// the calling (worker) thread in short polls, so a cancel is seen within kConfigFetchPollSlice.
//
// What it holds to, whatever the server or the network does:
// - one overall deadline, name lookup included (the lookup runs on libcurl's resolver thread, and
//   a lookup the system never finishes is left behind rather than waited for);
// - at most kMaxConfigBodyBytes of body and kMaxConfigHeaders header lines of kMaxConfigHeaderLineBytes;
// - redirects stay on http or https, and once a fetch started on https they stay on https;
// - an answer with a carriage return inside a header, or with two different lengths, is refused;
// - the peer's certificate and host name are checked; the system's proxy settings are honoured.
#include "sdk/remoteconfig/ConfigFetch.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace sdk {

class HttpConfigTransfer {
public:
    explicit HttpConfigTransfer(const ConfigFetchRequest& asked) : request(asked) {}

    ConfigFetchResult Run();

private:
    // libcurl's callbacks; `self` is the transfer. A return other than `size * count` ends it.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    bool TakeHeader(std::string_view line);
    bool TakeBody(std::string_view bytes);
    bool Refuse(std::string why);
    // The words for a transfer libcurl ended with `code`, unless a rule of ours ended it first.
    std::string Failure(int code) const;

    const ConfigFetchRequest& request;
    ConfigFetchResult result;
    std::size_t headerLines = 0;  // of the answer being read (each redirect starts again)
    std::string contentLength;    // as the answer being read gave it first
    std::string refusal;          // set when a rule of ours ended the transfer
};

}  // namespace sdk
