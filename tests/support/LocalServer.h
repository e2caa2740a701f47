#pragma once
// A server on 127.0.0.1 with an ephemeral port, plain or TLS, one connection at a time. Either it
// answers GET /config as a configuration server does (the answer set last: a status and a body,
// a redirect, or a hold until the server is torn down, so timeouts are exercised), or it hands each
// connection to a test's own reply, which writes whatever bytes, as slowly, as the test wants.
// Every wait is short and the server stops when the test is done with it, whatever the client did.
#include "tests/support/SelfSignedCertificate.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

class LocalServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool hangs = false;
        std::string location;  // non-empty: a Location header (give a 3xx status with it)
    };
    // Sends `bytes` (false once the client has gone or the server is stopping).
    using Send = std::function<bool(const std::string& bytes)>;
    using Reply = std::function<void(const Send&)>;

    // Over TLS with `certificate` when one is given.
    explicit LocalServer(Answer first, const SelfSignedCertificate* certificate = nullptr);
    // Reads each request (unless `readsFirst` is false: a TLS greeting has no blank line to wait
    // for) and hands the connection to `reply`.
    explicit LocalServer(Reply reply, bool readsFirst = true);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    void SetAnswer(Answer next);
    int Port() const { return port; }
    std::string Origin() const;
    std::string Url() const { return Origin() + "/config"; }
    // The request heads read so far, in order.
    std::vector<std::string> Requests() const;
    // Waits `pause` unless the server is told to stop first.
    bool Pause(std::chrono::milliseconds pause) const;

private:
    class Connection;
    class Tls;

    LocalServer(Reply reply, bool readsFirst, const SelfSignedCertificate* certificate);
    void Serve();
    // Reads up to the request's blank line (the clients send no body); false when it never came.
    bool ReadRequest(Connection& client);
    void AnswerConfig(const Send& send);

    Reply reply;
    bool readsRequest;
    std::unique_ptr<Tls> tls;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    Answer answer;
    std::vector<std::string> requests;
    std::thread thread;
};

}  // namespace test
