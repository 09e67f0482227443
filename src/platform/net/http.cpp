/*
 * Runs GET requests on one worker thread through a libcurl multi handle. get() refuses bad
 * addresses and offline calls itself; otherwise it puts a Job in `incoming` under the mutex and
 * wakes the worker. The worker starts the job, moves it to `running`, drives the transfers, and
 * collect() turns each finished one into a response. Responses and refusals leave through
 * deliver(), which posts to MainQueue. Once started, a job belongs to the worker until the
 * destructor has joined it.
 */
#include "platform/net/http.h"

#include "platform/main_queue.h"

#include <atomic>
#include <cstdio>
#include <curl/curl.h>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMs = 200;
constexpr const char* kProtocols = "http,https";

// One request and what its transfer needs. libcurl holds raw pointers to the Job, its error buffer
// and its header list, so it cannot be copied and has to stay at one address while the easy handle
// lives.
struct Job {
    Job(HttpRequest r, HttpClient::Callback d) : request(std::move(r)), done(std::move(d)) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    HttpRequest request;
    HttpClient::Callback done;
    CURL* easy = nullptr;
    std::FILE* out = nullptr;
    fs::path part;
    std::string body;
    char error[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;

    ~Job() {
        if (out) std::fclose(out);
        // The handle goes before the header list it refers to.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

std::size_t toBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<Job*>(user)->body.append(data, size * count);
    return size * count;
}

std::size_t toFile(char* data, std::size_t size, std::size_t count, void* user) {
    // fwrite counts items, libcurl expects bytes. A short write, as on a full disk, returns less
    // than was offered, and libcurl then aborts the transfer.
    return std::fwrite(data, size, count, static_cast<Job*>(user)->out) * size;
}

void deliver(HttpClient::Callback done, HttpResponse response) {
    MainQueue::post([done = std::move(done), response = std::move(response)] { done(response); });
}

HttpResponse refusal(std::string why) {
    HttpResponse response;
    response.error = std::move(why);
    return response;
}

} // namespace

// After the scheme, "user@host:80/path" is cut to "user@host:80", then "host:80", then "host". The
// path goes first, so an '@' inside it is not taken for the end of a user name.
std::string urlHost(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
    // A bracketed IPv6 host contains colons, so it is kept up to its ']'. Without one, npos + 1
    // wraps to 0 and the host comes out empty.
    if (rest.starts_with('[')) return std::string{rest.substr(0, rest.find(']') + 1)};
    return std::string{rest.substr(0, rest.find(':'))};
}

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::unique_ptr<Job>> incoming;
    std::list<std::unique_ptr<Job>> running; // worker thread only
    std::atomic<bool> stop{false};
    std::atomic<bool> offline{false};
    std::atomic<int> inFlight{0};
    std::thread worker;

