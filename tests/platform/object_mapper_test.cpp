/*
 * Maps a struct to an SQLite table through its column list and looks rows up by equality. The
 * fixture opens a new database and fills it with three rows before each of its tests, while the
 * last test makes its own table with plain SQL.
 */
#include "platform/storage/object_mapper.h"
#include "temp_folder.h"

#include <array>
#include <gtest/gtest.h>

namespace {

struct Word {
    std::string key, valueType, valueString;
    std::int64_t count = 0;
    double weight = 0;
    bool common = false;

    static constexpr std::string_view kTable = "Word";
    // The array is static because the returned span only points at it.
    static std::span<const platform::sql::Column<Word>> columns() {
        static const std::array<platform::sql::Column<Word>, 6> table{{
            {"key", &Word::key},
            {"valueType", &Word::valueType},
            {"valueString", &Word::valueString},
            {"count", &Word::count},
            {"weight", &Word::weight},
            {"common", &Word::common},
        }};
        return table;
    }
};

class ObjectMapperTest : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // database opens in it and outlives both db and mapper.
    TempFolder folder;
    platform::sql::Database db =
        platform::sql::Database::open(folder / "words.db", platform::sql::Open::ReadWriteCreate);
    platform::sql::ObjectMapper mapper{db};

    void SetUp() override {
        mapper.createTable<Word>();
        mapper.insert(Word{"CAT", "n", "a small cat", 3, 0.5, true});
        // Shares its key with the row above: findAll gives both, findFirst the one inserted
        // earlier.
        mapper.insert(Word{"CAT", "n", "a second row", 1, 0, false});
        mapper.insert(Word{"x' OR '1'='1", "", "", 0, 0, false});
    }
};

} // namespace

TEST_F(ObjectMapperTest, EqualityQueryGivesTheFirstRowOrNone) {
    const auto cat = mapper.findFirst<Word>("key", "CAT");
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->valueString, "a small cat");
    EXPECT_EQ(cat->count, 3);
    EXPECT_DOUBLE_EQ(cat->weight, 0.5);
    EXPECT_TRUE(cat->common);
    EXPECT_EQ(mapper.findAll<Word>("key", "CAT").size(), 2u);
    EXPECT_FALSE(mapper.findFirst<Word>("key", "cat"));
    EXPECT_EQ(mapper.findFirst<Word>("count", std::int64_t{1})->valueString, "a second row");
}

TEST_F(ObjectMapperTest, KeysAreBoundNeverSpliced) {
    // Spliced between quotes, this would become key = '' OR '1'='1' and match every row. Bound as
    // a value, it equals no stored key.
    EXPECT_FALSE(mapper.findFirst<Word>("key", "' OR '1'='1"));
    EXPECT_TRUE(mapper.findFirst<Word>("key", "x' OR '1'='1"));
    // SQL cannot bind a column name as a parameter, so a bad one has to be refused with an
    // exception.
    EXPECT_THROW(mapper.findFirst<Word>("key = key OR 1", "CAT"), std::invalid_argument);
}

// A shipped file made elsewhere: every column declared as text.
TEST(ObjectMapper, ReadsATableWhoseColumnsAreAllText) {
    TempFolder folder;
    auto db = platform::sql::Database::open(folder / "shipped.db", platform::sql::Open::ReadWriteCreate);
    db.exec(
        "CREATE TABLE Word(key TEXT, valueType TEXT, valueString TEXT, count TEXT, weight TEXT, common TEXT);"
        "INSERT INTO Word VALUES('DOG', 'n', 'a dog', '7', '1.5', '1')");
    platform::sql::ObjectMapper mapper{db};
    const auto dog = mapper.findFirst<Word>("key", "DOG");
    ASSERT_TRUE(dog);
    EXPECT_EQ(dog->valueString, "a dog");
    EXPECT_EQ(dog->count, 7);
    EXPECT_DOUBLE_EQ(dog->weight, 1.5);
    EXPECT_TRUE(dog->common);
}
