#pragma once

#include "platform/services/cloud_database.h"

#include <filesystem>
#include <memory>

namespace platform::local {

// The cloud database as one SQLite file in the cloud folder. Every game that shares the folder reads
// and writes the same rows; a row is the children written under one key.
class LocalCloudDatabase : public CloudDatabase {
public:
    static constexpr const char* kFileName = "database.db";

    // Throws sql::Error when the file cannot be opened or made.
    explicit LocalCloudDatabase(const std::filesystem::path& cloudFolder);
    ~LocalCloudDatabase() override;

    void setValue(const Path& path, Value value, std::function<void(ServiceResult)> done) override;
    void query(const Path& path, const Query& query,
               std::function<void(ServiceResult, std::vector<Row>)> done) override;
    void count(const Path& path, const Query& query,
               std::function<void(ServiceResult, std::int64_t)> done) override;

    // The answers now, without waiting for a frame (benchmarks and tools).
    ServiceResult setValueNow(const Path& path, const Value& value);
    ServiceResult queryNow(const Path& path, const Query& query, std::vector<Row>& rows);
    // How many rows the query would give, without reading them: the own rank on a large board.
    ServiceResult countNow(const Path& path, const Query& query, std::int64_t& count);

    Delivery& delivery() { return delivery_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Delivery delivery_;
};

} // namespace platform::local
