#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// "http://<host><path>", or "" for an empty host. Every host setting is a bare name (and port), never
// a URL, and every address on it is made here.
std::string hostUrl(std::string_view host, std::string_view path);

// The game's fixed settings (keys, salt, hosts, addresses, developer ids): one JSON object of texts in
// data/settings.json. An empty host means the feature that needs it makes no request at all.
class Settings {
public:
    Settings() = default;
    // Throws StorageError naming the file when it is missing, is not an object, or holds a non-text value.
    static Settings load(const std::filesystem::path& file);
    static Settings parse(std::string_view json, std::string_view origin = "settings");

    // The text under the key; "" when absent.
    std::string text(std::string_view key) const;
    bool has(std::string_view key) const { return !text(key).empty(); }
    // "http://<host><path>" when the host setting is filled, else "" (no request is to be made).
    std::string url(std::string_view hostKey, std::string_view path) const;

    static constexpr const char* kFileName = "settings.json";

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace platform
