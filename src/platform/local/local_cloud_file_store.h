#pragma once

#include "platform/services/cloud_file_store.h"

#include <filesystem>
#include <memory>

namespace platform::local {

// The cloud file store as one SQLite file in the cloud folder: each object's bytes and its custom
// metadata, shared by every game that uses the folder.
class LocalCloudFileStore : public CloudFileStore {
public:
    static constexpr const char* kFileName = "files.db";

    // Throws sql::Error when the file cannot be opened or made.
    explicit LocalCloudFileStore(const std::filesystem::path& cloudFolder);
    ~LocalCloudFileStore() override;

    void setRetryLimits(const RetryLimits& limits) override { limits_ = limits; }
    const RetryLimits& retryLimits() const { return limits_; }

    void upload(const std::string& object, const std::filesystem::path& localFile, const Metadata& metadata,
                std::function<void(ServiceResult)> done) override;
    void updateMetadata(const std::string& object, const Metadata& metadata,
                        std::function<void(ServiceResult)> done) override;
    void metadata(const std::string& object, std::function<void(ServiceResult, Metadata)> done) override;
    void download(const std::string& object, const std::filesystem::path& localFile,
                  std::function<void(ServiceResult)> done) override;

    Delivery& delivery() { return delivery_; }

private:
    struct Impl;
    ServiceResult uploadNow(const std::string& object, const std::filesystem::path& localFile,
                            const Metadata& metadata);
    ServiceResult updateMetadataNow(const std::string& object, const Metadata& metadata);
    ServiceResult metadataNow(const std::string& object, Metadata& metadata);
    ServiceResult downloadNow(const std::string& object, const std::filesystem::path& localFile);
    void answer(ServiceResult result, std::function<void(ServiceResult)> done);

    std::unique_ptr<Impl> impl_;
    RetryLimits limits_;
    Delivery delivery_;
};

} // namespace platform::local
