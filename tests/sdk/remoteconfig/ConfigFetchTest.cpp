// The fetch against servers that misbehave on purpose: a raw socket on 127.0.0.1 that answers as
// slowly or as much as a test asks, so only the fetch's own bounds can end it.
#include "sdk/remoteconfig/ConfigFetch.h"
#include "sdk/remoteconfig/ConfigAddress.h"
#include "sdk/remoteconfig/RemoteConfigClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/data/TempDir.h"
#include "tests/support/FixedNameLookup.h"
#include "tests/support/HeldNameLookups.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sdk {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Accepts connections one after another, reads the request (unless told not to wait for one) and
// hands each to `answer`, which writes through Send. Every wait is short and the server stops when
// the test is done with it, whatever the client did.
class TrickleServer {
public:
    // Sends `bytes` (false once the client has gone or the server is stopping).
    using Send = std::function<bool(const std::string& bytes)>;

    // The thread starts last, once the socket is listening and the port is known, so a client may
    // connect as soon as the constructor returns. A connection that comes before the first accept
    // just waits in the queue of four.
    explicit TrickleServer(std::function<void(const Send&)> reply, bool readsFirst = true)
        : answer(std::move(reply)), readsRequest(readsFirst) {
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port was left at zero, so the kernel picks a free one and tests running side by side
        // cannot collide. getsockname then reads back which port it was.
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 4);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }
    // The flag goes up before the join, and the loops on the server thread look at it every few
    // milliseconds. The callback has to return once Send or Pause gives false, or the join would
    // not end. The listener is closed only after the join because Serve polls it until then.
    ~TrickleServer() {
        stopping = true;
        thread.join();
        close(listener);
    }

    int Port() const { return port; }
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port); }
    std::string Url() const { return Origin() + "/config"; }
    // The request heads read so far, in order.
    std::vector<std::string> Requests() const {
        // The server thread appends while the test thread reads, so the list is copied under the
        // lock and the caller holds a snapshot.
        std::lock_guard lock(mutex);
        return requests;
    }

    // Waits `pause` unless the server is told to stop first.
    bool Pause(std::chrono::milliseconds pause) const {
        // Sleeping in 5 ms steps rather than once lets even a pause of several seconds end soon
        // after the destructor raises the flag. Callbacks use the false result to leave their
        // loops.
        for (auto until = Clock::now() + pause; Clock::now() < until;) {
            if (stopping) return false;
            std::this_thread::sleep_for(5ms);
        }
        return !stopping;
    }

private:
    // Runs on the server's own thread and handles one connection at a time, so callbacks do not
    // overlap. A client that connects again, as after a redirect, is served once the earlier
    // answer has returned and its socket is closed.
    void Serve() {
        while (!stopping) {
            pollfd waiting{listener, POLLIN, 0};
            // The 20 ms limit sends the loop back to its stop check even when no client ever
            // comes. Accepting without this poll would block there and hang the destructor.
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            if (readsRequest) SkipRequest(client);
            answer([&](const std::string& bytes) {
                for (size_t sent = 0; sent < bytes.size();) {
                    pollfd writable{client, POLLOUT, 0};
                    // Checked before each wait, because a client that has stopped reading keeps
                    // the socket unwritable and the loop would otherwise poll on without end.
                    if (stopping) return false;
                    if (poll(&writable, 1, 20) <= 0) continue;
                    // Several tests make the fetch hang up in the middle of an answer.
                    // MSG_NOSIGNAL turns the broken pipe into an error return; without it SIGPIPE
                    // would end the whole test process. A short send is normal, so the loop goes
                    // on from the bytes already taken.
                    const ssize_t n = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) return false;
                    sent += static_cast<size_t>(n);
                }
                return true;
            });
            // Closing is also part of the protocol here: an answer with neither a length nor
            // chunks has its body ended by this close.
            close(client);
        }
    }
    // Reads the request up to its blank line (the fetch sends no body).
    void SkipRequest(int client) {
        std::string request;
        char buffer[1024];
        // The head may arrive in several pieces, even with the blank line split between two reads,
        // so the search covers all the text gathered so far.
        while (request.find("\r\n\r\n") == std::string::npos && !stopping) {
            pollfd readable{client, POLLIN, 0};
            if (poll(&readable, 1, 20) <= 0) continue;
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            // A client that leaves before its blank line is not recorded, so Requests lists
            // complete heads only. The callback still runs for that connection.
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
        }
        std::lock_guard lock(mutex);
        requests.push_back(std::move(request));
    }

    std::function<void(const Send&)> answer;
    bool readsRequest;
    int listener = -1;
    int port = 0;
    // Written by the test thread in the destructor and read by the server thread, hence atomic.
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::thread thread;
};

