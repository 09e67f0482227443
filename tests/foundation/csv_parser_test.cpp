/*
 * Checks the CSV reader and writer from single lines up to whole records. A record type lists its
 * columns in fields(), which pairs a name with a member; the loader matches the header against
 * those names and converts cells to the member's type, and the writer uses the same list for its
 * column order. A failed load comes back as an empty result, distinct from a load with no rows.
 */
#include "foundation/csv_parser.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Text-only record: its cells need no conversion, so the tests using it show purely how cells are
// matched to columns.
struct RemoteConfigObject {
    std::string key, type, value, segment, priority;
    static constexpr auto fields() {
        using platform::field;
        return std::tuple{field("key", &RemoteConfigObject::key), field("type", &RemoteConfigObject::type),
                          field("value", &RemoteConfigObject::value),
                          field("segment", &RemoteConfigObject::segment),
                          field("priority", &RemoteConfigObject::priority)};
    }
};

// One member of each convertible kind, so a single row exercises the number, boolean and text
// conversions.
struct Typed {
    int count = 0;
    float ratio = 0;
    bool on = false;
    std::string name;
    static constexpr auto fields() {
        using platform::field;
        return std::tuple{field("count", &Typed::count), field("ratio", &Typed::ratio),
                          field("on", &Typed::on), field("name", &Typed::name)};
    }
};

using Cells = std::vector<std::string>;

TEST(Csv, CellsKeepQuotingAndEmptiesAsWritten) {
    struct Case {
        const char* line;
        Cells cells;
    };
    // The less obvious rules: a trailing comma adds no empty cell, though leading and middle ones
    // are kept; doubled quotes inside a quoted cell stay doubled; a cell of just two quotes keeps
    // them; spaces are not trimmed; a quote inside an unquoted cell is ordinary text; and a
    // closing quote ends the cell even without a comma, so "ab"c gives ab and c.
    const Case cases[] = {
        {"a,,c", {"a", "", "c"}},
        {"a,b,", {"a", "b"}},
        {",a", {"", "a"}},
        {"\"x,y\"", {"x,y"}},
        {"\"say \"\"hi\"\"\",z", {"say \"\"hi\"\"", "z"}},
        {"\"\"", {"\"\""}},
        {"a, b", {"a", " b"}},
        {"a\"b,c", {"a\"b", "c"}},
        {"\"ab\"c,d", {"ab", "c", "d"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvParser::EnumerateCsvLine(c.line), c.cells) << c.line;
}

TEST(Csv, HeaderSkipsCommentColumnsAndKeepsNumbers) {
    // Header names are trimmed, and a name starting with # is skipped but still holds its
    // position, so the fourth cell, d, lands in value.
    std::istringstream in("key, type ,#note,value\na,b,c,d\n");
    auto rows = CsvParser::LoadObjects<RemoteConfigObject>(in, true);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].key, "a");
    EXPECT_EQ((*rows)[0].type, "b");
    EXPECT_EQ((*rows)[0].value, "d");
}

TEST(Csv, ShortAndEmptyLines) {
    // The header's "Key" still finds key, so case does not matter. The three rows come from "k,t",
    // "," and "only"; cells missing at the end of a line leave their members at the default.
    std::istringstream in("Key,type,value,segment\r\nk,t\r\n\r\n,\r\nonly");
    auto rows = CsvParser::LoadObjects<RemoteConfigObject>(in, true);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u) << "the empty line sets nothing; \",\" sets one empty cell";
    EXPECT_EQ((*rows)[0].key, "k");
    EXPECT_EQ((*rows)[0].type, "t");
    EXPECT_EQ((*rows)[0].value, "");
    EXPECT_EQ((*rows)[2].key, "only");
}

TEST(Csv, NoLineFailsAndAHeaderAloneGivesNothing) {
    // Without even a header line the load fails, whereas a header alone succeeds with no rows,
    // even with a column the type does not know.
    std::istringstream empty("");
    EXPECT_FALSE(CsvParser::LoadObjects<RemoteConfigObject>(empty, false));
    std::istringstream header("key,unknown\n");
    auto rows = CsvParser::LoadObjects<RemoteConfigObject>(header, false);
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->empty());
}

TEST(Csv, TypedCellsConvertWithoutTheLocaleAndFailTheLoadWhenThey) {
    // Spaces around a number are tolerated, but the trailing x in "12x" below fails the whole
    // load, not just that cell.
    std::istringstream good("count,ratio,on,name\n 12 ,2.5,True,\"a;b\"\n");
    auto rows = CsvParser::LoadObjects<Typed>(good, false);
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0].count, 12);
    EXPECT_EQ((*rows)[0].ratio, 2.5f);
    EXPECT_TRUE((*rows)[0].on);
    EXPECT_EQ((*rows)[0].name, "a;b");
    std::istringstream bad("count\n12x\n");
    EXPECT_FALSE(CsvParser::LoadObjects<Typed>(bad, false));
}

TEST(Csv, WritersQuoteSeparatorsAndReadBack) {
    std::vector<Typed> rows{{1, 0.5f, true, "x,y"}, {2, 3, false, "plain"}};
    std::ostringstream out;
    CsvParser::SaveObjects(rows, out);
    // Only the cell holding a comma is quoted, a whole float is written without decimals, and the
    // last row has no line break.
    EXPECT_EQ(out.str(), "count,ratio,on,name\n1,0.5,True,\"x,y\"\n2,3,False,plain");
    std::istringstream in(out.str());
    auto back = CsvParser::LoadObjects<Typed>(in, true);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[0].name, "x,y");
    EXPECT_EQ((*back)[1].ratio, 3.0f);
    std::ostringstream one;
    CsvParser::SaveObject(rows[1], one);
    EXPECT_EQ(one.str(), "count,2\nratio,3\non,False\nname,plain");
}

TEST(Csv, NameValueLinesFillOneRecord) {
    // The comment line and the line without a value are skipped, spaces around the name and number
    // are dropped, and cells after the second are ignored.
    std::istringstream in("# comment\ncount , 7\nlonely\nname,Ada,extra\n");
    Typed t;
    ASSERT_TRUE(CsvParser::LoadObject(in, t));
    EXPECT_EQ(t.count, 7);
    EXPECT_EQ(t.name, "Ada");
}

} // namespace
