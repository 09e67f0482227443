/*
 * Keeps string entries in a JSON file and holds none of them in memory between calls. Reads go
 * through loadEntries, which tells a missing file, taken as empty, from a damaged one. Changes by
 * save and deleteKey go through entriesToChange, which also sets a damaged file aside, and then
 * write the complete document back. A backup has to pass the same parser before its text replaces
 * the file.
 */
#include "platform/storage/save_file.h"

#include "platform/storage/files.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A key, not a value: a saved document has this name set to kVersion, beside the object under
// kEntries.
constexpr const char* kFormat = "letterwing-save";
constexpr int kVersion = 1;
constexpr const char* kEntries = "entries";

// The entries of a save file's text; nothing when the text is not one.
std::optional<json> parseEntries(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which the is_object() test
    // below turns away.
    json document = json::parse(text, nullptr, false);
    if (!document.is_object() || document.value(kFormat, 0) != kVersion) return std::nullopt;
    const auto entries = document.find(kEntries);
    if (entries == document.end() || !entries->is_object()) return std::nullopt;
    // Checked here so that get<std::string>() in load cannot meet another type; one wrong entry
    // makes the whole file count as damaged.
    for (const auto& value : *entries)
        if (!value.is_string()) return std::nullopt;
    return *entries;
}

std::string serialise(const json& entries) {
    return json{{kFormat, kVersion}, {kEntries, entries}}.dump();
}

} // namespace

SaveFile::SaveFile(fs::path path) : path_(std::move(path)) {}

fs::path SaveFile::backupPath() const {
    fs::path backup = path_;
    // Appended to the full name: "a.save" becomes "a.save.bac".
    backup += ".bac";
    return backup;
}

namespace {
struct Loaded {
    bool exists = false;
    std::optional<json> entries; // nothing when the file exists and is damaged
};

Loaded loadEntries(const fs::path& path) {
    const auto text = readFile(path);
    if (!text) return {false, json::object()};
    return {true, parseEntries(*text)};
}
} // namespace

bool SaveFile::keyExists(std::string_view key) const {
    return load(key).has_value();
}

std::optional<std::string> SaveFile::load(std::string_view key) const {
    const Loaded loaded = loadEntries(path_);
    // A damaged file looks like a missing key here and is left where it is; save and deleteKey are
    // what set it aside.
    if (!loaded.entries) return std::nullopt;
    const auto it = loaded.entries->find(key);
    if (it == loaded.entries->end()) return std::nullopt;
    return it->get<std::string>();
}

namespace {
bool writeEntries(const fs::path& path, const json& entries) {
    std::error_code ec;
    if (!path.parent_path().empty()) fs::create_directories(path.parent_path(), ec);
    if (writeFileAtomically(path, serialise(entries))) return true;
    spdlog::error("cannot write the save file {}", path.string());
    return false;
}

// The entries to change: those of a sound file, none for a missing one; a damaged file is set aside.
std::optional<json> entriesToChange(const fs::path& path) {
    Loaded loaded = loadEntries(path);
    if (loaded.entries) return loaded.entries;
    try {
        const fs::path aside = setAsideDamaged(path);
        spdlog::error("the save file {} is damaged; kept as {}", path.string(), aside.string());
    } catch (const fs::filesystem_error& error) {
        spdlog::error("the save file {} is damaged and cannot be set aside: {}", path.string(), error.what());
        // The caller stops on this, so the damaged file is not overwritten.
        return std::nullopt;
    }
    return json::object();
}
} // namespace

bool SaveFile::save(std::string_view key, std::string_view value) {
    auto entries = entriesToChange(path_);
    if (!entries) return false;
    (*entries)[std::string{key}] = std::string{value};
    return writeEntries(path_, *entries);
}

bool SaveFile::deleteKey(std::string_view key) {
    auto entries = entriesToChange(path_);
    if (!entries) return false;
    // An absent key already counts as deleted, so the file is not rewritten.
    if (entries->erase(std::string{key}) == 0) return true;
    return writeEntries(path_, *entries);
}

namespace {
bool removeFile(const fs::path& path) {
    std::error_code ec;
    // Removing a file that is not there sets no error, so it counts as success.
    fs::remove(path, ec);
    return !ec;
}
} // namespace

bool SaveFile::deleteFile() {
    return removeFile(path_);
}
bool SaveFile::deleteBackup() {
    return removeFile(backupPath());
}

bool SaveFile::restoreBackup() {
    const auto text = readFile(backupPath());
    if (!text || !parseEntries(*text)) {
        spdlog::error("the backup {} is missing or is not a save file", backupPath().string());
        return false;
    }
    // The backup's own text is written, not a new serialisation of what was parsed.
    return writeFileAtomically(path_, *text);
}

} // namespace platform
