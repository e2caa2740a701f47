#pragma once
// A remote configuration server on 127.0.0.1 with an ephemeral port, plain or TLS. GET /config
// gets the answer set last (a status and a body, or a redirect), or is held until the server is
// torn down when the answer hangs, so timeouts are exercised. The answer may change between requests.
#include "tests/support/SelfSignedCertificate.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace test {

class ConfigServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool hangs = false;
        std::string location;  // non-empty: a Location header (give a 3xx status with it)
    };

    // Over TLS with `certificate` when one is given.
    explicit ConfigServer(Answer first, const SelfSignedCertificate* certificate = nullptr)
        : server(certificate ? std::make_unique<httplib::SSLServer>(certificate->CertificateFile().c_str(),
                                                                     certificate->KeyFile().c_str())
                             : std::make_unique<httplib::Server>()),
          scheme(certificate ? "https" : "http"), answer(std::move(first)) {
        server->Get("/config", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex);
            if (answer.hangs) {
                released.wait(lock, [this] { return stopping; });
                return;
            }
            response.status = answer.status;
            if (!answer.location.empty()) response.set_header("Location", answer.location);
            response.set_content(answer.body, "application/json");
        });
        port = server->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ConfigServer() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        released.notify_all();
        server->stop();
        thread.join();
    }
    ConfigServer(const ConfigServer&) = delete;
    ConfigServer& operator=(const ConfigServer&) = delete;

    void SetAnswer(Answer next) {
        std::lock_guard lock(mutex);
        answer = std::move(next);
    }
    std::string Url() const { return scheme + "://127.0.0.1:" + std::to_string(port) + "/config"; }

private:
    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    Answer answer;
    bool stopping = false;
};

}  // namespace test
