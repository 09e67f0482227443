#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

#include <chrono>

using namespace engine;

namespace {

constexpr int chapters = 222;
constexpr float rowHeight = 710, expandedHeight = 1200;

// A chapter list the size of the screen whose row 5 is tall.
class ListTest : public UiFixture {
protected:
    ListTest() {
        scene.registerTemplate("ItemLevelSeries", [this](Node& parent) -> Node& {
            ++built;
            Node& row = box(parent, "ItemLevelSeries", {0, 0}, {1200, rowHeight});
            Node& title = scene.create("title", &row);
            title.rect.stretch();
            title.add<Text>();
            return row;
        });
        Node& view = box(canvas->node(), "UILevel", {0, 0}, {1280, 2276});
        view.add<RectMask>();
        Node& content = scene.create("ItemContent", &view);
        list = &view.add<ListView>();
        list->content = &content;
        list->estimatedRowHeight = rowHeight;
        list->init(chapters, [this](ListView& l, int index) {
            Node* row = l.newRow("ItemLevelSeries");
            row->rect.sizeDelta.y = index == 5 ? expandedHeight : rowHeight;
            row->find("title")->get<Text>()->setText("Chapter " + std::to_string(index + 1));
            boundIndex[row] = index;
            return row;
        });
    }
    float offset() const { return list->content->rect.anchoredPosition.y; }
    // Distance from the view's top to a shown row's top, in canvas units.
    float rowTop(int index) const {
        Node* row = list->shownRow(index);
        return row ? -row->rect.anchoredPosition.y - offset() : -1;
    }

    ListView* list = nullptr;
    int built = 0;
    std::map<Node*, int> boundIndex;
};

} // namespace

TEST_F(ListTest, OnlyRowsNearTheViewExist) {
    EXPECT_EQ(list->firstShownIndex(), 0);
    EXPECT_EQ(list->lowestShownIndex(), 3); // 2276 / 710
    EXPECT_LE(list->liveRowCount(), 5);
    EXPECT_EQ(built, list->liveRowCount());
    EXPECT_EQ(list->shownRow(0)->find("title")->get<Text>()->text(), "Chapter 1");
}

TEST_F(ListTest, ScrollingAllChaptersReusesAFewRowsAndBindsEachIndexItsOwn) {
    std::set<int> seen;
    auto worst = std::chrono::nanoseconds(0);
    while (list->lowestShownIndex() < chapters - 1) {
        list->content->rect.anchoredPosition.y += 300;
        auto before = std::chrono::steady_clock::now();
        frame();
        worst = std::max(worst, std::chrono::steady_clock::now() - before);
        for (int i = list->firstShownIndex(); i <= list->lowestShownIndex(); ++i) {
            Node* row = list->shownRow(i);
            ASSERT_NE(row, nullptr) << i;
            EXPECT_EQ(boundIndex[row], i);
            EXPECT_EQ(row->find("title")->get<Text>()->text(), "Chapter " + std::to_string(i + 1));
            seen.insert(i);
        }
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(chapters));
    EXPECT_LE(built, 7);
    EXPECT_LT(worst, std::chrono::milliseconds(30));
    // The content is as tall as every row together: 221 ordinary rows and the tall one.
    EXPECT_FLOAT_EQ(list->content->rect.sizeDelta.y, (chapters - 1) * rowHeight + expandedHeight);
}

TEST_F(ListTest, JumpPutsTheRowAtTheTopAndScrollingBackOverATallerRowDoesNotJump) {
    list->moveToIndex(100);
    EXPECT_EQ(list->firstShownIndex(), 100);
    EXPECT_NEAR(rowTop(100), 0, 0.01);
    // Row 5 has not been seen since the jump: it counts by estimate until it scrolls into view, and
    // then the rows on screen must not move by the difference.
    list->moveToIndex(8);
    float top8 = rowTop(8);
    for (int step = 0; step < 20 && list->firstShownIndex() > 4; ++step) {
        list->content->rect.anchoredPosition.y -= 100;
        frame();
        if (list->shownRow(8)) {
            EXPECT_NEAR(rowTop(8), top8 + 100, 0.01) << "step " << step;
        }
        top8 = rowTop(8);
    }
    EXPECT_LE(list->firstShownIndex(), 5);
    // The last row cannot be at the top: the list stops at its end.
    list->moveToIndex(chapters - 1);
    EXPECT_EQ(list->lowestShownIndex(), chapters - 1);
    EXPECT_NEAR(offset() + 2276, list->content->rect.sizeDelta.y, 0.01);
}

TEST_F(ListTest, ARowThatChangesHeightMovesTheRowsBelowIt) {
    Node* row1 = list->shownRow(1);
    row1->rect.sizeDelta.y = 300; // collapsing
    list->rowSizeChanged(1);
    EXPECT_NEAR(rowTop(2), rowHeight + 300, 0.01);
    // A row above the view changes without moving what is on screen.
    list->moveToIndex(3);
    list->shownRow(3)->rect.sizeDelta.y = rowHeight; // still shown, at the top
    list->content->rect.anchoredPosition.y += rowHeight + 10;
    frame();
    ASSERT_EQ(list->firstShownIndex(), 4);
    Node* above = list->shownRow(3);
    ASSERT_NE(above, nullptr); // kept in the margin
    float top4 = rowTop(4);
    above->rect.sizeDelta.y = 100;
    list->rowSizeChanged(3);
    EXPECT_NEAR(rowTop(4), top4, 0.01);
}

TEST_F(ListTest, ItemCountKeepsOrResetsThePosition) {
    list->moveToIndex(50);
    float at = offset();
    list->setItemCount(71, false);
    EXPECT_FLOAT_EQ(offset(), at);
    EXPECT_EQ(list->itemCount(), 71);
    EXPECT_EQ(list->firstShownIndex(), 50);
    list->setItemCount(chapters, true);
    EXPECT_FLOAT_EQ(offset(), 0);
    EXPECT_EQ(list->firstShownIndex(), 0);
    list->setItemCount(0, true);
    EXPECT_EQ(list->liveRowCount(), 0);
    EXPECT_EQ(list->lowestShownIndex(), -1);
}

TEST_F(ListTest, RefreshAsksTheProviderAgainForTheShownRows) {
    int asked = 0;
    list->init(chapters, [&](ListView& l, int index) {
        ++asked;
        Node* row = l.newRow("ItemLevelSeries");
        row->rect.sizeDelta.y = rowHeight;
        boundIndex[row] = index;
        return row;
    });
    int shown = list->liveRowCount();
    asked = 0;
    list->refreshShownRows();
    EXPECT_EQ(asked, shown);
    EXPECT_LE(built, shown + 1);
}