// Exactly 19 bytes long, which is the number the Content-Length headers and the chunk sizes in
// these tests add up to. A change to this text means changing them too.
constexpr const char* kGoodBody = R"({"EnableAds": true})";

// Each header passed in has to bring its own line ending. With empty headers the status line is
// followed straight by the blank line, which gives an answer whose body runs until close.
std::string Answer(const std::string& headers, const std::string& body) {
    return "HTTP/1.1 200 OK\r\n" + headers + "\r\n" + body;
}

// The measured time covers the whole call and is set for failed fetches as well, since failures
// come back in the result and callers check both.
ConfigFetchResult FetchWithin(const std::string& url, float timeoutSeconds, Clock::duration& took) {
    const auto started = Clock::now();
    ConfigFetchResult result = FetchConfigText({url, {}, timeoutSeconds, false, nullptr});
    took = Clock::now() - started;
    return result;
}

// The servers either never finish in time or send more than a configuration could need. Each case
// expects its own failure text, so a fetch that was stopped by the wrong bound fails the test too.
TEST(ConfigFetch, EndsByItsTimeoutHoweverSlowlyOrMuchTheServerAnswers) {
    const std::string full = Answer("Content-Length: 19\r\n", kGoodBody);
    struct Case {
        const char* server;
        std::function<void(TrickleServer&, const TrickleServer::Send&)> answer;
        const char* failure;
    };
    const Case cases[] = {
        {"a byte at a time",
         [&](TrickleServer& server, const TrickleServer::Send& send) {
             // The answer is 58 bytes, so at one byte per 100 ms it would take about 5.8 s. No
             // single gap comes near 0.6 s, so a timeout restarted on each read would never fire;
             // only one over the whole fetch does.
             for (char c : full)
                 if (!send(std::string(1, c)) || !server.Pause(100ms)) return;
         },
         "timed out after 0.6 s"},
        {"a header at a time",
         [](TrickleServer& server, const TrickleServer::Send& send) {
             if (!send("HTTP/1.1 200 OK\r\n")) return;
             // The blank line that ends the head never comes, and the loop stops only when the
             // client leaves or the server is told to stop.
             for (int i = 0; send("X-Slow-" + std::to_string(i) + ": 1\r\n") && server.Pause(100ms); ++i) {}
         },
         "timed out after 0.6 s"},
        {"200,000 headers",
         [](TrickleServer&, const TrickleServer::Send& send) {
             // The answer is otherwise complete and ends in a good body, so the refusal has to
             // come from a limit on the headers and not from a malformed message.
             std::string headers = "HTTP/1.1 200 OK\r\n";
             for (int i = 0; i < 200000; ++i) headers += "X-" + std::to_string(i) + ": 1\r\n";
             send(headers + "\r\n" + kGoodBody);
         },
         "more headers than a configuration needs"},
        {"one endless header line",
         [](TrickleServer&, const TrickleServer::Send& send) {
             // A megabyte with no line ending, so a reader that waits for the end of the line
             // before checking its size would have to buffer all of it.
             send("HTTP/1.1 200 OK\r\nX-Long: " + std::string(1 << 20, 'a'));
         },
         "header line too long"},
        {"a huge announced body",
         [](TrickleServer&, const TrickleServer::Send& send) {
             // The announced 100,000,000,000 does not fit 32 bits, so a length cut down to that
             // size could pass for a smaller one. The blocks that follow keep the connection busy
             // until the client leaves.
             if (!send("HTTP/1.1 200 OK\r\nContent-Length: 100000000000\r\n\r\n")) return;
             for (std::string block(1 << 16, 'x'); send(block);) {}
         },
         "larger than a configuration can be"},
        {"a huge body until close",
         [](TrickleServer&, const TrickleServer::Send& send) {
             // Nothing announces a size here, so the fetch can find the body too large only by
             // counting what it has received.
             if (!send("HTTP/1.1 200 OK\r\n\r\n")) return;
             for (std::string block(1 << 16, 'x'); send(block);) {}
         },
         "larger than a configuration can be"},
        {"huge chunks",
         [](TrickleServer&, const TrickleServer::Send& send) {
             if (!send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")) return;
             // The chunk size line is hexadecimal: 10000 means 65,536 bytes, matching the 0x10000
             // characters after it. Each chunk is modest and the closing zero chunk never comes,
             // so the limit has to hold for their sum.
             for (std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n"; send(chunk);) {}
         },
         "larger than a configuration can be"},
    };
    for (const Case& bad : cases) {
        // The lambda refers to the server it is being passed to. That works because it is called
        // only after a client connects, which happens in FetchWithin below, when the constructor
        // has finished.
        TrickleServer server([&](const TrickleServer::Send& send) { bad.answer(server, send); });
        Clock::duration took{};
        const ConfigFetchResult result = FetchWithin(server.Url(), 0.6f, took);
        EXPECT_FALSE(result.ok) << bad.server;
        EXPECT_NE(result.failure.find(bad.failure), std::string::npos) << bad.server << ": " << result.failure;
        // Leaves slack for a busy machine over the 0.6 s limit, yet stays well below the 5.8 s the
        // slow bytes would need.
        EXPECT_LT(took, 3s) << bad.server;
    }
}

TEST(ConfigFetch, ReadsEveryWayAnAnswerMayEnd) {
    struct Case {
        const char* server;
        std::string answer;
    };
    // All the forms carry the same body. The chunked one splits it into a (ten) and 9 bytes, 19
    // together, before the zero chunk. The interim case also writes its header name in lower case,
    // which has to be recognised the same way.
    const Case cases[] = {
        {"length", Answer("Content-Length: 19\r\n", kGoodBody)},
        {"the same length twice", Answer("Content-Length: 19\r\nContent-Length: 19\r\n", kGoodBody)},
        {"close", Answer("", kGoodBody)},
        {"chunks", Answer("Transfer-Encoding: chunked\r\n", "a\r\n{\"EnableAd\r\n9\r\ns\": true}\r\n0\r\n\r\n")},
        {"interim answer first", "HTTP/1.1 100 Continue\r\n\r\n" + Answer("content-length: 19\r\n", kGoodBody)},
    };
    for (const Case& good : cases) {
        TrickleServer server([&](const TrickleServer::Send& send) { send(good.answer); });
        Clock::duration took{};
        const ConfigFetchResult result = FetchWithin(server.Url(), 2, took);
        EXPECT_TRUE(result.ok) << good.server << ": " << result.failure;
        EXPECT_EQ(result.body, kGoodBody) << good.server;
        // In the interim case this shows that the 100 was skipped and the status of the final
        // answer reported.
        EXPECT_EQ(result.httpStatus, 200) << good.server;
    }
}

TEST(ConfigFetch, FollowsARedirectOnTheSameServer) {
    int requests = 0;
    TrickleServer server([&](const TrickleServer::Send& send) {
        // The counter rises once per connection, so the first gets the redirect and the second the
        // configuration. The Location is a bare path, which the fetch has to complete with the
        // host and port it is already talking to.
        send(++requests == 1 ? "HTTP/1.1 302 Found\r\nLocation: /moved\r\nContent-Length: 0\r\n\r\n"
                             : Answer("Content-Length: 19\r\n", kGoodBody));
    });
    Clock::duration took{};
    const ConfigFetchResult result = FetchWithin(server.Url(), 2, took);
    EXPECT_TRUE(result.ok) << result.failure;
    EXPECT_EQ(result.body, kGoodBody);
    EXPECT_EQ(requests, 2);
}

TEST(ConfigFetch, SecureFetchFromAServerThatIsNoneFailsInTime) {
    struct Case {
        const char* server;
        std::function<void(TrickleServer&, const TrickleServer::Send&)> answer;
        const char* failure;
    };
    const Case cases[] = {
        {"plain HTTP", [](TrickleServer&, const TrickleServer::Send& send) { send(Answer("", kGoodBody)); },
         "secure connection failed"},
        {"silence", [](TrickleServer& server, const TrickleServer::Send&) { server.Pause(5s); }, "timed out"},
    };
    for (const Case& bad : cases) {
        // A TLS greeting has no blank line to wait for.
        TrickleServer server([&](const TrickleServer::Send& send) { bad.answer(server, send); }, false);
        std::string url = server.Url();
        url.replace(0, 4, "https");
        Clock::duration took{};
        const ConfigFetchResult result = FetchWithin(url, 0.6f, took);
        EXPECT_FALSE(result.ok) << bad.server;
        EXPECT_NE(result.failure.find(bad.failure), std::string::npos) << bad.server << ": " << result.failure;
        EXPECT_LT(took, 3s) << bad.server;
    }
}

TEST(ConfigFetch, RefusesAnAnswerThatSaysTwoThingsAtOnce) {
    struct Case {
        const char* server;
        std::string answer;
        const char* failure;
    };
    // Following the first answer would copy the text after the carriage return into the next
    // request. In the second, 19 and 5 leave the end of the body undecided, whereas a length
    // repeated with the same value is accepted by the test above.
    const Case cases[] = {
        {"a CR inside the redirect's Location",
         "HTTP/1.1 302 Found\r\nLocation: /moved\rX-Injected: yes\r\nContent-Length: 0\r\n\r\n",
         "a header with a carriage return inside"},
        {"two different lengths", Answer("Content-Length: 19\r\nContent-Length: 5\r\n", kGoodBody),
         "two different lengths"},
    };
    for (const Case& bad : cases) {
        TrickleServer server([&](const TrickleServer::Send& send) { send(bad.answer); });
        Clock::duration took{};
        const ConfigFetchResult result = FetchWithin(server.Url(), 2, took);
        EXPECT_FALSE(result.ok) << bad.server;
        EXPECT_NE(result.failure.find(bad.failure), std::string::npos) << bad.server << ": " << result.failure;
        // A followed redirect would have shown up here as a second request head.
        EXPECT_EQ(server.Requests().size(), 1u) << bad.server << ": nothing of the answer is sent on";
    }
}

TEST(ConfigFetch, EndsByItsDeadlineWhileTheNameLookupHangs) {
    ::test::HeldNameLookups held;
    Clock::duration took{};
    const ConfigFetchResult result =
        FetchWithin(std::string("http://config") + ::test::kHeldNameSuffix + ":8080/config", 0.6f, took);
    // Checked after the fetch has returned: the lookup is still blocked, so the fetch gave up on
    // it at its deadline instead of waiting for it.
    EXPECT_EQ(::test::HeldNameLookups::Waiting(), 1) << "the lookup is still hanging";
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, "timed out after 0.6 s");
    EXPECT_LT(took, 1500ms);
}

// A loopback address that takes no connection: its listener's queue is full and never accepted
// from, so a connect to it hears nothing, as with a host that went down.
class DeadAddress {
public:
    DeadAddress(const char* address, int port) : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, address, &at.sin_addr);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
        // Linux still admits a connection with a backlog of zero, so the four fillers are what
        // uses up the room.
        listen(listener, 0);
        for (int& filler : fillers) {
            filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            connect(filler, reinterpret_cast<sockaddr*>(&at), sizeof at);
        }
    }
    ~DeadAddress() {
        for (int filler : fillers) close(filler);
        close(listener);
    }

