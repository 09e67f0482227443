/*
 * Tests the level select: how many chapter rows it lists, which section of a row is open, which
 * level cells show, and what a press on one starts. fill() builds an index with predictable
 * numbers, 38 levels to a chapter. Level numbers there count from one, while `levelProcress` and a
 * cell's LevelIndex count from zero. Tests set progress, page and section before open(), because
 * the screen chooses its row and section from the player's state, and then reach the row through
 * row().
 */
#include "board/game_level.h"
#include "board/game_map.h"
#include "board/level_map.h"
#include "board/ui_game.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "screen_fixture.h"
#include "screens/level_index.h"
#include "screens/level_items.h"
#include "screens/ui_level.h"

#include <cmath>

namespace {

// A level index of `chapters` rows of sections 4, 8, 10, 12 and 4 levels; levels past `levels` are missing.
class LevelSelect : public ScreenTest {
protected:
    // 4 + 8 + 10 + 12 + 4 = 38, so the chapter at index c starts at level 38c + 1; index 3 starts
    // at 115.
    static constexpr std::array<int, 5> kSections{4, 8, 10, 12, 4};

    void SetUp() override {
        ScreenTest::SetUp();
        level = &UILevel::build(canvas->node());
        control->uILevel = level;
        map = &scene.create("GameMap").add<GameMap>();
        control->gameMap = map;
        fill(222);
    }
    // The level index: `chapters` chapters of the five sections, every level read and present.
    void fill(int chapters, int levels = 5000) {
        std::vector<LevelMap>& table = map->levelMaps;
        table.clear();
        map->gameLevelsDic.clear();
        int next = 1;
        for (int c = 0; c < chapters; ++c) {
            // Hides the member of the same name, which is why the page table below is reached
            // through this->map.
            LevelMap map;
            map.Title = "Chapter " + std::to_string(c + 1);
            map.minLevel = next;
            map.PageConten = 5;
            // A section's size is held twice, here and in the mapNConten fields, and the two must
            // agree; a test that changes one changes both.
            map.ContentView.assign(kSections.begin(), kSections.end());
            map.map1Conten = kSections[0], map.map2Conten = kSections[1], map.map3Conten = kSections[2];
            map.map4Conten = kSections[3], map.map5Conten = kSections[4];
            for (int n : kSections)
                next += n;
            map.maxLevel = next - 1;
            table.push_back(map);
            std::vector<GameLevel>& page =
                this->map->gameLevelsDic[std::string{GameMap::PAGE_LEVEL_SAVE_TAG} + std::to_string(c)];
            for (int n = map.minLevel; n <= map.maxLevel; ++n) {
                GameLevel& l = page.emplace_back();
                // A missing level keeps its default entry, so that places in the page still match
                // level numbers. 222 chapters hold 8436 levels, so with the default limit those
                // past 5000 are such entries.
                if (n > levels) continue;
                l.index = n;
                l.answerString = {"W", "H", "O"};
                l.levelAnswers = {"WHO"};
            }
        }
    }
    void open() {
        level->Show(false);
        // Gives the opening and the unfolding of the player's row time to finish before a test
        // measures anything.
        frame(40);
    }
    // Null while the row is out of view, so tests assert on the result, and ask again after
    // scrolling.
    ListItem8* row(int index) {
        engine::Node* node = level->scrollRect->shownRow(index);
        return node ? node->get<ListItem8>() : nullptr;
    }
    // A row holds more cells than a short section needs and hides the spare ones; the active cells
    // are those of the open section.
    std::vector<ListItem10*> shownCells(ListItem8& r) {
        std::vector<ListItem10*> out;
        for (auto* c : r.listItem10s)
            if (c->node().activeSelf()) out.push_back(c);
        return out;
    }

    ListItem10* firstCell() {
        open();
        // Needs no null check as long as open() brings the player's own row into view.
        return row(user().levelPage)->listItem10s[0];
    }

    std::vector<LevelMap>& chapters() { return map->levelMaps; }

    UILevel* level = nullptr;
    GameMap* map = nullptr;
};

} // namespace

TEST_F(LevelSelect, RowCountFollowsProgressAndNeverPassesTheTable) {
    struct Case {
        int progress, chapters, rows;
    };
    // Up to progress 5519 the list stops at 71 rows, and from 5520 it runs through the whole
    // table. The last two cases have tables of 40 and 100 chapters, which cap the count.
    for (const Case& c : {Case{5519, 222, 71}, Case{5520, 222, 222}, Case{0, 40, 40}, Case{6000, 100, 100}}) {
        fill(c.chapters, 10);
        user().levelProcress = c.progress;
        EXPECT_EQ(level->rowCount(), c.rows) << c.progress << " " << c.chapters;
    }
}

