/*
 * Answers two remote-configuration interfaces from JSON files and in-memory overrides instead of a
 * server. A fetch goes through RemoteValues::read, which layers the shipped file, the override
 * file and the in-memory texts, while delivery_ carries the callbacks and decides whether the
 * fetch succeeds. The cloud variant holds the result in fetched_ until an activation copies it to
 * active_, which value() reads before the defaults. The ad variant has no such step: a successful
 * fetch is readable at once.
 */
#include "platform/services/local_remote_config.h"

#include "platform/storage/files.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The texts of a JSON object file; numbers and switches written bare are taken as their JSON text.
void mergeFile(const fs::path& file, std::map<std::string, std::string>& into) {
    const auto text = readFile(file);
    if (!text) return;
    // Parsing without exceptions turns malformed text into a discarded value, which is no object
    // either, so the one test below covers broken JSON as well as a top-level array.
    const json document = json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        spdlog::error("remote values {} are not a JSON object; ignored", file.string());
        return;
    }
    // A bare 5 becomes "5" and true becomes "true". A key already in the map is overwritten, so
    // the file merged last wins.
    for (const auto& [key, value] : document.items())
        into[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

RemoteValues::RemoteValues(fs::path shipped, fs::path overrides)
    : shipped_(std::move(shipped)), overrides_(std::move(overrides)) {}

std::map<std::string, std::string> RemoteValues::read() const {
    std::map<std::string, std::string> values;
    mergeFile(shipped_, values);
    mergeFile(overrides_, values);
    for (const auto& [key, value] : extra_)
        values[key] = value;
    return values;
}

bool RemoteValues::writeOverrides(const fs::path& dataFolder,
                                  const std::map<std::string, std::string>& values) {
    const fs::path file = dataFolder / kOverrideFile;
    std::map<std::string, std::string> merged;
    mergeFile(file, merged);
    for (const auto& [key, value] : values)
        merged[key] = value;
    // Values go back as JSON strings: a file holding {"a":5} merged with b = "x" becomes
    // {"a":"5","b":"x"}.
    return writeFileAtomically(file, json(merged).dump(2));
}

void LocalCloudRemoteConfig::setDefaults(std::map<std::string, std::string> defaults,
                                         std::function<void(ServiceResult)> done) {
    // insert keeps the value of a key it finds, so without the clear old defaults would survive a
    // second call.
    defaults_.clear();
    defaults_.insert(defaults.begin(), defaults.end());
    delivery_.later([done = std::move(done)] { done(ServiceResult::success()); });
}

ServiceResult LocalCloudRemoteConfig::fetchNow() {
    const ServiceResult result = delivery_.result();
    if (result.ok) {
        const auto values = source_.read();
        fetched_ = {values.begin(), values.end()};
        hasFetched_ = true;
        info_.lastFetchTime = Clock::current().now();
        info_.lastStatus = FetchStatus::Success;
        info_.reason = FailureReason::None;
    } else {
        // A failed fetch changes only the status and reason; fetched_ and lastFetchTime still
        // describe the last success.
        info_.lastStatus = FetchStatus::Failure;
        info_.reason = FailureReason::Other;
    }
    return result;
}

void LocalCloudRemoteConfig::fetch(std::chrono::seconds, std::function<void(ServiceResult)> done) {
    delivery_.later([this, done = std::move(done)] { done(fetchNow()); });
}

void LocalCloudRemoteConfig::activate(std::function<void(ServiceResult)> done) {
    delivery_.later([this, done = std::move(done)] {
        // Tells a fetch that gave no values from no fetch at all: the first empties active_, the
        // second leaves it alone, and both report success.
        if (hasFetched_) active_ = fetched_;
        done(ServiceResult::success());
    });
}

void LocalCloudRemoteConfig::fetchAndActivate(std::function<void(ServiceResult)> done) {
    delivery_.later([this, done = std::move(done)] {
        const ServiceResult result = fetchNow();
        if (result.ok) active_ = fetched_;
        done(result);
    });
}

std::optional<std::string> LocalCloudRemoteConfig::value(std::string_view key) const {
    // active_ is replaced whole, so a key missing from the latest activated fetch falls back to
    // its default.
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

void LocalAdRemoteConfig::initializeCore(std::function<void(ServiceResult)> done) {
    delivery_.later([this, done = std::move(done)] { done(delivery_.result()); });
}

void LocalAdRemoteConfig::fetch(std::function<void(const Fetched&)> done) {
    delivery_.later([this, done = std::move(done)] {
        Fetched fetched;
        // On failure values_ keeps the last successful fetch, and the answer has origin Default
        // and an empty body.
        if (delivery_.failing()) {
            fetched.status = Status::Failure;
        } else {
            const auto values = source_.read();
            values_ = {values.begin(), values.end()};
            fetched = {Origin::Remote, Status::Success, json(values).dump()};
        }
        done(fetched);
    });
}

std::string LocalAdRemoteConfig::text(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? std::string{fallback} : it->second;
}

} // namespace platform
