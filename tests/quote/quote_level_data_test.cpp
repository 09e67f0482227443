/*
 * Checks how quote levels are split, cleaned, judged and read. Small builders make the two JSON
 * resources in memory, and the Reader fixture runs the reading routine on a scene, counting the
 * frames until the store says it is done. Levels share one numbering: 0 to 3 come from the guide,
 * and the large file starts at level 4. The last test reads the shipped files through the same
 * path.
 */
#include "engine/core/scene.h"
#include "quote/quote_level_data.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>

namespace {

using Strings = std::vector<std::string>;

// Doubled braces are literal braces to fmt. Both arguments go in unescaped, so the entries bring
// their own quotation marks and the quote must be plain text.
std::string Record(std::string_view quote, std::string_view entries) {
    return fmt::format(R"({{"a":"","b":"{}","c":"Ann Author","d":[{}],"e":"","f":"","g":""}})", quote,
                       entries);
}

// Builds a JSON object with the members level_0001, level_0002 and so on, whose texts count from 1
// although the levels they become count from 0.
std::string Guide(int members) {
    std::string out = "{";
    for (int i = 1; i <= members; ++i)
        out += fmt::format(R"({}"level_{:04}":{})", i > 1 ? "," : "", i,
                           Record(fmt::format("Guide {} &0&.", i), R"("O,N,E,one")"));
    return out + "}";
}

// Builds a JSON array. The text of record i names level i + 4, the number it has once the four
// guide levels stand before it.
std::string Levels(int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i)
        out += (i ? "," : "") + Record(fmt::format("Level {} &0& &1&", i + 4), R"("T,W,O,two","O,N,E,one")");
    return out + "]";
}

struct Reader : ::testing::Test {
    engine::Scene scene;
    engine::Node& owner = scene.create("reader");
    QuoteLevelStore store;

    // Frames stepped until the reader had finished.
    int Read(std::map<std::string, std::string> files) {
        // The map is copied into the loader, so the files stay available however many frames the
        // reading takes. A name not in the map gives nullopt, which stands for a missing file.
        return Read([files](std::string_view name) -> std::optional<std::string> {
            auto found = files.find(std::string(name));
            if (found == files.end()) return std::nullopt;
            return found->second;
        });
    }
    int Read(QuoteLevelStore::Loader loader) {
        scene.routines().start(owner, QuoteLevelStore::DoReadLevelData(&store, loader));
        int frames = 0;
        // The limit of 100 frames keeps a reader that never finishes from hanging the test.
        while (!store.readDone && frames < 100) {
            scene.step(1.0f / 60);
            ++frames;
        }
        return frames;
    }
};

// White space around the number and a sign are allowed. A number too large for an int, such as
// 99999999999, is text, and so is a sign parted from its digit.
TEST(QuoteFormat, BlankMarkersAreWholeNumbersOnly) {
    for (const char* marker : {"0", " 7 ", "-3", "+12", "\t2\n"})
        EXPECT_TRUE(IsBlankMarker(marker)) << marker;
    for (const char* text : {"", " ", "3 cats", "1.5", "x1", "99999999999", "- 1"})
        EXPECT_FALSE(IsBlankMarker(text)) << text;
}

TEST(QuoteFormat, SplitKeepsTextWithItsSpacesAndNumbersBlanksInOrder) {
    const auto segments = SplitQuote("&5& is a vapor; &0&, and 3 cats&1&");
    // Three blanks give four texts around them, seven segments in all. The texts at both ends are
    // kept though empty, so texts and blanks alternate.
    ASSERT_EQ(segments.size(), 7u);
    EXPECT_EQ(segments[0].text, "");
    EXPECT_EQ(segments[1].blank, 0); // the number written is not used
    EXPECT_EQ(segments[2].text, " is a vapor; ");
    EXPECT_EQ(segments[3].blank, 1);
    // This piece also stands between two & signs, but it is not a whole number and so remains
    // text.
    EXPECT_EQ(segments[4].text, ", and 3 cats");
    EXPECT_EQ(segments[5].blank, 2);
    EXPECT_EQ(segments[6].text, "");
}

TEST(QuoteFormat, CleaningRemovesOnlyWhiteSpaceAndMarkersBeyondTakeTheLastEntry) {
    QuoteLevelData level;
    level.b = "&0& &1& &2&";
    level.d = {"O, N,\r\nE ,\tone", "T,W,O,Two"};
    CleanQuoteLevel(level);
    EXPECT_EQ(level.d[0], "O,N,E,one");
    EXPECT_EQ(FirstBlankLetters(level), (Strings{"O", "N", "E"}));
    // There are three markers but two entries, so marker 2 falls back to the last one.
    EXPECT_EQ(*BlankEntry(level, 2), "T,W,O,Two");
    EXPECT_EQ(ParseBlank(*BlankEntry(level, 1)).answer, "Two");
    // T, W, O count as spelling Two, so the comparison ignores case.
    EXPECT_EQ(QuoteLevelFault(level), "");
}

