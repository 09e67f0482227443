/*
 * Gives a test a uniquely named folder under the system's temporary directory and ties its removal
 * to the object's scope.
 */
#pragma once

#include <filesystem>
#include <stdlib.h>
#include <string>

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lw-platform-XXXXXX").string();
        // mkdtemp writes the final name over the X's in the buffer it gets, so the pattern has to
        // be a writable string.
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
