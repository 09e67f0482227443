/*
 * Checks when UICombo praises a found word: how many banners a level allows, which words earn one
 * and how the thresholds move. The fixture puts a UICombo in the board's scene and swaps the
 * scene's random source for a fixed one, so chance has a known outcome. Most tests call level()
 * and then checkProcress directly, reading nowUseCombo to see whether a banner was earned; the
 * last one plays real swipes.
 */
#include "board/ui_combo.h"
#include "board_fixture.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <set>

namespace {

// Chance that always lands at the same place of its range: 0.999 draws the top, 0 the bottom.
class FixedRandom : public engine::RandomSource {
public:
    // Must be at least 0 and below 1: at 1 the scaled value would be 2^32, which does not fit in
    // uint32_t.
    explicit FixedRandom(double at) : at_(at) {}
    uint32_t nextU32() override { return static_cast<uint32_t>(at_ * 4294967296.0); }

private:
    double at_;
};

class PraiseTest : public BoardTest {
protected:
    UICombo* combo = nullptr;

    void SetUp() override {
        BoardTest::SetUp();
        engine::Node& node = scene.create("UICombo");
        combo = &node.add<UICombo>();
        combo->infroTest = &node.addChild("text").add<engine::Text>();
        luck(0.999);
    }
    void luck(double at) { scene.setRandom(std::make_unique<FixedRandom>(at)); }
    void level(std::vector<std::string> words, int coins = 0, std::string coinWord = "") {
        answers = std::move(words);
        combo->Init({1, 0, 0, 1}, coins, answers, coinWord);
    }
    std::vector<std::string> answers;
};

TEST_F(PraiseTest, TheBudgetFollowsTheWordsThatAreNotCoinCells) {
    // The budgets fit a third of words less coins, rounded down and held at 6: (10 - 1) / 3 = 3,
    // 17 / 3 = 5, and 30 gives 6, not 10.
    const std::tuple<int, int, int> cases[] = {{10, 1, 3}, {30, 0, 6}, {17, 0, 5}, {18, 0, 6}, {2, 0, 0}};
    for (auto [words, coins, budget] : cases) {
        level(std::vector<std::string>(static_cast<std::size_t>(words), "WORD"), coins);
        EXPECT_EQ(combo->maxCobooNum, budget) << words << " words, " << coins << " coins";
    }
}

TEST_F(PraiseTest, ALongLevelShowsAtMostBudgetPlusOneBannersAllDifferent) {
    level(std::vector<std::string>(30, "LONGEST"));
    std::set<std::string> texts;
    int shown = 0;
    for (int i = 0; i < 30; ++i) {
        // No frame runs and aniEnd is not called between words, so a banner is counted even while
        // the one before it is still up.
        const int before = combo->nowUseCombo;
        combo->checkProcress("LONGEST", "", false);
        if (combo->nowUseCombo == before) continue;
        ++shown;
        texts.insert(combo->infroTest->text());
    }
    EXPECT_EQ(shown, 7);
    EXPECT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts.count("EXCELLENT!"), 0u);
}

TEST_F(PraiseTest, ShortWordsNeverAndTheLongestAlwaysEvenWithoutACrossing) {
    level({"CAT", "TEAM", "TEAMS", "STEAM"}, 1, "CAT");
    combo->checkProcress("CAT", "", true); // the coin word, but three letters
    EXPECT_EQ(combo->nowUseCombo, 0);
    luck(0);
    combo->checkProcress("STEAM", "", false); // as long as the longest, but listed after it
    EXPECT_EQ(combo->nowUseCombo, 0);
    combo->checkProcress("TEAMS", "", false);
    EXPECT_EQ(combo->nowUseCombo, 1);
    EXPECT_TRUE(combo->isPlaying);
    EXPECT_EQ(GameUser::Instance().sepcialCombo, 19);
}

TEST_F(PraiseTest, AnOrdinaryCrossingWordLowersTheChanceWhetherOrNotItShowed) {
    // The eight-letter word is there to be the longest, so that neither four-letter word gets the
    // banner the longest is sure of.
    level({"ABCDEFGH", "ABCD", "WXYZ"});
    luck(0);
    combo->checkProcress("ABCD", "", true);
    EXPECT_EQ(combo->normalChance, 20);
    EXPECT_EQ(combo->nowUseCombo, 0);
    // A shorter word after a longer one has its own small thresholds and changes no chance.
    luck(0.1);
    combo->checkProcress("WXYZ", "ABCDEF", true);
    EXPECT_EQ(combo->nowUseCombo, 1);
    EXPECT_EQ(combo->normalChance, 20);
}

TEST_F(PraiseTest, LaterBannersOfTheDayStartFromLowerThresholds) {
    // Has to be set before level(), because Init picks the starting thresholds from it.
    GameUser::Instance().sepcialCombo = 0;
    level({"WORDS"});
    EXPECT_EQ(combo->normalChance, 15);
    EXPECT_EQ(combo->bigChance, 25);
}

TEST_F(PraiseTest, TheShuffleKeepsEveryElementAndLeavesItsInputAlone) {
    const std::vector<int> input{1, 2, 3, 4, 5, 6};
    // The seed makes the order repeatable. Only the elements are compared, as a shuffle may
    // rightly return the order it was given.
    engine::SeededRandom random(7);
    const std::vector<int> out = UICombo::RandomSortList(input, random);
    EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(std::is_permutation(out.begin(), out.end(), input.begin()));
}

// The board asks after each landed word, and stops asking once it is won.
TEST_F(PraiseTest, TheBoardEarnsABannerForItsLongestWordAndNoneAfterTheWin) {
    // Attached before the board's Init, which passes the level's words on to it; maxLengStr is
    // filled that way.
    control->uICombo = combo;
    user().levelProcress = 1;
    ASSERT_TRUE(game->Init(1));
    ASSERT_TRUE(game->enShowComboo);
    EXPECT_EQ(combo->maxLengStr, "WORD");
    swipe("WORD");
    EXPECT_EQ(combo->nowUseCombo, 1);
    EXPECT_TRUE(combo->isPlaying);
    // Ends the first banner by hand, so that isPlaying after the winning word can only tell of a
    // new one.
    combo->aniEnd();
    swipe("OW");
    EXPECT_TRUE(combo->isWin);
    EXPECT_FALSE(combo->isPlaying);
    // Once isWin is set, even a direct request for a banner is refused.
    combo->starAni("NICE!", 440);
    EXPECT_FALSE(combo->isPlaying);
}

} // namespace
