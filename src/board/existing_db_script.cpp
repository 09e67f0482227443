/*
 * Puts the shipped dictionary into the data folder, opens it and looks words up by key. start()
 * builds the service from the two folders, so they must be set first. Until it succeeds
 * dataService stays null, and both lookups answer as they do for an unknown word.
 */
#include "board/existing_db_script.h"

#include "platform/storage/files.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <stdexcept>

// The table is static because the returned span does not own it and must stay valid after the
// call.
std::span<const platform::sql::Column<Word>> Word::columns() {
    static const std::array<platform::sql::Column<Word>, 6> table{{
        {"key", &Word::key},
        {"valueType", &Word::valueType},
        {"valueInt", &Word::valueInt},
        {"valueString", &Word::valueString},
        {"valueFloat", &Word::valueFloat},
        {"valueLong", &Word::valueLong},
    }};
    return table;
}

std::string Word::ToString() const {
    return fmt::format(
        "[Word: key={0}, valueType={1},  valueInt={2}, valueString={3},valueFloat={4},valueLong={5}]", key,
        valueType, valueInt, valueString, valueFloat, valueLong);
}

namespace {
constexpr int kCacheKib = 256;

std::filesystem::path placeDatabase(const std::filesystem::path& dataFolder,
                                    const std::filesystem::path& resources, std::string_view name) {
    std::filesystem::path path = dataFolder / name;
    // An existing file is kept whatever its content, so a changed resource does not replace it.
    if (!std::filesystem::exists(path)) {
        spdlog::debug("Database not in Persistent path");
        // Written beside the target and renamed into place, so an interrupted copy is not kept.
        if (!platform::copyResourceOnce(resources, name, path))
            throw std::runtime_error(fmt::format("cannot put the dictionary {} in place", path.string()));
        spdlog::debug("Database written");
    }
    return path;
}
} // namespace

// path_ is declared before _connection and so is initialised first: the file is in place before it
// is opened. Swapping the two declarations would open an unset path.
DataService::DataService(const std::filesystem::path& dataFolder, const std::filesystem::path& resources,
                         std::string_view name)
    : path_(placeDatabase(dataFolder, resources, name)),
      _connection(platform::sql::Database::open(path_, platform::sql::Open::ReadWriteCreate)) {
    // A word is a few pages of an index away and read again from the system's file cache in
    // microseconds; the default cache would keep up to 2 MB of a file that is only ever looked up.
    _connection.exec(fmt::format("PRAGMA cache_size=-{}", kCacheKib));
    spdlog::debug("Final PATH: {}", path_.string());
}

std::optional<Word> DataService::getAttrabute(std::string_view name) {
    return platform::sql::ObjectMapper(_connection).findFirst<Word>("key", name);
}

void ExistingDBScript::start() {
    try {
        dataService = std::make_unique<DataService>(dataFolder, resourceFolder);
    } catch (const std::exception& error) {
        // The error stops here and the scene goes on without a dictionary.
        spdlog::error("dictionary unavailable: {}", error.what());
    }
}

bool ExistingDBScript::isWord(std::string_view _word) {
    return dataService && dataService->getAttrabute(_word).has_value();
}

// A missing row or empty text is settled before the length. An eight-letter word with a definition
// gives kTooLong, but one without gives kNoDefinition.
std::string ExistingDBScript::findDictoanary(std::string_view _word) {
    std::optional<Word> row = dataService ? dataService->getAttrabute(_word) : std::nullopt;
    if (!row || row->valueString.empty()) return std::string(kNoDefinition);
    if (_word.size() <= kLongestDefined) return row->valueString;
    return std::string(kTooLong);
}

void ExistingDBScript::ToConsole(std::string_view msg) {
    spdlog::debug("{}", msg);
}

void ExistingDBScript::ToConsole(const std::vector<Word>& words) {
    for (const Word& word : words)
        ToConsole(word.ToString());
}