    Impl() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
        // Started last, because run() uses `multi` at once.
        worker = std::thread([this] { run(); });
    }

    ~Impl() {
        stop = true;
        // Cuts short a poll that could otherwise hold up the join for kPollMs.
        curl_multi_wakeup(multi);
        worker.join();
        // With the worker gone, this thread may touch `running`. Easy handles must leave the multi
        // handle before they are freed, and the multi handle is freed last.
        for (auto& job : running)
            curl_multi_remove_handle(multi, job->easy);
        running.clear();
        curl_multi_cleanup(multi);
    }

    // False means the transfer never joined the multi handle, so the caller can simply drop the
    // job.
    bool start(Job& job) {
        job.easy = curl_easy_init();
        if (!job.easy) return false;
        CURL* e = job.easy;
        curl_easy_setopt(e, CURLOPT_URL, job.request.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Keeps libcurl from using signals for its timeouts, which does not suit a program with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(job.request.timeout.count()));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.request.connectTimeout.count()));
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.error);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &job);
        if (!job.request.expectContinue) {
            // A header name with nothing after the colon tells libcurl to leave that header out.
            job.headers = curl_slist_append(nullptr, "Expect:");
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, job.headers);
        }
        if (!job.request.saveTo.empty()) {
            job.part = job.request.saveTo;
            // "a.bin" is written as "a.bin.part" in the same directory, so the later rename stays
            // within one file system.
            job.part += ".part";
            std::error_code ec;
            fs::create_directories(job.request.saveTo.parent_path(), ec);
            // A failure to create the directory is not checked above; it shows here, as the file
            // cannot be opened.
            job.out = std::fopen(job.part.c_str(), "wb");
            if (!job.out) return false;
            curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, toFile);
        } else {
            curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, toBody);
        }
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
        return curl_multi_add_handle(multi, e) == CURLM_OK;
    }

    HttpResponse finish(Job& job, CURLcode result) {
        HttpResponse response;
        curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        // A 404 is a completed transfer for libcurl, so the status has to be tested as well.
        bool ok = result == CURLE_OK && response.status >= 200 && response.status < 300;
        if (result != CURLE_OK)
            response.error = job.error[0] ? job.error : curl_easy_strerror(result);
        else if (!ok)
            response.error = "HTTP status " + std::to_string(response.status);
        if (job.out) {
            // Closing writes out buffered data and can itself fail, so it comes before the rename.
            // It stands left of && so that the file is closed after a failed transfer too.
            ok = std::fclose(job.out) == 0 && ok;
            job.out = nullptr;
            std::error_code ec;
            if (ok) fs::rename(job.part, job.request.saveTo, ec);
            if (!ok || ec) fs::remove(job.part, ec);
            if (ok && ec)
                response.error = "cannot write " + job.request.saveTo.string() + ": " + ec.message();
            ok = ok && !ec;
            if (ok) response.file = job.request.saveTo;
        }
        response.ok = ok;
        response.body = std::move(job.body);
        return response;
    }

    void takeIncoming() {
        std::vector<std::unique_ptr<Job>> jobs;
        {
            std::lock_guard guard(mutex);
            // Swapping keeps the lock short: get() does not wait while files are opened and
            // transfers set up.
            jobs.swap(incoming);
        }
        for (auto& job : jobs) {
            if (!start(*job)) {
                deliver(std::move(job->done), refusal("cannot start a request for " + job->request.url));
                --inFlight;
                continue;
            }
            running.push_back(std::move(job));
        }
    }

    void collect() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Job* job = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
            // Copied first, because the message does not survive curl_multi_remove_handle.
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi, message->easy_handle);
            for (auto it = running.begin(); it != running.end(); ++it) {
                if (it->get() != job) continue;
                deliver(std::move(job->done), finish(*job, result));
                running.erase(it);
                // Lowered once the response is queued, so inFlight() can read 0 while the callback
                // still waits in MainQueue.
                --inFlight;
                break;
            }
        }
    }

    void run() {
        while (!stop) {
            takeIncoming();
            int active = 0;
            curl_multi_perform(multi, &active);
            collect();
            // Returns early on network activity or a wakeup. A wakeup sent before the poll begins
            // still ends it, so a job queued just after takeIncoming() is not held back.
            curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
        }
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}
HttpClient::~HttpClient() = default;

void HttpClient::get(HttpRequest request, Callback done) {
    // A view into `request`, so it must not be used once the request is moved into the job.
    const std::string_view url = request.url;
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    if (!web || urlHost(url).empty()) {
        deliver(std::move(done), refusal("not an http address with a host: " + request.url));
        return;
    }
    // Checked only here: transfers already queued or running carry on after going offline.
    if (impl_->offline) {
        deliver(std::move(done), refusal("offline"));
        return;
    }
    auto job = std::make_unique<Job>(std::move(request), std::move(done));
    // Raised before the worker can see the job; otherwise its decrement could come first and the
    // count would drop below zero.
    ++impl_->inFlight;
    {
        std::lock_guard guard(impl_->mutex);
        impl_->incoming.push_back(std::move(job));
    }
    curl_multi_wakeup(impl_->multi);
}

void HttpClient::setOffline(bool offline) {
    impl_->offline = offline;
}
bool HttpClient::offline() const {
    return impl_->offline;
}
int HttpClient::inFlight() const {
    return impl_->inFlight;
}

} // namespace platform
