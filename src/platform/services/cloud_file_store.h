#pragma once

#include "platform/services/delivery.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The cloud file store: objects by path, each with custom text metadata kept in order.
class CloudFileStore {
public:
    using Metadata = std::vector<std::pair<std::string, std::string>>;
    static constexpr int kObjectNotFound = -13010;

    struct RetryLimits {
        std::chrono::seconds download{30};
        std::chrono::seconds operation{30};
        std::chrono::seconds upload{30};
    };

    virtual ~CloudFileStore() = default;
    virtual void setRetryLimits(const RetryLimits& limits) = 0;
    virtual void upload(const std::string& object, const std::filesystem::path& localFile,
                        const Metadata& metadata, std::function<void(ServiceResult)> done) = 0;
    // Replaces the custom metadata of an existing object; the file stays.
    virtual void updateMetadata(const std::string& object, const Metadata& metadata,
                                std::function<void(ServiceResult)> done) = 0;
    // Fails with kObjectNotFound when there is no such object.
    virtual void metadata(const std::string& object, std::function<void(ServiceResult, Metadata)> done) = 0;
    virtual void download(const std::string& object, const std::filesystem::path& localFile,
                          std::function<void(ServiceResult)> done) = 0;
};

} // namespace platform