TEST_F(LevelSelect, TheLastShortRowIsLockedUntilEveryChapterShows) {
    // Row 70 is the last of the 71 rows, and it stays locked one level short of the threshold.
    for (auto [progress, locked] : {std::pair{5519, true}, {5520, false}}) {
        user().levelProcress = progress;
        user().levelPage = 70;
        user().levelPageItemIndex = 0;
        open();
        ListItem8* r = row(70);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->masterLock->activeSelf(), locked);
        EXPECT_EQ(r->masterList->activeSelf(), !locked);
        // Closed so that the next round's open() reads the new progress.
        level->Close(false);
        frame();
    }
}

TEST_F(LevelSelect, OpensAtThePlayersSectionWithTheCurrentLevelShining) {
    user().levelPage = 3;
    user().levelPageItemIndex = 2; // ten levels
    // Here 115 - 1 + 15 = 129, counted from zero: the fourth level of the ten-level section.
    user().levelProcress = chapters()[3].minLevel - 1 + 4 + 8 + 3;
    open();
    ListItem8* r = row(3);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->mIsExpand);
    EXPECT_FLOAT_EQ(r->node().rect.sizeDelta.y, UILevel::kExpandedBase + 2 * UILevel::kCellLine);
    const auto cells = shownCells(*r);
    ASSERT_EQ(cells.size(), 10u);
    // The sections before it hold 4 + 8 levels, so this one starts at 115 + 12 = 127.
    EXPECT_EQ(cells[0]->levelName, chapters()[3].minLevel + 12);
    // The cells carry indexes 126 to 135: 129 alone shines, 126 to 129 show their content, and 130
    // to 135 do not.
    for (auto* c : cells) {
        const int p = user().levelProcress;
        EXPECT_EQ(c->aniState, c->LevelIndex == p ? 1 : 0);
        EXPECT_EQ(c->levelContent->activeSelf(), c->LevelIndex <= p) << c->LevelIndex;
    }
    // The fourth section starts at index 136, which progress 129 has not reached.
    EXPECT_EQ(r->listItem9s[3]->aniState, ListItem9::Locked);
    EXPECT_EQ(r->listItem9s[2]->aniState, ListItem9::Chosen);
}

TEST_F(LevelSelect, SwitchingSectionsKeepsTheRowOpenAndTheSameSectionClosesIt) {
    user().levelPage = 2;
    user().levelPageItemIndex = 4; // every card of the row open; opens on four levels
    // Chapter index 2 ends at level 114, so progress is 112, inside its last section, and the four
    // sections before that are all reached.
    user().levelProcress = chapters()[2].maxLevel - 2;
    open();
    ListItem8* r = row(2);
    ASSERT_NE(r, nullptr);
    r->listItem9s[3]->btnShowChild(); // twelve levels
    frame(40);
    EXPECT_TRUE(r->mIsExpand);
    EXPECT_FLOAT_EQ(r->node().rect.sizeDelta.y, 1500);
    // Another section of an open row swaps the cells in place; the row must not fold up on the
    // way.
    r->listItem9s[1]->btnShowChild(); // eight, same row
    frame(40);
    EXPECT_TRUE(r->mIsExpand);
    EXPECT_EQ(shownCells(*r).size(), 8u);
    EXPECT_EQ(shownCells(*r)[0]->levelName, chapters()[2].minLevel + 4);
    r->listItem9s[1]->btnShowChild();
    frame(40);
    EXPECT_FALSE(r->mIsExpand);
    EXPECT_FLOAT_EQ(r->node().rect.sizeDelta.y, ListItem8::kCollapsed);
    EXPECT_TRUE(shownCells(*r).empty());
}

// The longest sections of the game's table hold 24 levels: each needs a cell inside the open row.
TEST_F(LevelSelect, EveryLevelOfALongSectionHasACellInsideTheOpenRow) {
    // Both copies of the size change together. The page still has its 38 levels, enough to fill
    // cells 1 to 24.
    chapters()[0].ContentView[0] = chapters()[0].map1Conten = 24;
    user().levelPage = 0;
    user().levelPageItemIndex = 0;
    user().levelProcress = 23;
    open();
    ListItem8* r = row(0);
    ASSERT_NE(r, nullptr);
    const auto cells = shownCells(*r);
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_EQ(cells.back()->levelName, 24);
    const float height = r->node().rect.sizeDelta.y;
    EXPECT_FLOAT_EQ(height, UILevel::expandedHeight(24));
    for (auto* c : cells) {
        const auto& rect = c->node().rect;
        // Heights run down from 0 at the row's top, so this is the cell's lower edge, and it may
        // not pass the row's bottom at -height.
        EXPECT_GE(rect.anchoredPosition.y - rect.sizeDelta.y, -height) << c->levelName;
    }
}

