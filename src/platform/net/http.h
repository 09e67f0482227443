#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct HttpResponse {
    bool ok = false; // transfer done and status 2xx
    long status = 0; // HTTP status, 0 without an answer
    bool timedOut = false;
    std::string error;          // why it failed, empty when ok
    std::string body;           // the body, unless it went to a file
    std::filesystem::path file; // where the body was written, for file downloads that succeeded
};

struct HttpRequest {
    explicit HttpRequest(std::string address) : url(std::move(address)) {}
    HttpRequest& withTimeout(std::chrono::milliseconds limit) {
        timeout = limit;
        return *this;
    }
    HttpRequest& savingTo(std::filesystem::path path) {
        saveTo = std::move(path);
        return *this;
    }

    std::string url;
    // Whole transfer and connection limits.
    std::chrono::milliseconds timeout{std::chrono::seconds{30}};
    std::chrono::milliseconds connectTimeout{std::chrono::seconds{10}};
    // When set, the body is written there (through a file aside, renamed on success) instead of `body`.
    std::filesystem::path saveTo;
    bool expectContinue = false; // the "100-continue" option; a GET sends no body, so it rarely matters
};

// GET requests on libcurl, run on a worker thread. Completions are delivered through MainQueue, so
// they arrive on the main thread on a later frame, never inside get(). Only http and https are
// fetched; a URL without a host is refused without any request being made.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient(); // abandons transfers in flight; their callbacks are not called
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void get(HttpRequest request, Callback done);
    void get(std::string url, Callback done) { get(HttpRequest{std::move(url)}, std::move(done)); }

    // Offline, every request fails at once with "offline" (playtest's offline on/off).
    void setOffline(bool offline);
    bool offline() const;
    int inFlight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The host part of a URL ("" when there is none): for settings that leave a host empty.
std::string urlHost(std::string_view url);

} // namespace platform
