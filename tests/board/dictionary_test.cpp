/*
 * Runs the dictionary script against real database files in temporary folders: one stands for the
 * shipped resources, the other for the player's data. Starting the script copies the shipped
 * database into the data folder if it is not there yet, and lookups are then served from that
 * copy.
 */
#include "board/existing_db_script.h"

#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class DictionaryTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path base = fs::temp_directory_path() / fmt::format("board-dictionary-{}", ::getpid());
    fs::path resources = base / "res", data = base / "data";

    void SetUp() override {
        fs::remove_all(base);
        fs::create_directories(resources);
        fs::create_directories(data);
    }
    void TearDown() override { fs::remove_all(base); }

    void shipDictionary() {
        auto db =
            platform::sql::Database::open(resources / "database.db", platform::sql::Open::ReadWriteCreate);
        platform::sql::ObjectMapper mapper(db);
        mapper.createTable<Word>();
        for (auto [key, text] : {std::pair{"CAT", "a small pet"}, std::pair{"SEVENTH", "after the sixth"},
                                 std::pair{"ELEPHANT", "a large animal"}, std::pair{"HMM", ""}}) {
            Word word;
            word.key = key;
            word.valueString = text;
            mapper.insert(word);
        }
    }
    std::unique_ptr<ExistingDBScript> started() {
        auto script = std::make_unique<ExistingDBScript>();
        // Both folders must be set before start, which does the copying.
        script->dataFolder = data;
        script->resourceFolder = resources;
        script->start();
        return script;
    }
};

TEST_F(DictionaryTest, DefinitionsUpToSevenLettersAndRealWordsWithoutThem) {
    shipDictionary();
    auto script = started();
    struct Case {
        const char* word;
        bool real;
        std::string_view shown;
    };
    // ELEPHANT has a definition but eight letters, so the too-long text is shown instead. HMM is
    // stored with an empty definition and still counts as a word. Lookup respects case, so cat is
    // not found.
    for (auto [word, real, shown] :
         {Case{"CAT", true, "a small pet"}, Case{"SEVENTH", true, "after the sixth"},
          Case{"ELEPHANT", true, ExistingDBScript::kTooLong},
          Case{"HMM", true, ExistingDBScript::kNoDefinition},
          Case{"XQZ", false, ExistingDBScript::kNoDefinition},
          Case{"cat", false, ExistingDBScript::kNoDefinition}}) {
        EXPECT_EQ(script->isWord(word), real) << word;
        EXPECT_EQ(script->findDictoanary(word), shown) << word;
    }
}

TEST_F(DictionaryTest, ShippedFileIsCopiedOnceAndNeverReplaced) {
    shipDictionary();
    started();
    ASSERT_TRUE(fs::exists(data / "database.db"));
    fs::remove(resources / "database.db");
    // The copy in the data folder serves later starts on its own.
    EXPECT_TRUE(started()->isWord("CAT"));
}

TEST_F(DictionaryTest, ACopyThatFailsLeavesNothingBehindAndTheNextStartCopiesAgain) {
    auto without = started(); // nothing shipped
    EXPECT_FALSE(without->isWord("CAT"));
    EXPECT_EQ(without->findDictoanary("CAT"), ExistingDBScript::kNoDefinition);
    // A partial or empty file left here could pass for the finished copy at the next start.
    EXPECT_TRUE(fs::is_empty(data));
    shipDictionary();
    EXPECT_TRUE(started()->isWord("CAT"));
}

} // namespace