TEST_F(LevelSelect, ARowScrolledOutAndBackOpensOnTheFirstPressOfAnotherSection) {
    user().levelPage = 2;
    user().levelPageItemIndex = 4;
    user().levelProcress = chapters()[2].maxLevel - 2;
    open(); // row 2 open at its fifth section
    level->scrollRect->moveToIndex(60);
    frame(5);
    level->scrollRect->moveToIndex(2);
    frame(5);
    ListItem8* r = row(2);
    ASSERT_NE(r, nullptr);
    ASSERT_FALSE(r->mIsExpand);
    // Scrolling away folded the row, so this press has to open it, not be spent on closing the
    // section that was open before.
    r->listItem9s[1]->btnShowChild();
    frame(40);
    EXPECT_TRUE(r->mIsExpand);
    EXPECT_EQ(shownCells(*r).size(), 8u);
}

TEST_F(LevelSelect, ACellWhoseLevelIsMissingIsHidden) {
    user().levelPage = 0;
    user().levelPageItemIndex = 1; // levels 5 to 12
    fill(222, 9);                  // only levels 1 to 9 exist
    user().levelProcress = 8;
    open();
    ListItem8* r = row(0);
    ASSERT_NE(r, nullptr);
    // Levels 5 to 9 exist and 10 to 12 do not, which leaves five cells.
    EXPECT_EQ(shownCells(*r).size(), 5u);
}

TEST_F(LevelSelect, LettersSitOnACircleFromNinetyDegrees) {
    auto& cell = *firstCell();
    // The second pass fills the same cell again: the letters must be replaced, so showIndex stays
    // 7 instead of growing to 14.
    for (int pass = 0; pass < 2; ++pass) {
        cell.Init({"A", "B", "C", "D", "E", "F", "G"}, 3);
        EXPECT_EQ(cell.showIndex, 7);
        for (int k = 0; k < 7; ++k) {
            // 360 / 7 is about 51.4, and the step is the whole number 51. The second letter sits
            // at 141 degrees, about (-49.7, 40.3).
            const float rad = (90.0f + 51.0f * k) * 3.14159265f / 180;
            const glm::vec2 at = cell.levelLetter[k]->node().rect.anchoredPosition;
            EXPECT_NEAR(at.x, 64 * std::cos(rad), 0.01f);
            EXPECT_NEAR(at.y, 64 * std::sin(rad), 0.01f);
        }
        EXPECT_EQ(cell.levelLetter[7]->text(), "");
    }
}

TEST_F(LevelSelect, ALevelPastProgressDoesNotStartAndAReachedOneDoes) {
    // The board, idle: a level that starts shows it.
    engine::Node& board = *canvas->node().find("UIGame");
    board.setActive(false);
    control->uIGame = &board.add<UIGame>();
    user().haveData = true;
    // The cells carry indexes 4 to 11. With progress at 6, index 8 is refused and index 5 starts
    // as a replay.
    user().levelProcress = 6;
    user().levelPage = 0;
    user().levelPageItemIndex = 1;
    home->Show(false);
    open();
    ListItem8* r = row(0);
    ASSERT_NE(r, nullptr);
    auto cells = shownCells(*r); // levels 5 to 12
    cells[4]->starLevelIndex();  // level index 8
    // Waits as long as a start could take, so that an unchanged screen really means the press was
    // refused.
    frame(40);
    EXPECT_TRUE(level->node().activeSelf());
    EXPECT_FALSE(board.activeSelf());
    cells[1]->starLevelIndex(); // index 5: a replay
    frame(60);
    EXPECT_FALSE(level->node().activeSelf());
    EXPECT_TRUE(board.activeSelf());
    EXPECT_FALSE(user().haveData) << "a replay starts fresh";
    EXPECT_TRUE(std::find(control->UIStack.begin(), control->UIStack.end(), "UILevel") ==
                control->UIStack.end());
}

TEST_F(LevelSelect, DrawsRowsOverHome) {
    const glm::ivec2 size{1080, 1920};
    resize(size);
    // fill() leaves pictures, colours and section titles unset, and the drawn rows need them.
    for (auto& map : chapters()) {
        map.map1Path = "forest_1", map.map2Path = "sea_2", map.map3Path = "desert_3",
        map.map4Path = "autumn_4";
        map.map5Path = "forest_5";
        map.leftColor = {0.51f, 0.40f, 0.41f, 1}, map.rightColor = {0.17f, 0.24f, 0.34f, 1};
        map.map1Title = "Foothills", map.map2Title = "Lighthouse", map.map3Title = "Dunes";
        map.map4Title = "Maple Road", map.map5Title = "Deep Wood";
    }
    user().levelPage = 1;
    user().levelPageItemIndex = 2;
    user().levelProcress = chapters()[1].minLevel - 1 + 4 + 8 + 3;
    home->Show(false);
    level->Show(true);
    frame(60);
    ASSERT_FALSE(shoot("level_select", size).empty());
    ASSERT_NE(row(1), nullptr);
    EXPECT_TRUE(row(1)->mIsExpand);
}
