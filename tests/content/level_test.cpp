/*
 * Checks generated word levels: how a level is built and proved, how its difficulty grows with the
 * level number, and how sections are named and written as JSON. The build tests feed a small fixed
 * word list to buildLevel and inspect the lines it returns, while the others start from
 * guidedLevel or from plain numbers. Expected names and JSON are compared as whole strings, so one
 * changed digit or line break fails the test.
 */
#include "lib/generator.h"
#include "lib/output.h"
#include "lib/words.h"

#include <gtest/gtest.h>
#include <set>

namespace content {
namespace {

// A small word list with plurals and anagrams, all common.
Lexicon smallLexicon() {
    // All words get the same number, so it gives none of them an edge over another.
    std::map<std::string, int> words;
    for (const char* w :
         {"STONE", "NOTES", "ONSET", "TONES", "STENO", "TONE", "NOTE", "ONES", "NEST", "NETS", "SENT", "TENS",
          "SNOT",  "TONS",  "ONE",   "TEN",   "NET",   "TOE",  "TON",  "NOT",  "SET",  "SON",  "NOSE", "TOES",
          "SOT",   "STEN",  "EONS",  "STAR",  "RATS",  "ARTS", "TSAR", "RAT",  "ART",  "TAR",  "SAT"}) {
        words[w] = 10;
    }
    return Lexicon(words);
}

// Tells whether a level holds a word together with that word plus S or ES. TONE beside TONES gives
// true, TONES beside NOTES does not, and a level without lines gives false.
bool pluralPairIn(const Level& level) {
    std::set<std::string> words;
    for (const Line& line : level.lines) {
        words.insert(line.placement.word);
    }
    for (const std::string& w : words) {
        if (words.count(w + "S") > 0 || words.count(w + "ES") > 0) {
            return true;
        }
    }
    return false;
}

TEST(BuildLevel, ProvesAndAvoidsPluralPaddingAndUnscrambledWheels) {
    const Lexicon lexicon = smallLexicon();
    const Shape shape{5, 4, 6, true, true};
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        const Level level = buildLevel(lexicon, 30, shape, "ENOST", seed);
        ASSERT_FALSE(level.lines.empty()) << "seed " << seed;
        // An empty string is the pass result here, so on failure the test prints what proveLevel
        // returned.
        EXPECT_EQ(proveLevel(level, 30, shape), "");
        EXPECT_FALSE(pluralPairIn(level)) << "seed " << seed;
        for (const Line& line : level.lines) {
            // ENOST also spells STONE, NOTES and ONSET, so the wheel must not already read as one
            // of the placed answers.
            EXPECT_NE(line.placement.word, level.wheel);
        }
        EXPECT_NE(sortedLetters(level.wheel), "") << "wheel";
        EXPECT_EQ(sortedLetters(level.wheel), "ENOST");
    }
}

TEST(BuildLevel, FirstCoinLevelsKeepTheTipCellsOffTheFirstWord) {
    const Lexicon lexicon = smallLexicon();
    for (const Group group : {Group::A, Group::B}) {
        const CoinStart start = coinStart(group);
        const Shape shape{5, 4, 6, true, true};
        const Level level = buildLevel(lexicon, start.level, shape, "ENOST", 3);
        // Stops the test on a shorter level, because entries 0 and 1 are indexed next.
        ASSERT_GE(level.lines.size(), 2u);
        const Placement& first = level.lines[0].placement;
        const Placement& coin = level.lines[1].placement;
        EXPECT_TRUE(level.lines[1].coin);
        EXPECT_EQ(static_cast<int>(first.word.size()), start.firstEntry);
        // Compares the coin word's first three cells with each cell of the first word. Both x and
        // y must match for a cell to be shared, so lying in the same row or column is allowed.
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < static_cast<int>(first.word.size()); ++k) {
                EXPECT_FALSE(coin.cellX(i) == first.cellX(k) && coin.cellY(i) == first.cellY(k));
            }
        }
    }
}

TEST(ForGroup, CoinWordsStartAtEachGroupsOwnLevel) {
    Level level = guidedLevel();
    // The mark is set on the source level, so a false result below means forGroup left it out of
    // what it returned. Group A drops it at level 8 and keeps it at 9, while B already keeps it at
    // 8.
    level.lines[1].coin = true;
    const auto coins = [](const Level& l) { return l.lines[0].coin || l.lines[1].coin; };
    EXPECT_FALSE(coins(forGroup(level, 8, Group::A)));
    EXPECT_TRUE(coins(forGroup(level, 8, Group::B)));
    EXPECT_TRUE(coins(forGroup(level, 9, Group::A)));
}

TEST(ShapeFor, TheCurveRisesGently) {
    struct Case {
        int index;
        int wheelLow;
        int wheelHigh;
    };
    // The indexes sit on both sides of each step: 4 still has a wheel of 3 and 5 has 4, 79 has 5
    // and 80 has 6. At 400 and 20000 either 6 or 7 is accepted.
    const Case cases[] = {{1, 3, 3},  {4, 3, 3},  {5, 4, 4},   {19, 4, 4},  {20, 5, 5},
                          {79, 5, 5}, {80, 6, 6}, {399, 6, 6}, {400, 6, 7}, {20000, 6, 7}};
    for (const Case& c : cases) {
        const Shape shape = shapeFor(c.index, 1);
        EXPECT_GE(shape.wheel, c.wheelLow) << c.index;
        EXPECT_LE(shape.wheel, c.wheelHigh) << c.index;
        EXPECT_LE(shape.minWords, shape.maxWords);
    }
    EXPECT_EQ(shapeFor(1, 1).maxWords, 3);
    EXPECT_EQ(shapeFor(20000, 1).maxWords, 16);
    EXPECT_TRUE(shapeFor(150, 1).common);
    EXPECT_FALSE(shapeFor(200, 1).common);
}

TEST(SectionFileName, FollowsTheLoadersNameLists) {
    struct Case {
        Group group;
        int section;
        const char* name;
    };
    // In these cases group B has names of its own up to section 38 and takes the plain form at 39.
    // At 424 both groups give the same name.
    const Case cases[] = {
        {Group::A, 1, "base_level_group_0_1"},        {Group::A, 4, "base_level_group_1_1"},
        {Group::A, 9, "base_level_group_4_1"},        {Group::B, 3, "Velmorbase_level_group_0_3"},
        {Group::B, 9, "Velmorbase_level_group_2_1"},  {Group::B, 10, "Velmorbase_level_group_4_1"},
        {Group::B, 38, "Velmorbase_level_group_9_4"}, {Group::B, 39, "base_level_group_10_1"},
        {Group::A, 424, "base_level_group_87_1"},     {Group::B, 424, "base_level_group_87_1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sectionFileName(c.group, c.section), c.name) << c.section;
    }
}

TEST(SectionJson, WritesTheLevelRecordFormat) {
    // The two levels differ only in the coin mark, which turns V into VB in the second entry. The
    // keys count from 001 by position in the list.
    Level coin = guidedLevel();
    coin.lines[1].coin = true;
    EXPECT_EQ(
        sectionJson({guidedLevel(), coin}),
        "{\n\"level_001\":{\"b\":\"WHO\",\"e\":[\"0,0,H,WHO\",\"1,0,V,HOW\"],\"c\":\"3\",\"d\":\"3\"},\n"
        "\"level_002\":{\"b\":\"WHO\",\"e\":[\"0,0,H,WHO\",\"1,0,VB,HOW\"],\"c\":\"3\",\"d\":\"3\"}\n}\n");
}

} // namespace
} // namespace content
