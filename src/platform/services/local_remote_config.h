#pragma once

#include "platform/services/remote_config.h"

#include <filesystem>
#include <map>
#include <string>

namespace platform {

// Remote values kept on the machine: data/Remote/<name>.json in the resource folder, overridden key by
// key by remote.json in the data folder, and then by overrides set through the API. Values are texts.
class RemoteValues {
public:
    RemoteValues(std::filesystem::path shipped, std::filesystem::path overrides);

    // Reads both files again; a missing or malformed file counts as empty (and is logged).
    std::map<std::string, std::string> read() const;
    void set(const std::string& key, const std::string& value) { extra_[key] = value; }

    static constexpr const char* kOverrideFile = "remote.json";
    // Merges texts into <data folder>/remote.json, which both services read at their next fetch.
    static bool writeOverrides(const std::filesystem::path& dataFolder,
                               const std::map<std::string, std::string>& values);

private:
    std::filesystem::path shipped_;
    std::filesystem::path overrides_;
    std::map<std::string, std::string> extra_;
};

class LocalCloudRemoteConfig final : public CloudRemoteConfig {
public:
    explicit LocalCloudRemoteConfig(RemoteValues source) : source_(std::move(source)) {}

    void setDefaults(std::map<std::string, std::string> defaults,
                     std::function<void(ServiceResult)> done) override;
    void fetchAndActivate(std::function<void(ServiceResult)> done) override;
    void fetch(std::chrono::seconds cacheExpiry, std::function<void(ServiceResult)> done) override;
    void activate(std::function<void(ServiceResult)> done) override;
    FetchInfo info() const override { return info_; }
    std::optional<std::string> value(std::string_view key) const override;

    RemoteValues& source() { return source_; }
    Delivery& delivery() { return delivery_; }

private:
    ServiceResult fetchNow();

    RemoteValues source_;
    Delivery delivery_;
    FetchInfo info_;
    std::map<std::string, std::string, std::less<>> defaults_, fetched_, active_;
    bool hasFetched_ = false;
};

class LocalAdRemoteConfig final : public AdRemoteConfig {
public:
    explicit LocalAdRemoteConfig(RemoteValues source) : source_(std::move(source)) {}

    void initializeCore(std::function<void(ServiceResult)> done) override;
    void fetch(std::function<void(const Fetched&)> done) override;
    std::string text(std::string_view key, std::string_view fallback) const override;

    RemoteValues& source() { return source_; }
    Delivery& delivery() { return delivery_; }

private:
    RemoteValues source_;
    Delivery delivery_;
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace platform
