/*
 * Opens a non-blocking socket, adds a verified TLS session for secure addresses, and moves bytes
 * both ways under one deadline shared by all steps. An operation tries its call first; if the
 * socket is not ready it goes through WaitFor, where the deadline and the cancel flag are checked,
 * and then tries again. WriteAll, Read and the handshake add their general message only while
 * `failure` is still empty, so callers should pass in an empty string.
 */
#include "sdk/remoteconfig/BoundedConnection.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace sdk {
namespace {

struct AddressListFree {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

}  // namespace

// The cancel flag is held by reference, so it must outlive the connection.
BoundedConnection::BoundedConnection(int socketFd, Clock::time_point until, const std::atomic<bool>& cancel)
    : fd(socketFd), deadline(until), cancelled(cancel) {}

BoundedConnection::~BoundedConnection() {
    // No TLS close-notify: it could wait on a server that stopped reading, and the answer is in.
    if (tls) SSL_free(tls);
    if (tlsContext) SSL_CTX_free(tlsContext);
    // SSL_set_fd does not hand over the descriptor, so SSL_free leaves it open and it is closed
    // here.
    if (fd >= 0) close(fd);
}

std::unique_ptr<BoundedConnection> BoundedConnection::Open(const ConfigAddress& address, Clock::time_point deadline,
                                                           const std::atomic<bool>& cancelled, std::string& failure) {
    // Owned from the start, so an early return below releases whatever a half-finished attempt had
    // opened.
    std::unique_ptr<BoundedConnection> connection(new BoundedConnection(-1, deadline, cancelled));
    if (!connection->Connect(address, failure)) return nullptr;
    if (address.secure && !connection->StartTls(address, failure)) return nullptr;
    return connection;
}

bool BoundedConnection::Connect(const ConfigAddress& address, std::string& failure) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &hints, &found) != 0 || !found) {
        failure = "could not connect: the host name does not resolve";
        return false;
    }
    const std::unique_ptr<addrinfo, AddressListFree> addresses(found);
    // Stands as the message if no candidate connects and no wait reports something more exact.
    failure = "could not connect";
    for (const addrinfo* candidate = found; candidate; candidate = candidate->ai_next) {
        // Drops the socket of the candidate that failed before this one.
        if (fd >= 0) close(fd);
        fd = socket(candidate->ai_family, candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, candidate->ai_protocol);
        if (fd < 0) continue;
        if (connect(fd, candidate->ai_addr, candidate->ai_addrlen) != 0) {
            // EINPROGRESS is the normal reply of a non-blocking connect: the attempt goes on and
            // the socket turns writable when it ends.
            if (errno != EINPROGRESS || !WaitFor(POLLOUT, failure)) {
                // The deadline and the cancel flag cover the whole fetch, so the remaining
                // addresses are not tried; after another kind of failure the next one is. These
                // texts must match those set in WaitFor.
                if (failure.starts_with("timed out") || failure == "cancelled") return false;
                continue;
            }
            // Writable only means the attempt is over. SO_ERROR tells whether it succeeded or was,
            // for instance, refused.
            int error = 0;
            socklen_t length = sizeof error;
            if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) continue;
        }
        const int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Wipes the text preset above, since later steps read a non-empty `failure` as a reason
        // already given.
        failure.clear();
        return true;
    }
    return false;
}

bool BoundedConnection::StartTls(const ConfigAddress& address, std::string& failure) {
    // The system's trusted roots and the host's own name: a configuration is only taken from the
    // server the address names.
    tlsContext = SSL_CTX_new(TLS_client_method());
    if (tlsContext) {
        SSL_CTX_set_default_verify_paths(tlsContext);
        SSL_CTX_set_verify(tlsContext, SSL_VERIFY_PEER, nullptr);
        tls = SSL_new(tlsContext);
    }
    if (!tls || SSL_set_fd(tls, fd) != 1 || SSL_set_tlsext_host_name(tls, address.host.c_str()) != 1 ||
        SSL_set1_host(tls, address.host.c_str()) != 1) {
        failure = "secure connection failed";
        return false;
    }
    for (;;) {
        // On a non-blocking socket the handshake takes several calls, each resuming where the last
        // one stopped.
        const int result = SSL_connect(tls);
        if (result == 1) return true;
        if (!RetryTls(result, failure)) {
            if (failure.empty()) failure = "secure connection failed";
            return false;
        }
    }
}

bool BoundedConnection::RetryTls(int result, std::string& failure) {
    switch (SSL_get_error(tls, result)) {
        case SSL_ERROR_WANT_READ: return WaitFor(POLLIN, failure);
        case SSL_ERROR_WANT_WRITE: return WaitFor(POLLOUT, failure);
        // OpenSSL's error queue belongs to the thread, and leftovers could mislead a later
        // SSL_get_error. `failure` stays empty here, so the caller supplies the message.
        default: ERR_clear_error(); return false;
    }
}

bool BoundedConnection::WaitFor(short events, std::string& failure) const {
    for (;;) {
        if (cancelled.load()) {
            failure = "cancelled";
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            failure = "timed out";
            return false;
        }
        pollfd waiting{fd, events, 0};
        // The cast above drops fractions, so one millisecond is added back: with 20.6 ms left the
        // poll lasts up to 21 and does not wake just short of the deadline. A poll that runs out
        // returns 0 and the loop checks again.
        const int ready = poll(&waiting, 1, static_cast<int>(std::min(left, kPollSlice).count()) + 1);
        if (ready > 0) return true;  // readable, writable, or an error the next call reports
        if (ready < 0 && errno != EINTR) {
            failure = "could not wait for the connection";
            return false;
        }
    }
}

bool BoundedConnection::WriteAll(std::string_view bytes, std::string& failure) {
    while (!bytes.empty()) {
        long written;
        if (tls) {
            written = SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()));
            if (written <= 0) {
                // The retry repeats the call with `bytes` unchanged, as OpenSSL requires after an
                // unfinished write.
                if (RetryTls(static_cast<int>(written), failure)) continue;
                if (failure.empty()) failure = "cut off while sending the request";
                return false;
            }
        } else {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
            // SIGPIPE could end the process.
            written = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (written < 0) {
                if ((errno == EAGAIN || errno == EINTR) && WaitFor(POLLOUT, failure)) continue;
                if (failure.empty()) failure = "cut off while sending the request";
                return false;
            }
        }
        // A call may take only part: if 300 of 1000 bytes went out, the next round sends the other
        // 700.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

long BoundedConnection::Read(char* buffer, std::size_t size, std::string& failure) {
    for (;;) {
        if (tls) {
            // SSL_read takes an int, so the size is capped at a value that fits one.
            const int read = SSL_read(tls, buffer, static_cast<int>(std::min<std::size_t>(size, 1 << 30)));
            if (read > 0) return read;
            // Only the peer's TLS close-notify counts as a normal end. A connection that drops
            // without it ends as -1, so a cut-off answer is not mistaken for a whole one.
            if (SSL_get_error(tls, read) == SSL_ERROR_ZERO_RETURN) return 0;
            if (RetryTls(read, failure)) continue;
        } else {
            const long got = recv(fd, buffer, size, 0);
            if (got >= 0) return got;
            if ((errno == EAGAIN || errno == EINTR) && WaitFor(POLLIN, failure)) continue;
        }
        if (failure.empty()) failure = "cut off while reading";
        return -1;
    }
}

}  // namespace sdk
