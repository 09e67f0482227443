/*
 * Checks the horizontal pager and the vertical list on small scenes with sizes chosen for easy
 * sums. Positions are read from the content's rect after scene steps, because both controls do
 * part of their work in frame updates. The pager tests cover layout, jumps, glides and drags; the
 * list test covers which items keep their content active.
 */
#include "engine/core/scene.h"
#include "engine/ui/scroll_view.h"
#include "foundation/scroll/scroll_controls.h"

#include <gtest/gtest.h>

using VelmorGame::UIScrollRectController;
using VelmorGame::VerticalScrollControl;

namespace {

engine::Node& sized(engine::Node& parent, const char* name, glm::vec2 size) {
    auto& n = parent.addChild(name);
    n.rect.sizeDelta = size;
    return n;
}

class PagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pager makes its pages from the template of this name, so it is registered before the
        // page count is set.
        scene.registerTemplate("Page", [](engine::Node& p) -> engine::Node& {
            return sized(p, "Page", {500, 2000});
        });
        auto& root = scene.create("Pager");
        auto& view = sized(root, "View", {600, 1000});
        auto& area = sized(view, "Area", {0, 1000});
        auto& sample = sized(area, "Page", {500, 2000});
        pager = &root.add<UIScrollRectController>();
        pager->viewPort = &view;
        pager->horizontalScrollArea = &area;
        pager->pageSample = &sample;
        pager->pageTemplate = "Page";
        pager->pageSpace = 20;
        pager->eageSpace = 30;
        pager->mScrollRect = &view.add<engine::ScrollView>();
        // One step lets the components start; only then is the page count set.
        scene.step(1 / 60.0f); // start
        pager->SetMaxPageNum(3);
    }
    float contentX() const { return pager->horizontalScrollArea->rect.anchoredPosition.x; }

    engine::Scene scene;
    UIScrollRectController* pager = nullptr;
};

} // namespace

TEST_F(PagerTest, PagesAreLaidOutAndJumpedTo) {
    // Three pages of 500, two gaps of 20 and two edges of 30 make 1600.
    EXPECT_FLOAT_EQ(pager->horizontalScrollArea->rect.sizeDelta.x, 1600);
    EXPECT_FLOAT_EQ(pager->pages[2]->rect.anchoredPosition.x, 30 + 2 * 520);
    pager->LocateTargetHorizontalItem(1, 0, false, false);
    // Page 1 begins at 30 + 520 = 550, and centring 500 in a view of 600 leaves 50 on the left, so
    // the content moves to -500.
    EXPECT_FLOAT_EQ(contentX(), -500);
    pager->LocateTargetHorizontalItem(9, 0, false, false);
    EXPECT_EQ(pager->currentPageIndex, 2);
    // Index 9 is cut to the last page, 2. Centring it would need 50 - 1070 = -1020, but the
    // content ends at 600 - 1600 = -1000.
    EXPECT_FLOAT_EQ(contentX(), -1000);
}

TEST_F(PagerTest, AGlideTakesFiveFramesWithItsStartAndARightwardReleaseOnTheFirstPageStays) {
    pager->LocateTargetHorizontalItem(2, 0, true, false); // two steps now, two each frame after
    for (int i = 0; i < 3; ++i)
        scene.step(1 / 60.0f);
    // Three frames bring 2 + 3 x 2 = 8 steps, which is not yet the end; the fourth makes it 10.
    EXPECT_NE(contentX(), -1000);
    scene.step(1 / 60.0f);
    EXPECT_FLOAT_EQ(contentX(), -1000);

    pager->LocateTargetHorizontalItem(0, 0, false, false);
    engine::PointerEvent e;
    e.position = {100, 100};
    pager->onBeginDrag(e);
    // 60 across and 2 up counts as a sideways drag. To the right would mean the page before, and
    // the first page has none.
    e.position = {160, 102};
    pager->onDrag(e);
    pager->onEndDrag(e);
    EXPECT_EQ(pager->currentPageIndex, 0);
    EXPECT_TRUE(pager->mScrollRect->horizontal);
}

TEST(VerticalScrollControl, OnlyItemsInsideTheBandKeepTheirContent) {
    engine::Scene scene;
    auto& root = scene.create("List");
    auto& view = sized(root, "View", {600, 300});
    auto& content = sized(view, "Content", {600, 2000});
    for (int i = 0; i < 8; ++i) {
        auto& item = sized(content, "Item", {600, 100});
        item.rect.anchoredPosition.y = -100.0f * static_cast<float>(i);
        item.addChild("Body");
    }
    auto& list = root.add<VerticalScrollControl>();
    list.viewPort = &view;
    list.itemsParent = &content;
    list.verticalItemHeight = 100;
    scene.step(1 / 60.0f);
    // Three items of 100 fill the view of 300, and two more are kept as a reserve.
    EXPECT_EQ(list.canShowVerticalItemNum, 5);
    list.SetItemsVisible({0, 0});
    for (int i = 0; i < 5; ++i)
        scene.step(1 / 60.0f);
    std::vector<bool> shown;
    // The item itself stays active and only its child is switched, so the child's state is read
    // here. Items 0 to 4, at 0 to -400, are inside the band.
    for (const auto& item : content.children())
        shown.push_back(item->children().front()->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, false, false, false}));
}
