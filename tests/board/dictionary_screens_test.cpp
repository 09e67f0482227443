/*
 * Drives the dictionary pager and the bonus word list, first through their button methods and then
 * by simulated pointer drags. Init takes a list of words and lays out one page for each, reusing
 * pooled pages; moving the index then updates title, dots, arrows and content position together.
 * The list and the board both open the same dictionary, and the board also counts some of those
 * openings. The fixture's frames takes seconds, not a number of frames.
 */
#include "board/existing_db_script.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "extras_fixture.h"

namespace {

struct DictionaryScreensTest : ExtrasTest {
    std::vector<bool> dots() const {
        std::vector<bool> lit;
        for (const UIDictionaryDot* dot : dictionary->uIDictionaryDots)
            lit.push_back(dot->OpenDot->activeSelf());
        return lit;
    }
    bool back() const { return dictionary->btnBackObj->activeSelf(); }
    bool next() const { return dictionary->btnUpObj->activeSelf(); }
    std::string title() const { return dictionary->titleText->text(); }
};

TEST_F(DictionaryScreensTest, PagesStandSideBySideAndEachShowsItsWordOverItsDefinition) {
    dictionary->Init({"CAT", "CAR", "ARC"});
    ASSERT_EQ(dictionary->uIDictionaryItems.size(), 3u);
    // Pages are 1000 wide, so three of them make 3000 and page i starts at 1000 * i.
    EXPECT_EQ(dictionary->rectContent->rect.sizeDelta, glm::vec2(3000, 1100));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(dictionary->uIDictionaryItems[i]->node().rect.anchoredPosition.x, 1000.0f * i);
    EXPECT_EQ(dictionary->uIDictionaryItems[1]->info->text(),
              "<size=86>CAR</size>\n" + std::string(ExistingDBScript::kNoDefinition));
    EXPECT_EQ(title(), "CAT");
    EXPECT_EQ(dots(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(back());
    EXPECT_TRUE(next());

    dictionary->btnUpper();
    dictionary->btnUpper();
    dictionary->btnUpper(); // already on the last page
    EXPECT_EQ(dictionary->index, 2);
    EXPECT_EQ(title(), "ARC");
    // The content moves left by one page width per index: index 2 gives -2000. The third press
    // changed nothing, as 2 is the last page.
    EXPECT_EQ(dictionary->rectContent->rect.anchoredPosition.x, -2000);
    EXPECT_EQ(dots(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(back());
    EXPECT_FALSE(next());
    dictionary->btnLower();
    EXPECT_EQ(title(), "CAR");

    // Fewer words the next time: the spare pages go back to the pool and are used again.
    dictionary->Init({"TAR"});
    EXPECT_EQ(dictionary->uIDictionaryItems.size(), 1u);
    EXPECT_EQ(dictionary->textPool->children().size(), 2u);
    // Growing from one page to three takes both spare pages out of the pool, which leaves it
    // empty.
    dictionary->Init({"A", "B", "C"});
    EXPECT_TRUE(dictionary->textPool->children().empty());
    EXPECT_EQ(dictionary->textParent->children().size(), 3u);
}

TEST_F(DictionaryScreensTest, ASwipeTurnsOnePageAtMostAndAJumpFindsTheWordOrTheFirstPage) {
    dictionary->Init({"CAT", "CAR", "ARC", "RAT", "TAR"});
    // The result is the normalised scroll position, index / (pages - 1), so five pages lie 0.25
    // apart. Argument 2 goes one page forward, 1 stays and 0 goes one back: 0.25, 0.5, 0.5, 0.25,
    // which ends on index 1.
    EXPECT_FLOAT_EQ(dictionary->aniJump(2), 0.25f);
    EXPECT_FLOAT_EQ(dictionary->aniJump(2), 0.5f);
    EXPECT_FLOAT_EQ(dictionary->aniJump(1), 0.5f);
    EXPECT_FLOAT_EQ(dictionary->aniJump(0), 0.25f);
    EXPECT_EQ(title(), "CAR");
    dictionary->btnJumpDicIndex({"RAT"});
    EXPECT_EQ(dictionary->index, 3);
    EXPECT_EQ(title(), "RAT");
    dictionary->btnJumpDicIndex({"DOG"});
    EXPECT_EQ(dictionary->index, 0);
    EXPECT_EQ(title(), "CAT");

    dictionary->Init({"CAT"});
    EXPECT_FALSE(back());
    EXPECT_FALSE(next());
    EXPECT_EQ(dots(), std::vector<bool>{true});
    // With one page, pages - 1 is 0, so there is no step to divide by; the position must come out
    // as 0.
    EXPECT_FLOAT_EQ(dictionary->aniJump(2), 0.0f);
    EXPECT_EQ(dictionary->index, 0);
}

TEST_F(DictionaryScreensTest, BonusWordsFillBlocksOfFifteenInThreeColumnsOfFive) {
    // The height is 506 * (words / 15 + 1) in whole numbers: 14 words give one block, 15 already
    // give two, and 31 give three, 1518.
    for (auto [words, height] : {std::pair{0, 506.0f}, {14, 506.0f}, {15, 1012.0f}, {31, 1518.0f}})
        EXPECT_EQ(UIExtraWords::contentHeight(words), height) << words;
    // Items run down a column first: columns are 380 apart and rows 90. Item 14 is column 2, row
    // 4, at (390, -440); item 15 starts the next block 450 below item 0, at -530.
    for (auto [i, at] : {std::pair{0, glm::vec2(-370, -80)},
                         {4, glm::vec2(-370, -440)},
                         {5, glm::vec2(10, -80)},
                         {14, glm::vec2(390, -440)},
                         {15, glm::vec2(-370, -530)}})
        EXPECT_EQ(UIExtraWords::itemPosition(i), at) << i;
}

TEST_F(DictionaryScreensTest, TheBonusListOpensTheDictionaryAtATappedWordAndGivesItsItemsBackOnClose) {
    game->Extra = {"ACT", "TAC"};
    game->btnExtraWordClick();
    frames(1);
    ASSERT_EQ(extraWords->infoTraList.size(), 2u);
    ExtraItem& second = *extraWords->infoTraList[1];
    EXPECT_EQ(second.info->text(), "TAC");
    EXPECT_TRUE(second.coin->activeSelf());
    EXPECT_EQ(control->UIStack.back(), "UIExtraWords");

    second.btnClickShow();
    frames(1);
    EXPECT_EQ(control->UIStack.back(), "uIDictionary");
    ASSERT_EQ(dictionary->uIDictionaryItems.size(), 1u);
    EXPECT_EQ(title(), "TAC");

    dictionary->btnCloseClick();
    extraWords->btnCloseShow();
    // The items return only once the closing has played out. The reference to the second item
    // stays usable, since the item is pooled and not destroyed.
    frames(40);
    EXPECT_TRUE(extraWords->infoTraList.empty());
    EXPECT_EQ(extraWords->infoListPool->children().size(), 2u);
    EXPECT_EQ(second.info->text(), "");
    EXPECT_TRUE(std::find(control->UIStack.begin(), control->UIStack.end(), "uIDictionary") ==
                control->UIStack.end());
}

TEST_F(DictionaryScreensTest, TheBoardOpensFoundWordsCountedAllWordsUncountedAndACellAtItsWord) {
    ASSERT_TRUE(game->Init(0));
    swipe("CAR");
    game->btnDictionaryClick();
    EXPECT_EQ(game->DicNum, 1);
    EXPECT_EQ(dictionary->childCount, 1);
    EXPECT_EQ(dictionary->ScenceType, 0);
    game->btnDictionaryClick2();
    // The second button shows both words of the level, found or not, and leaves DicNum at 1.
    EXPECT_EQ(game->DicNum, 1);
    EXPECT_EQ(dictionary->childCount, 2);
    EXPECT_EQ(dictionary->ScenceType, 1);

    swipe("CAT");
    frames(2);
    game->openCellWords({"CAT"});
    EXPECT_EQ(game->wordClickNum, 1);
    // Opening from a cell raises both counters, so DicNum goes from 1 to 2.
    EXPECT_EQ(game->DicNum, 2);
    EXPECT_EQ(title(), "CAT");
}

} // namespace

namespace {

// The dictionary under a finger: the pager turns a page for any sideways drag, the page's text takes
// the drags up and down.
struct DictionarySwipeTest : DictionaryScreensTest {
    engine::Input input{scene};

    void SetUp() override {
        DictionaryScreensTest::SetUp();
        scene.addSystem(input);
        // The same size as the canvas, so pointer positions and canvas positions agree.
        input.setScreen({540, 960});
        dictionary->Show(false);
        dictionary->Init({"CAT", "CAR", "ARC"});
        frames(0.1f);
    }
    // Presses at the pager's centre, moves in six equal steps with a frame between them, and
    // releases; the 0.8 seconds after that let the page settle.
    void drag(glm::vec2 by) {
        const glm::vec2 from = engine::Canvas::of(dictionary->dicScrollRect->node())
                                   ->screenCenterOf(dictionary->dicScrollRect->node());
        input.pointerDown(from);
        for (int i = 1; i <= 6; ++i) {
            scene.step(1 / 60.0f);
            input.pointerMove(from + by * (static_cast<float>(i) / 6));
        }
        scene.step(1 / 60.0f);
        input.pointerUp(from + by);
        frames(0.8f);
    }
    // With three pages the resting positions are 0, 0.5 and 1.
    float pager() const { return dictionary->dicScrollRect->normalizedPosition().x; }
};

TEST_F(DictionarySwipeTest, ASidewaysDragTurnsOnePageAndAnUpwardDragLeavesThePageWhereItIs) {
    drag({-60, 0});
    EXPECT_EQ(dictionary->index, 1);
    EXPECT_EQ(title(), "CAR");
    EXPECT_NEAR(pager(), 0.5f, 0.01f);
    drag({0, -80});
    EXPECT_EQ(dictionary->index, 1);
    EXPECT_NEAR(pager(), 0.5f, 0.01f);
    drag({200, 10});
    EXPECT_EQ(dictionary->index, 0);
    EXPECT_NEAR(pager(), 0.0f, 0.01f);
}

} // namespace
