#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Named text entries kept together in one file. Every change rewrites the file atomically, so the file
// is always one whole state. Its backup ("<file>.bac") is where a downloaded copy waits until
// restoreBackup() puts it in place.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path backupPath() const;

    bool keyExists(std::string_view key) const;
    std::optional<std::string> load(std::string_view key) const;
    // False when the file could not be written; the file keeps its former state then. A file that does
    // not read as a save file is set aside first, not overwritten.
    bool save(std::string_view key, std::string_view value);
    bool deleteKey(std::string_view key);
    bool deleteFile();
    bool deleteBackup();
    // Puts the backup in place of the file when it reads as a save file, and keeps the backup. False,
    // with the file untouched, when the backup is missing or damaged.
    bool restoreBackup();

    static constexpr const char* kDefaultName = "letterwing.save";

private:
    std::filesystem::path path_;
};

} // namespace platform
