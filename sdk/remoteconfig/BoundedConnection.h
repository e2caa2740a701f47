#pragma once
// One TCP connection (TLS for https) that never blocks past its deadline: every wait is a poll of
// at most kPollSlice, between which the deadline and the cancel flag are checked. So a server
// that trickles bytes cannot hold a fetch longer than its timeout, and a closing game gets its
// worker back within a slice.
#include "sdk/remoteconfig/ConfigAddress.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

namespace sdk {

class BoundedConnection {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kPollSlice{50};

    // Connected (and, for https, verified) before `deadline`, or nullptr with `failure` saying why.
    // The name lookup is the system's and cannot be cut short; the caller's own deadline covers it.
    static std::unique_ptr<BoundedConnection> Open(const ConfigAddress& address, Clock::time_point deadline,
                                                   const std::atomic<bool>& cancelled, std::string& failure);
    ~BoundedConnection();
    BoundedConnection(const BoundedConnection&) = delete;
    BoundedConnection& operator=(const BoundedConnection&) = delete;

    bool WriteAll(std::string_view bytes, std::string& failure);
    // Up to `size` bytes into `buffer`: how many, 0 when the server closed the connection, -1 with
    // `failure` on an error, the deadline or a cancel.
    long Read(char* buffer, std::size_t size, std::string& failure);

private:
    BoundedConnection(int fd, Clock::time_point deadline, const std::atomic<bool>& cancelled);
    // Waits until the socket is ready for `events` (POLLIN / POLLOUT); false with `failure` when
    // the deadline passes or the fetch is cancelled first.
    bool WaitFor(short events, std::string& failure) const;
    bool Connect(const ConfigAddress& address, std::string& failure);
    bool StartTls(const ConfigAddress& address, std::string& failure);
    // After an SSL call returned `result`: waits as it asks and says whether to call it again.
    bool RetryTls(int result, std::string& failure);

    int fd;
    Clock::time_point deadline;
    const std::atomic<bool>& cancelled;
    SSL_CTX* tlsContext = nullptr;
    SSL* tls = nullptr;
};

}  // namespace sdk
