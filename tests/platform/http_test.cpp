/*
 * Runs HttpClient against a real server on the loopback address and checks bodies, downloads,
 * time-outs, refused addresses and the offline switch. A request returns at once and its answer
 * arrives through MainQueue, so await pumps the queue until the callback has run. The last two
 * tests cover the URL host parser and the frame order of MainQueue on their own.
 */
#include "platform/main_queue.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <optional>
#include <thread>

using namespace std::chrono_literals;
using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::MainQueue;

namespace {

// The length is given because the bytes contain a NUL: without it the string would stop after the
// first 4 bytes instead of holding all 8.
const std::string kBinary{"\x89PNG\0\x01\x02\xff", 8};

// A server on 127.0.0.1 only, on a free port, for the life of a test.
class LoopbackServer {
public:
    // The routes are registered and the port is bound before the thread starts, so url() has its
    // port as soon as construction ends. Waiting for is_running keeps a request, or an early
    // stop(), from coming before the listening loop is up.
    LoopbackServer() {
        server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server_.Get("/empty", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("", "text/plain");
        });
        server_.Get("/picture", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kBinary, "image/png");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Far longer than the 300 ms time-out used on this route, and also longer than the
            // 1400 ms the test allows.
            std::this_thread::sleep_for(1500ms);
            res.set_content("late", "text/plain");
        });
        server_.Get("/moved",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        server_.Get("/away", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(1ms);
    }
    // stop() makes the listening call return, which lets join() finish. The join is required,
    // since destroying a thread that is still joinable ends the program.
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Runs frames until the request has answered, as the frame loop would.
HttpResponse await(HttpClient& client, HttpRequest request) {
    // Empty until the callback runs, which tells a missing answer from a failed response.
    std::optional<HttpResponse> answer;
    client.get(std::move(request), [&](const HttpResponse& response) { answer = response; });
    EXPECT_FALSE(answer) << "answered inside the request";
    // Gives up after 1000 frames of at least 5 ms each, about five seconds, so a lost answer fails
    // the test instead of hanging it.
    for (int frame = 0; frame < 1000 && !answer; ++frame) {
        MainQueue::runPending();
        std::this_thread::sleep_for(5ms);
    }
    if (!answer) ADD_FAILURE() << "no answer for " << request.url;
    // Falls back to a default response so that the caller can go on to its own checks after the
    // failure is recorded.
    return answer.value_or(HttpResponse{});
}

HttpResponse await(HttpClient& client, const std::string& url) {
    return await(client, HttpRequest{url});
}

} // namespace

TEST(HttpClient, TextPictureAndRedirect) {
    LoopbackServer server;
    HttpClient client;
    const HttpResponse text = await(client, server.url("/text"));
    EXPECT_TRUE(text.ok) << text.error;
    EXPECT_EQ(text.status, 200);
    EXPECT_EQ(text.body, "hello");
    EXPECT_EQ(await(client, server.url("/picture")).body, kBinary);
    EXPECT_EQ(await(client, server.url("/moved")).body, "hello");
    // An empty body is a valid answer and must not be taken for a failure.
    const HttpResponse empty = await(client, server.url("/empty"));
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.body, "");
}

TEST(HttpClient, FileDownloadLandsWholeOrNotAtAll) {
    LoopbackServer server;
    HttpClient client;
    TempFolder folder;
    // The cache folder does not exist yet, so saving has to create it.
    const auto target = folder / "cache" / "picture";
    const HttpResponse saved = await(client, HttpRequest{server.url("/picture")}.savingTo(target));
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(saved.file, target);
    EXPECT_EQ(platform::readFile(target), kBinary);

    const auto missing = folder / "cache" / "missing";
    const HttpResponse failed = await(client, HttpRequest{server.url("/nothing")}.savingTo(missing));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.status, 404);
    EXPECT_FALSE(std::filesystem::exists(missing));
    // The body of the 404 answer must not stay behind under the temporary name either.
    EXPECT_FALSE(std::filesystem::exists(folder / "cache" / "missing.part"));
}

TEST(HttpClient, TimeOutAndRefusedConnectionFail) {
    LoopbackServer server;
    HttpClient client;
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse slow = await(client, HttpRequest{server.url("/slow")}.withTimeout(300ms));
    EXPECT_FALSE(slow.ok);
    EXPECT_TRUE(slow.timedOut);
    // The route answers after 1500 ms, so finishing below 1400 ms shows that the client gave up by
    // itself and did not wait for the late answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1400ms);

    std::string closed;
    {
        // Takes a free port and gives it up at the end of the scope, which leaves an address where
        // the connection is refused.
        LoopbackServer gone;
        closed = gone.url("/text");
    }
    const HttpResponse refused = await(client, closed);
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.timedOut);
    // Status 0 means that no HTTP answer arrived, unlike the 404 above.
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());
}

TEST(HttpClient, RefusesWhatIsNotAWebAddressWithAHost) {
    LoopbackServer server;
    HttpClient client;
    // Covers an empty address, three without a host, one of them with only a port, and two with
    // other schemes. The ftp address has a host and is still refused for its scheme.
    for (const std::string url :
         {"", "http://", "http:///text", "https://:80/x", "file:///etc/hostname", "ftp://127.0.0.1/x"}) {
        const HttpResponse response = await(client, url);
        EXPECT_FALSE(response.ok) << url;
        EXPECT_EQ(response.status, 0) << url;
    }
    // A redirect may not lead out of http either.
    const HttpResponse away = await(client, server.url("/away"));
    EXPECT_FALSE(away.ok);
    // A host name file normally ends in a line break, so finding one in the body would mean that
    // the local file had been read.
    EXPECT_EQ(away.body.find('\n'), std::string::npos);

    client.setOffline(true);
    EXPECT_EQ(await(client, server.url("/text")).error, "offline");
    client.setOffline(false);
    EXPECT_TRUE(await(client, server.url("/text")).ok);
}

TEST(HttpClient, HostOfAnAddress) {
    // User, port, path and query are all dropped. An IPv6 host keeps its brackets, so its own
    // colons are not mistaken for the one before the port.
    EXPECT_EQ(platform::urlHost("https://user@example.org:8080/path?q"), "example.org");
    EXPECT_EQ(platform::urlHost("http://[::1]:80/"), "[::1]");
    EXPECT_EQ(platform::urlHost("http:///x"), "");
    EXPECT_EQ(platform::urlHost("no scheme"), "");
}

TEST(MainQueue, WorkPostedWhileRunningWaitsForTheNextFrame) {
    // The queue is shared by the whole process, so work left by an earlier test would upset the
    // order and the count.
    MainQueue::clear();
    std::vector<int> order;
    MainQueue::post([&] {
        order.push_back(1);
        MainQueue::post([&] { order.push_back(3); });
    });
    // The first run executes 1 and 2 and returns 2. The 3 posted during that run waits for the
    // second, and a delay of 2 frames puts 4 in the third.
    MainQueue::postAfterFrames(2, [&] { order.push_back(4); });
    MainQueue::post([&] { order.push_back(2); });
    EXPECT_EQ(MainQueue::runPending(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    MainQueue::runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    MainQueue::runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(MainQueue::empty());
}
