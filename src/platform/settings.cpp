/*
 * Turns a JSON object of texts into a lookup map and builds addresses from it. load hands the
 * file's text to parse, which throws on the first unfit value, so no half-filled Settings gets
 * out. Lookups then report no error: an absent key reads as "" and, used as a host, gives an empty
 * address.
 */
#include "platform/settings.h"

#include "platform/storage/files.h"

#include <nlohmann/json.hpp>

namespace platform {

Settings Settings::load(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) throw StorageError("cannot read the settings " + file.string());
    return parse(*text, file.string());
}

Settings Settings::parse(std::string_view json, std::string_view origin) {
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) throw StorageError(std::string{origin} + " is not a JSON object");
    Settings settings;
    for (const auto& [key, value] : document.items()) {
        // A bare number such as 5 is refused, not converted to "5".
        if (!value.is_string())
            throw StorageError(std::string{origin} + ": the value of " + key + " is not a text");
        settings.values_.emplace(key, value.get<std::string>());
    }
    return settings;
}

std::string Settings::text(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? std::string{} : it->second;
}

std::string hostUrl(std::string_view host, std::string_view path) {
    if (host.empty()) return {};
    // The path is appended as it is, so it must bring its own leading slash.
    return "http://" + std::string{host} + std::string{path};
}

std::string Settings::url(std::string_view hostKey, std::string_view path) const {
    return hostUrl(text(hostKey), path);
}

} // namespace platform
