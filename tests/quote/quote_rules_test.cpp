/*
 * Checks the rules of quote play on a user profile, without a scene or nodes. The rule functions
 * read and change fields of the profile, so a test sets those fields, calls a rule and reads them
 * back. Levels count from 0, and two fields track progress: quoteLevelProcess is the furthest
 * level reached, and curInLevel is the one being played. When the second is behind the first, the
 * level is a replay.
 */
#include "foundation/profile_fixture.h"
#include "quote/quote_rules.h"

#include <set>

namespace {

using namespace quote_rules;
using Answers = std::vector<std::string>;

class QuoteRules : public ProfileTest {};

// Opening writes a zero for each blank, and leaving without progress removes them again. One
// solved blank is enough to keep the state.
TEST_F(QuoteRules, AFrontierLevelOpenedFirstStoresOneZeroABlankAndUntouchedForgetsThem) {
    EXPECT_EQ(OpenBlanks(user(), false, {"one", "two", "three"}), std::vector<Cover>(3, Cover::Empty));
    EXPECT_EQ(user().quoteLevelState, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(user().quoteLevelTipState, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(ForgetUntouchedState(user()));
    EXPECT_TRUE(user().quoteLevelState.empty());

    user().quoteLevelState = {0, 1};
    user().quoteLevelTipState = {0, 0};
    EXPECT_FALSE(ForgetUntouchedState(user()));
}

// A blank is solved by its own flag and hinted by a tip count above zero. The second argument
// marks a replay, which neither shows the saved state nor overwrites it.
TEST_F(QuoteRules, ASavedStateReopensSolvedAndHintedBlanksButAReplayStartsEmpty) {
    user().quoteLevelState = {0, 0, 1};
    user().quoteLevelTipState = {0, 1, 0};
    const Answers answers{"one", "two", "three"};
    EXPECT_EQ(OpenBlanks(user(), false, answers),
              (std::vector<Cover>{Cover::Empty, Cover::Hinted, Cover::Solved}));
    EXPECT_EQ(OpenBlanks(user(), true, answers), std::vector<Cover>(3, Cover::Empty));
    EXPECT_EQ(user().quoteLevelState, (std::vector<int>{0, 0, 1})); // a replay leaves it alone
}

TEST_F(QuoteRules, ASavedStateThatDoesNotFitTheLevelIsDroppedAndTheLevelStartsAfresh) {
    struct Case {
        std::vector<int> solved, tips;
    };
    // A state fits if it has one entry for each of the three blanks, flags of 0 or 1, at least one
    // blank unsolved, and tip counts from 0 to below the answer's length. Three tips for the three
    // letters of two are already too many.
    const Case cases[] = {
        {{0, 1, 0, 0}, {0, 0, 0, 0}}, // longer than the level
        {{1}, {0}},                   // shorter
        {{1, 1, 1}, {0, 0, 0}},       // every blank solved
        {{0, 0, 0}, {0, 3, 0}},       // more hints than letters
        {{0, 2, 0}, {0, 0, 0}},
        {{0, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        user().quoteLevelState = c.solved;
        user().quoteLevelTipState = c.tips;
        EXPECT_EQ(OpenBlanks(user(), false, {"one", "two", "six"}), std::vector<Cover>(3, Cover::Empty));
        // The bad state is replaced, not just ignored, so the next opening finds one that fits.
        EXPECT_EQ(user().quoteLevelState, (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(user().quoteLevelTipState, (std::vector<int>{0, 0, 0}));
    }
}

// Store() writes totals and does not add to what is there: 30 loaded and stored three times is
// still 30.
TEST_F(QuoteRules, CountersStoredAtEachExitDoNotGrowByThemselves) {
    Counters level = Counters::Stored(user());
    level.play += 30;
    level.tips += 1;
    level.Store(user());
    for (int exit = 0; exit < 3; ++exit)
        Counters::Stored(user()).Store(user()); // opened and left at once
    const Counters stored = Counters::Stored(user());
    EXPECT_EQ(stored.play, 30);
    EXPECT_EQ(stored.tips, 1);
    EXPECT_EQ(stored.wrong, 0);
}

TEST_F(QuoteRules, AShuffleMovesTwoToAllDistinctLettersAndNothingOnAWheelWithNoOtherOrder) {
    // A fixed seed makes the 200 draws the same on each run, so seeing both sizes does not depend
    // on luck.
    platform::Random random(7);
    std::set<std::size_t> sizes;
    for (int i = 0; i < 200; ++i) {
        const auto cycle = ShuffleCycle(3, random);
        sizes.insert(cycle.size());
        // A repeated index would make the set smaller than the cycle.
        EXPECT_EQ(std::set<int>(cycle.begin(), cycle.end()).size(), cycle.size());
        for (int index : cycle)
            EXPECT_TRUE(index >= 0 && index < 3);
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{2, 3}));
    // Moving needs at least two letters, so a wheel of one or none gives an empty cycle.
    EXPECT_TRUE(ShuffleCycle(1, random).empty());
    EXPECT_TRUE(ShuffleCycle(0, random).empty());
}

TEST_F(QuoteRules, InterstitialsFollowTheIntervalsInTurn) {
    std::vector<int> due;
    for (int win = 1; win <= 28; ++win) {
        if (CountWinForAds(user())) due.push_back(win);
    }
    // The gaps are 4, 3, 3, 4 and then the same again, so one round takes 14 wins and the second
    // ends at 28.
    EXPECT_EQ(due, (std::vector<int>{4, 7, 10, 14, 18, 21, 24, 28}));
    // There are four intervals, so an index of 9 has to be brought back below 4 before it can pick
    // one.
    user().quoteIntervalIndex = 9; // from a damaged save
    CountWinForAds(user());
    EXPECT_LT(user().quoteIntervalIndex, 4);
}

TEST_F(QuoteRules, AWinMovesTheFrontierOrTheReplayOn) {
    user().quoteUnlockLevelCount = 4;
    // Playing the furthest level: a win moves both fields on and clears the saved blanks, which
    // belonged to the level just won.
    user().quoteLevelProcess = user().curInLevel = 1;
    user().quoteLevelState = {1, 0};
    AdvanceAfterWin(user());
    EXPECT_EQ(user().quoteLevelProcess, 2);
    EXPECT_EQ(user().curInLevel, 2);
    EXPECT_TRUE(user().quoteLevelState.empty());

    // A replay of level 0 moves to level 1, while the furthest level stays at 2.
    user().curInLevel = 0;
    AdvanceAfterWin(user());
    EXPECT_EQ(user().quoteLevelProcess, 2);
    EXPECT_EQ(user().curInLevel, 1);

    // With four levels unlocked, a process of 4 means that all of them are won, so it must not go
    // higher.
    user().quoteLevelProcess = user().curInLevel = 4; // the last unlocked level is won
    AdvanceAfterWin(user());
    EXPECT_EQ(user().quoteLevelProcess, 4);
}

TEST_F(QuoteRules, ChaptersUnlockFourLevelsThenEightUpToTheLastAndTheListClampsItsBottom) {
    EXPECT_EQ(ChapterRows(user()), 1);
    ASSERT_TRUE(UnlockNextChapter(user()));
    EXPECT_EQ(user().quoteUnlockLevelCount, 4);
    ASSERT_TRUE(UnlockNextChapter(user()));
    ASSERT_TRUE(UnlockNextChapter(user()));
    // The first chapter has 4 levels and the next two have 8 each, 4 + 8 + 8 = 20.
    EXPECT_EQ(user().quoteUnlockLevelCount, 20);
    // Three chapters are unlocked, and the fourth row is for the one still locked.
    EXPECT_EQ(ChapterRows(user()), 4);
    EXPECT_EQ(BottomRow(user()), 3);
    EXPECT_EQ(LockText(user()), "Solve level 70 to unlock more");
    while (UnlockNextChapter(user())) {
    }
    EXPECT_EQ(user().quoteUnlockChapterCount, 251);
    // All 251 chapters give 4 + 250 * 8 = 2004 levels. No locked row is left, so the rows now
    // equal the chapters.
    EXPECT_EQ(user().quoteUnlockLevelCount, 2004);
    EXPECT_EQ(ChapterRows(user()), 251);
    EXPECT_EQ(BottomRow(user()), 250);
    EXPECT_EQ(ChapterFirstLevel(1), 4);
    // Chapter 250 starts at 4 + 249 * 8 = 1996, and its eighth level is 2003, the last.
    EXPECT_EQ(ChapterFirstLevel(250) + ChapterLevelCount(250) - 1, 2003);
}

TEST_F(QuoteRules, LabelsAndVictorySizes) {
    // Labels show the level plus one. With 12 unlocked, level 11 is the last, so after level 10
    // comes QUOTE 12 and after level 11 there is nothing to go on to.
    user().quoteUnlockLevelCount = 12;
    EXPECT_EQ(LevelText(0), "QUOTE 1");
    EXPECT_EQ(VictoryLevelText(4), "QUOTE 5 COMPLETE");
    EXPECT_EQ(NextLevelText(user(), 10), "QUOTE 12");
    EXPECT_EQ(NextLevelText(user(), 11), "Unlock More");
    EXPECT_EQ(ClampLevel(2004), 2003);
    // The pairs sit on both sides of each step: 150 to 179 characters give size 60, shorter texts
    // are larger and longer ones smaller.
    for (const auto& [length, size] : {std::pair<std::size_t, int>{149, 70}, {150, 60}, {179, 60}, {180, 55}})
        EXPECT_EQ(VictoryFontSize(length), size) << length;
}

} // namespace
