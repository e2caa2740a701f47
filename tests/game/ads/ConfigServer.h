#pragma once
// A remote configuration server on 127.0.0.1 with an ephemeral port: it answers GET /config with
// the status and body it is given, or holds the request until it is torn down (a server that
// never answers).
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace game::test {

class ConfigServer {
public:
    ConfigServer(int answerStatus, std::string answerBody, bool hangs = false)
        : status(answerStatus), body(std::move(answerBody)), hang(hangs) {
        server.Get("/config", [this](const httplib::Request&, httplib::Response& response) {
            if (this->hang) {
                std::unique_lock lock(mutex);
                released.wait(lock, [this] { return stopping; });
                return;
            }
            response.status = this->status;
            response.set_content(this->body, "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ConfigServer() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        released.notify_all();
        server.stop();
        thread.join();
    }
    ConfigServer(const ConfigServer&) = delete;
    ConfigServer& operator=(const ConfigServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/config"; }

private:
    int status;
    std::string body;
    bool hang;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
};

}  // namespace game::test