private:
    int listener;
    int fillers[4] = {};
};

TEST(ConfigFetch, ADeadFirstAddressLeavesTimeForTheNext) {
    TrickleServer server([](const TrickleServer::Send& send) { send(Answer("Content-Length: 19\r\n", kGoodBody)); });
    // Takes the same port as the live server, since the address under test has one port for both
    // of the addresses its name stands for.
    const DeadAddress dead("127.0.0.2", server.Port());
    const ::test::FixedNameLookup host("config.example.test", {"127.0.0.2", "127.0.0.1"});
    Clock::duration took{};
    const ConfigFetchResult result =
        FetchWithin("http://config.example.test:" + std::to_string(server.Port()) + "/config", 2, took);
    EXPECT_TRUE(result.ok) << result.failure;
    EXPECT_EQ(result.body, kGoodBody);
    // Together with the success above, this shows the 2 s were divided: part went to the silent
    // address and enough was left for the second.
    EXPECT_GT(took, 500ms) << "the first address was tried, and waited for";
}

// One environment variable set (or unset) for a test, as it was afterwards.
class ScopedEnvironment {
public:
    // Keeps the pointer to the variable's name, not a copy, so the name must outlive the object;
    // the tests pass literals.
    ScopedEnvironment(const char* variable, const char* value) : name(variable) {
        // The old value is copied before the change, because setenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(variable)) before = old;
        if (value) setenv(variable, value, 1);
        else unsetenv(variable);
    }
    ~ScopedEnvironment() {
        // A variable that was unset is unset again rather than left empty, as programs may tell
        // the two apart.
        if (before) setenv(name, before->c_str(), 1);
        else unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> before;
};

TEST(ConfigFetch, GoesThroughTheSystemsProxy) {
    TrickleServer proxy([](const TrickleServer::Send& send) { send(Answer("Content-Length: 19\r\n", kGoodBody)); });
    const ScopedEnvironment through("http_proxy", proxy.Origin().c_str());
    // An exception list from the machine running the test could send the fetch past the proxy, so
    // both spellings are removed.
    const ScopedEnvironment noExceptions("no_proxy", nullptr), noExceptionsUpper("NO_PROXY", nullptr);
    // A name nobody resolves: only the proxy can fetch it.
    Clock::duration took{};
    const ConfigFetchResult result = FetchWithin("http://config.example.test/config", 2, took);
    EXPECT_TRUE(result.ok) << result.failure;
    EXPECT_EQ(result.body, kGoodBody);
    ASSERT_EQ(proxy.Requests().size(), 1u);
    // A proxy is sent the full address in the request line, where a server asked directly would
    // see only the path /config.
    EXPECT_TRUE(proxy.Requests()[0].starts_with("GET http://config.example.test/config HTTP/1.1\r\n"))
        << proxy.Requests()[0];
}

TEST(ConfigAddress, NamesWhatMakesAnAddressUnfit) {
    struct Case {
        const char* url;
        const char* problem;  // nullptr: fit
    };
    // The first entry names its type so that the compiler can deduce the list; the others convert
    // to it. A null problem and an empty result both become the word fit, so one comparison covers
    // good and bad addresses.
    for (auto [url, problem] : {
             Case{"http://example.test/config.json", nullptr},
             {"https://example.test:8443/c?v=2#top", nullptr},
             {"http://127.0.0.1:9", nullptr},
             {"http://[::1]:8080/c", nullptr},
             {"https://example.test?x", nullptr},
             {"https:///config.json", "has no host"},
             {"http://:80/c", "has no host"},
             {"http://host:99999/", "has a port that is no number from 1 to 65535"},
             {"http://host:x/", "has a port that is no number from 1 to 65535"},
             {"http://user@host/", "carries a user name; the configuration is fetched without one"},
             {"ftp://host/", "is not an http:// or https:// address"},
         }) {
        const std::optional<std::string> found = NetworkAddressProblem(url);
        EXPECT_EQ(found.value_or("fit"), problem ? problem : "fit") << url;
    }
}

TEST(RemoteConfigClientShutdown, QuitDuringASlowFetchWaitsAFractionOfASecond) {
    // Sends a letter every 100 ms and never a line ending, so the fetch stays busy reading a
    // status line that does not end.
    TrickleServer trickle([&](const TrickleServer::Send& send) {
        for (int i = 0; send("X") && trickle.Pause(100ms); ++i) {}
    });
    ::test::HeldNameLookups held;
    // Two places where a fetch can be stuck: reading from a socket, and waiting for a name. The 30
    // s timeout is far too long to end either one during the test.
    for (const std::string& url : {trickle.Url(), std::string("http://config") + ::test::kHeldNameSuffix + "/config"}) {
        engine::Engine engine;
        engine::test::TempDir dataDir;
        engine::LogCapture capture;
        auto client = std::make_unique<RemoteConfigClient>(
            engine, RemoteConfigSettings{url, 30.0f, false, "", ""}, dataDir.Path(), std::filesystem::path());
        struct NoAttributes {};
        client->FetchConfigs(NoAttributes{}, NoAttributes{});
        std::this_thread::sleep_for(300ms);  // well into the trickle, or the lookup
        const auto started = Clock::now();
        client.reset();
        // Destroying the client may take up to one poll slice, until the fetch next looks whether
        // it should stop; the extra 200 ms is for scheduling.
        EXPECT_LT(Clock::now() - started, kConfigFetchPollSlice + 200ms) << url;
    }
}

}  // namespace
}  // namespace sdk
