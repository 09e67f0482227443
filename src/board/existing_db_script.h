#pragma once

#include "engine/core/node.h"
#include "platform/storage/object_mapper.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One row of the dictionary's table.
struct Word {
    std::string key, valueType, valueInt, valueString, valueFloat, valueLong;

    static constexpr std::string_view kTable = "Word";
    static std::span<const platform::sql::Column<Word>> columns();
    std::string ToString() const;
    const std::string& returnValueString() const { return valueString; }
};

// The open dictionary. The shipped file is copied into the data folder once; a copy cut short is never
// left under the real name, so the next start copies again.
class DataService {
public:
    static constexpr std::string_view DatabaseName = "database.db";

    // Throws platform::sql::Error when the file cannot be opened, std::runtime_error when it cannot be
    // put in place.
    DataService(const std::filesystem::path& dataFolder, const std::filesystem::path& resources,
                std::string_view name = DatabaseName);
    std::optional<Word> getAttrabute(std::string_view name);
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    platform::sql::Database _connection;
};

// The scene's dictionary: whether a word is real, and the text shown for it.
class ExistingDBScript : public engine::Component {
public:
    static constexpr std::string_view kNoDefinition = "An abbreviate scramble word";
    static constexpr std::string_view kTooLong = "You reached the limits of our dictionary.";
    static constexpr std::size_t kLongestDefined = 7;

    // Set by the app before the component starts.
    std::filesystem::path dataFolder, resourceFolder;
    std::unique_ptr<DataService> dataService;

    void start() override;
    bool isWord(std::string_view _word);
    std::string findDictoanary(std::string_view _word);
    static void ToConsole(std::string_view msg);
    static void ToConsole(const std::vector<Word>& words);
};
