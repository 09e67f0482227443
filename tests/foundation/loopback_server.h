/*
 * Runs a small HTTP server on a thread of its own for tests to fetch from. The constructor returns
 * once the server is running, and the destructor stops it and joins the thread. Tests set replies
 * and read counts while requests are handled on other threads, so one mutex guards both maps.
 */
#pragma once

#include <chrono>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// A server on 127.0.0.1 that answers paths from a table (404 otherwise) and counts requests.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ++requests_[req.path];
            auto it = replies_.find(req.path);
            if (it == replies_.end()) {
                res.status = 404;
            } else {
                res.set_content(it->second, "text/plain");
            }
        });
        // Binding before the thread starts means port_ is final before url() can be called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Without this wait, a first request or a quick destructor could come before the server is
        // listening.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    void reply(const std::string& path, std::string body) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(body);
    }
    // Counts requests answered with 404 too. Asking for an unknown path inserts a zero, so this
    // method cannot be const.
    int requests(const std::string& path) {
        std::lock_guard lock(mutex_);
        return requests_[path];
    }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::map<std::string, std::string> replies_;
    std::map<std::string, int> requests_;
    int port_ = 0;
    std::thread thread_;
};
