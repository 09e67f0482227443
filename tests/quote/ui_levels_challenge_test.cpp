/*
 * Tests the chapter list over the shipped levels: which rows it shows, which levels they hold and
 * what it reports on the way back to the board. The list takes its levels from the fixture's store
 * and its progress from the profile, so a test sets the profile first and then calls open(). Rows
 * are looked up by index among those on show, which is why tests scroll before asking for a
 * distant one.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "foundation/profile_fixture.h"
#include "quote/chapter_items.h"
#include "quote/quote_rules.h"
#include "quote/ui_levels_challenge.h"
#include "quote_fixture.h"

namespace {

constexpr glm::ivec2 kScreen{1080, 1920};

class ChapterList : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        engine::Node& node = scene.create("quoteCanvas");
        canvas = &node.add<engine::Canvas>();
        canvas->resize(kScreen);
        quote_test::ReadShipped(scene, node, store);
        list = &UILevels_Challenge::build(node);
        list->levels = &store;
    }
    void unlock(int chapters) {
        for (int i = 0; i < chapters; ++i)
            quote_rules::UnlockNextChapter(user());
    }
    void open() {
        list->InitListView();
        list->node().setActive(true);
        list->Show(false);
        scene.step(1.0f / 60);
    }
    // Null when the view shows no such row, so callers assert the result before using it.
    ListItem19* row(int index) {
        engine::Node* node = list->mLoopListView->shownRow(index);
        return node ? node->get<ListItem19>() : nullptr;
    }

    engine::Scene scene;
    engine::Canvas* canvas = nullptr;
    QuoteLevelStore store;
    UILevels_Challenge* list = nullptr;
};

TEST_F(ChapterList, UnlockedRowsThenOneLockedRowThatNamesTheNextMainLevel) {
    unlock(3);
    // Level 6 lies in row 1, which holds levels 4 to 11, as its item 2. Item 3 is then the first
    // one beyond the frontier.
    user().quoteLevelProcess = 6;
    user().curInLevel = 6;
    open();
    EXPECT_EQ(list->mLoopListView->itemCount(), 4);
    list->GoBottomClick();
    scene.step(1.0f / 60);
    ASSERT_NE(row(3), nullptr);
    EXPECT_TRUE(row(3)->lockContent->activeSelf());
    EXPECT_EQ(row(3)->lockText->text(), "Solve level 70 to unlock more");

    list->mLoopListView->moveToIndex(1);
    scene.step(1.0f / 60);
    ListItem19* chapter = row(1);
    ASSERT_NE(chapter, nullptr);
    EXPECT_FALSE(chapter->lockContent->activeSelf());
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(chapter->items[k]->LevelIndex, 4 + k);
        // LevelIndex counts from zero and the name from one, so index 4 reads "5".
        EXPECT_EQ(chapter->items[k]->levelNameText->text(), std::to_string(5 + k));
    }
    EXPECT_EQ(chapter->items[0]->levelLetter[0]->text(), store.firstBlankChars[4][0]);
    EXPECT_EQ(chapter->items[2]->aniState, 1) << "the level being played shines";
    EXPECT_FALSE(chapter->items[3]->levelContent->activeSelf()) << "not reached yet";

    chapter->items[3]->starLevelIndex(); // beyond the frontier
    EXPECT_EQ(user().curInLevel, 6);
}

TEST_F(ChapterList, WithEveryChapterUnlockedTheBottomIsTheLastRow) {
    unlock(251);
    open();
    EXPECT_EQ(list->mLoopListView->itemCount(), 251);
    list->GoBottomClick();
    for (int i = 0; i < 3; ++i)
        scene.step(1.0f / 60);
    EXPECT_EQ(list->mLoopListView->lowestShownIndex(), 250);
    ASSERT_NE(row(250), nullptr);
    // Chapter zero has four levels and the others eight: the last row starts at 4 + 249 * 8 = 1996
    // and ends at 2003.
    EXPECT_EQ(row(250)->items[7]->LevelIndex, 2003);
    EXPECT_FALSE(list->goBottomBtn->node().activeSelf());
}

TEST_F(ChapterList, ChapterZeroCarriesTheHeadingAndLooksLikeTheGame) {
    unlock(2);
    user().quoteLevelProcess = user().curInLevel = 5;
    open();
    ListItem19* first = row(0);
    ASSERT_NE(first, nullptr);
    // The title is a child of row zero, so it scrolls away with that row. Its fifth item is hidden
    // because the chapter ends at level 3.
    EXPECT_EQ(list->title->parent(), &first->node());
    EXPECT_FALSE(first->items[4]->node().activeSelf());
    quote_test::Shoot(scene, kScreen, "ui_levels_challenge.png");
}

// The way back to the board says it came from the chapter list.
TEST_F(ChapterList, TheWayBackToTheBoardIsReportedFromTheList) {
    unlock(1);
    // Two different numbers, so that a swap of the level played and the progress would show in the
    // parameters below.
    user().curInLevel = 3;
    user().quoteLevelProcess = 5;
    open();
    list->GotoClassic();
    const analytics::Call* back = find("quote_to_classic");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::get<std::string>(param(*back, "start_type")), "quote_level_page");
    EXPECT_EQ(std::get<std::string>(param(*back, "quote_game_id")), "n000003");
    EXPECT_EQ(std::get<std::string>(param(*back, "cur_quote_levels_process")), "n000005");
}

} // namespace
