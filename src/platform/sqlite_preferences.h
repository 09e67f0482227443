#pragma once

#include "platform/preferences.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace platform {

// Preferences kept in one SQLite file. Reads come from memory; flush() writes every pending change in
// one transaction, so a crash leaves the file with all of a flush or none of it. A file that is not a
// sound database is set aside under a stamped name, never overwritten. Throws StorageError when the
// file cannot be opened or written at all.
class SqlitePreferences final : public Preferences {
public:
    explicit SqlitePreferences(const std::filesystem::path& file);
    ~SqlitePreferences() override; // flushes what is pending

    std::optional<std::string> getString(std::string_view key) const override;
    std::optional<long long> getInt(std::string_view key) const override;
    std::optional<double> getFloat(std::string_view key) const override;
    void setString(std::string_view key, std::string_view value) override;
    void setInt(std::string_view key, long long value) override;
    void setFloat(std::string_view key, double value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    bool flush() override;
    bool dirty() const override;

    using Preferences::getInt;
    using Preferences::getString;

    // Where a damaged file was moved when this store opened; nothing when it opened cleanly.
    const std::optional<std::filesystem::path>& setAside() const;

    static constexpr const char* kFileName = "preferences.db";

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
