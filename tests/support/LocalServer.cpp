#include "tests/support/LocalServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr int kPollMs = 20;  // how long any one wait lasts before the server looks at `stopping`

// Waits a slice for the socket to be readable (or writable); false when it is not yet.
bool Ready(int fd, short events) {
    pollfd waiting{fd, events, 0};
    return poll(&waiting, 1, kPollMs) > 0;
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

// The server's certificate and key, for every connection it takes.
class LocalServer::Tls {
public:
    explicit Tls(const SelfSignedCertificate& certificate) : context(SSL_CTX_new(TLS_server_method())) {
        if (!context || SSL_CTX_use_certificate_chain_file(context, certificate.CertificateFile().c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(context, certificate.KeyFile().c_str(), SSL_FILETYPE_PEM) != 1)
            throw std::runtime_error("test server: the certificate does not load");
    }
    ~Tls() { SSL_CTX_free(context); }
    Tls(const Tls&) = delete;
    Tls& operator=(const Tls&) = delete;

    SSL_CTX* context;
};

// One accepted connection, non-blocking, plain or through TLS; every call gives up when the server stops.
class LocalServer::Connection {
public:
    Connection(int accepted, const Tls* tls, const std::atomic<bool>& stop) : fd(accepted), stopping(stop) {
        if (!tls) return;
        ssl = SSL_new(tls->context);
        SSL_set_fd(ssl, fd);
        for (;;) {
            const int done = SSL_accept(ssl);
            if (done == 1) return;
            if (!Retry(done)) {
                broken = true;
                return;
            }
        }
    }
    ~Connection() {
        if (ssl) {
            if (!broken) SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        close(fd);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Usable() const { return !broken; }

    // Some bytes into `buffer`: their count, 0 when nothing came in this slice, -1 once the client has gone.
    ssize_t Read(char* buffer, std::size_t size) {
        if (broken || stopping) return -1;
        if (!ssl) {
            if (!Ready(fd, POLLIN)) return 0;
            const ssize_t n = recv(fd, buffer, size, 0);
            return n > 0 ? n : -1;
        }
        const int n = SSL_read(ssl, buffer, static_cast<int>(size));
        if (n > 0) return n;
        return Retry(n) ? 0 : -1;
    }

    bool Write(const std::string& bytes) {
        for (std::size_t sent = 0; sent < bytes.size();) {
            if (broken || stopping) return false;
            if (!ssl) {
                if (!Ready(fd, POLLOUT)) continue;
                const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) return false;
                sent += static_cast<std::size_t>(n);
                continue;
            }
            const int n = SSL_write(ssl, bytes.data() + sent, static_cast<int>(bytes.size() - sent));
            if (n > 0) sent += static_cast<std::size_t>(n);
            else if (!Retry(n)) return false;
        }
        return true;
    }

private:
    // After a TLS call that did not finish: waits a slice for what it wants; false when it failed.
    bool Retry(int result) {
        if (stopping) return false;
        switch (SSL_get_error(ssl, result)) {
            case SSL_ERROR_WANT_READ: Ready(fd, POLLIN); return true;
            case SSL_ERROR_WANT_WRITE: Ready(fd, POLLOUT); return true;
            default:
                ERR_clear_error();
                broken = true;
                return false;
        }
    }

    int fd;
    const std::atomic<bool>& stopping;
    SSL* ssl = nullptr;
    bool broken = false;
};

LocalServer::LocalServer(Answer first, const SelfSignedCertificate* certificate)
    : LocalServer([this](const Send& send) { AnswerConfig(send); }, true, certificate) {
    SetAnswer(std::move(first));
}

LocalServer::LocalServer(Reply handler, bool readsFirst) : LocalServer(std::move(handler), readsFirst, nullptr) {}

LocalServer::LocalServer(Reply handler, bool readsFirst, const SelfSignedCertificate* certificate)
    : reply(std::move(handler)), readsRequest(readsFirst),
      tls(certificate ? std::make_unique<Tls>(*certificate) : nullptr) {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener, 4);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Serve(); });
}

LocalServer::~LocalServer() {
    stopping = true;
    thread.join();
    close(listener);
}

void LocalServer::SetAnswer(Answer next) {
    std::lock_guard lock(mutex);
    answer = std::move(next);
}

std::string LocalServer::Origin() const {
    return std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port);
}

std::vector<std::string> LocalServer::Requests() const {
    std::lock_guard lock(mutex);
    return requests;
}

bool LocalServer::Pause(std::chrono::milliseconds pause) const {
    for (auto until = std::chrono::steady_clock::now() + pause; std::chrono::steady_clock::now() < until;) {
        if (stopping) return false;
        std::this_thread::sleep_for(5ms);
    }
    return !stopping;
}

void LocalServer::Serve() {
    // TLS writes go through write(), which raises SIGPIPE at a client that has gone: held off for
    // this thread, the write fails instead.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    while (!stopping) {
        if (!Ready(listener, POLLIN)) continue;
        const int accepted = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (accepted < 0) continue;
        Connection client(accepted, tls.get(), stopping);
        if (!client.Usable() || (readsRequest && !ReadRequest(client))) continue;
        reply([&client](const std::string& bytes) { return client.Write(bytes); });
    }
}

bool LocalServer::ReadRequest(Connection& client) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = client.Read(buffer, sizeof buffer);
        if (n < 0) return false;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    std::lock_guard lock(mutex);
    requests.push_back(std::move(request));
    return true;
}

void LocalServer::AnswerConfig(const Send& send) {
    Answer now;
    bool forConfig = false;
    {
        std::lock_guard lock(mutex);
        now = answer;
        const std::string& head = requests.back();
        forConfig = head.starts_with("GET /config ") || head.starts_with("GET /config?");
    }
    if (!forConfig) now = {404, ""};
    if (now.hangs) {
        while (Pause(100ms)) {}
        return;
    }
    std::string bytes = "HTTP/1.1 " + std::to_string(now.status) + " " + Reason(now.status) + "\r\n";
    if (!now.location.empty()) bytes += "Location: " + now.location + "\r\n";
    bytes += "Content-Type: application/json\r\nContent-Length: " + std::to_string(now.body.size()) +
             "\r\nConnection: close\r\n\r\n" + now.body;
    send(bytes);
}

}  // namespace test