TEST(QuoteFormat, UnplayableRecordsAreNamed) {
    struct Case {
        const char* quote;
        Strings entries;
        const char* fault;
    };
    const Case cases[] = {
        {"no blank", {"O,N,E,one"}, "its quote has no blank"},
        {"&0&", {}, "it has no blank entries"},
        {"&0&", {"one"}, "the letters of blank 0 do not spell 'one'"},
        {"&0&", {"O,N,X,one"}, "the letters of blank 0 do not spell 'one'"},
        {"&0&", {"ON,E,one"}, "blank 0 has the wheel item 'ON'"},
    };
    // The last case would spell its answer if its items were joined, yet it is refused because a
    // wheel item must be one letter.
    for (const Case& c : cases) {
        QuoteLevelData level;
        level.b = c.quote;
        level.d = c.entries;
        EXPECT_EQ(QuoteLevelFault(level), c.fault) << c.quote;
    }
}

TEST_F(Reader, GuideGivesLevelsZeroToThreeAndReadsNoFifthMember) {
    EXPECT_EQ(Read({{QuoteLevelStore::kGuide, Guide(5)}, {QuoteLevelStore::kLevels, Levels(3)}}), 1);
    ASSERT_EQ(store.quoteTutorialDatas.size(), 4u);
    EXPECT_EQ(store.quoteTutorialDatas[0].b, "Guide 1 &0&.");
    EXPECT_EQ(store.quoteTutorialDatas[3].b, "Guide 4 &0&.");
    EXPECT_EQ(store.Level(4)->b, "Level 4 &0& &1&");
    // Four guide levels and three records make seven; the guide's fifth member adds nothing. Index
    // 5 is therefore the second record of the large file.
    EXPECT_EQ(store.firstBlankChars.size(), 7u);
    EXPECT_EQ(store.firstBlankChars[5], (Strings{"T", "W", "O"}));
}

// A part-filled batch takes a frame of its own: 2050 records need 20 full frames and one more for
// the last 50.
TEST_F(Reader, ConvertsAHundredRecordsAFrameUpToTheLast) {
    for (const auto& [count, frames] : {std::pair{2000, 20}, {2050, 21}, {99, 1}}) {
        // Clears readDone as well; left set, it would end the next Read before its first step.
        store = {};
        EXPECT_EQ(Read({{QuoteLevelStore::kGuide, Guide(4)}, {QuoteLevelStore::kLevels, Levels(count)}}),
                  frames);
        ASSERT_EQ(static_cast<int>(store.quoteLevelDatas.size()), count);
        EXPECT_EQ(store.quoteLevelDatas.back().b, fmt::format("Level {} &0& &1&", count + 3));
    }
}

TEST_F(Reader, BrokenResourcesAndRecordsLeaveTheRestPlayable) {
    std::string levels = Levels(3);
    // Position 1 is just past the opening bracket, so this swaps the first record for a plain
    // string and leaves valid JSON.
    levels.replace(1, Record("Level 4 &0& &1&", R"("T,W,O,two","O,N,E,one")").size(), R"("not a record")");
    Read({{QuoteLevelStore::kGuide, "{ not json"}, {QuoteLevelStore::kLevels, levels}});
    // Unreadable levels keep their places, so the count is still 4 + 3 and level 5 does not slide
    // down to 4.
    EXPECT_EQ(store.LevelCount(), 7);
    for (int n = 0; n <= 4; ++n)
        EXPECT_EQ(store.Level(n), nullptr) << n;
    ASSERT_NE(store.Level(5), nullptr);
    EXPECT_EQ(store.Level(5)->b, "Level 5 &0& &1&");
    EXPECT_TRUE(store.firstBlankChars[4].empty());

    store = {};
    // With neither file found, the reader must still finish, or whoever waits for readDone would
    // wait for ever.
    Read(std::map<std::string, std::string>{});
    EXPECT_TRUE(store.readDone);
    EXPECT_EQ(store.Level(0), nullptr);
}

TEST_F(Reader, ShippedLevelsAreAllPlayable) {
    // At a hundred records a frame, 20 frames mean between 1901 and 2000 records in the large
    // file.
    EXPECT_EQ(Read(QuoteLevelStore::FolderLoader(LETTERWING_BUILD_DATA_DIR)), 20);
    EXPECT_EQ(store.LevelCount(), QuoteLevelStore::kLastLevel + 1);
    for (int n = 0; n < store.LevelCount(); ++n)
        EXPECT_NE(store.Level(n), nullptr) << "level " << n;
    EXPECT_EQ(store.quoteTutorialDatas[0].c, "Mark Twain");
    EXPECT_EQ(store.firstBlankChars[0], (Strings{"E", "M", "A", "F"}));
    // Level 4 is the first record of the large file, whatever its quote.
    EXPECT_EQ(store.firstBlankChars[4], ParseBlank(store.quoteLevelDatas[0].d[0]).letters);
}

} // namespace
