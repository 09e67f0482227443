/*
 * Pins down the arithmetic behind paged and vertical scrolling with hand-worked numbers. Drags and
 * automatic turning give a step from the current page, and the target functions or the caller's
 * clamp bring the result back into range.
 */
#include "foundation/scroll/scroll_geometry.h"

#include <gtest/gtest.h>

using namespace VelmorGame::scroll;

TEST(ScrollGeometry, ThreePagesCentreTheMiddleOneAndClampTheIndex) {
    const PageLayout layout{500, 20, 30, 600};
    EXPECT_FLOAT_EQ(layout.ContentWidth(3), 1600);
    struct Case {
        int index;
        int page;
        float x;
    };
    // Page 2 stops at -1000, the 1600 of content less the 600 in the layout, and indices 7 and -1
    // land on the nearest real page.
    for (const auto& c :
         {Case{0, 0, 0}, Case{1, 1, -500}, Case{2, 2, -1000}, Case{7, 2, -1000}, Case{-1, 0, 0}}) {
        const auto target = HorizontalTarget(layout, c.index, 0, 3);
        EXPECT_EQ(target.index, c.page) << c.index;
        EXPECT_FLOAT_EQ(target.contentX, c.x) << c.index;
    }
}

TEST(ScrollGeometry, VerticalTargetKeepsTheSpaceAndStopsAtTheEnd) {
    EXPECT_FLOAT_EQ(VerticalTarget(5, 2, 100, 2000, 1000), 300);
    // Three rows of 100 would ask for 300, but only 1200 - 1000 = 200 can be scrolled.
    EXPECT_FLOAT_EQ(VerticalTarget(5, 2, 100, 1200, 1000), 200);
    EXPECT_FLOAT_EQ(VerticalTarget(-3, 2, 100, 2000, 1000), 0);
}

TEST(ScrollGeometry, IndicatorMarginsAndFitCounts) {
    EXPECT_EQ(ToggleMargin(200, 20, 3), 51);
    EXPECT_EQ(FitCount(1000, 210), 6);
}

TEST(ScrollGeometry, AutomaticTurningBouncesAndASinglePageStays) {
    bool forward = true;
    std::vector<int> pages;
    int page = 0;
    // Page 1 leads to 2 the first time and to 0 later, so the direction has to survive in forward
    // between calls.
    for (int i = 0; i < 5; ++i)
        pages.push_back(page = std::clamp(page + AutoStep(page, 3, forward), 0, 2));
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 1, 0, 1}));
    forward = true;
    EXPECT_EQ(std::clamp(0 + AutoStep(0, 1, forward), 0, 0), 0);
}

TEST(ScrollGeometry, DragDirectionAndRelease) {
    // A tie goes to the vertical axis; horizontal needs the larger movement.
    EXPECT_EQ(DecideAxis({0, 0}, {3, 3}), DragAxis::Vertical);
    EXPECT_EQ(DecideAxis({0, 0}, {4, 3}), DragAxis::Horizontal);
    EXPECT_EQ(DecideAxis({1, 1}, {1, 1}), DragAxis::None);
    EXPECT_EQ(ReleaseStep(100, 40), 1);   // finger moved left: next page
    EXPECT_EQ(ReleaseStep(100, 160), -1); // right on page 0 aims at -1, which clamps to 0
    EXPECT_EQ(HorizontalTarget(PageLayout{500, 20, 30, 600}, 0 + ReleaseStep(100, 160), 0, 3).index, 0);
}
