/*
 * Tests the tips dialog, which shows one panel per tip type, and the screens it works with. A tip
 * is opened with Show() and then Init() with its type; closing it clears what it had set up:
 * example cells, callbacks on the butterfly screen, the pop-up index and its stack entry. The
 * leaderboard tip also passes control on, opening the leaderboard as it closes.
 */
#include "board/board_pieces.h"
#include "cloud/ui_rank.h"
#include "meta/ui_butterfly.h"
#include "screen_fixture.h"
#include "screens/ui_tips.h"

namespace {

class TipsDialog : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        tips = &UITips::build(canvas->node());
        control->uITips = tips;
        auto& node = scene.create("UIButterfly", &canvas->node());
        // Hidden at first, so that showing it later is a real opening that runs the callbacks the
        // tips left on it.
        node.setActive(false);
        butterfly = &node.add<UIButterfly>();
        control->uIButterfly = butterfly;
        control->uIRank = &UIRank::build(canvas->node());
    }
    void open(int type) {
        tips->Show(false);
        tips->Init(type);
        frame();
    }
    void close() {
        tips->Close(false);
        frame();
    }
    // Collects the types whose panel is visible, in rising order. The null test is needed because
    // a type may have no panel.
    std::vector<int> shownPanels() const {
        std::vector<int> out;
        for (int t = 0; t < UITips::kTypes; ++t)
            if (tips->panels[t] && tips->panels[t]->activeSelf()) out.push_back(t);
        return out;
    }

    UITips* tips = nullptr;
    UIButterfly* butterfly = nullptr;
};

} // namespace

TEST_F(TipsDialog, EachTypeShowsOnlyItsPanelAndTypeTwoNone) {
    for (int type : {0, 1, 3, 4, 5, 6, 7, 8, 9}) {
        open(type);
        EXPECT_EQ(shownPanels(), (std::vector<int>{type}));
        close();
    }
    // Type 2 is a valid type without a panel, while -1 and 10 lie just outside 0 to 9; all three
    // must leave the dialog without a panel and not index past the table.
    for (int type : {2, -1, 10}) {
        open(type);
        EXPECT_TRUE(shownPanels().empty()) << type;
        close();
    }
}

// The coin word's examples stand in a row in the middle of their area, apart by their drawn width, and
// leave with the tip.
TEST_F(TipsDialog, ExampleCellsStandInACentredRowAndGoWithTheTip) {
    // The templates have to be registered before the block's name can be instantiated below.
    board::registerBoardPieces(scene);
    control->block = board::kBlockTemplate;
    open(UITips::ExtraWordCoins);
    engine::Node& source = *scene.instantiate(board::kBlockTemplate, canvas->node());
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(tips->copyObj(source, 2.2f, {500.0f * static_cast<float>(i), 77}), nullptr);
    const auto& row = tips->extraBlocksContent->children();
    ASSERT_EQ(row.size(), 3u);
    const float width = row[0]->localRect().size().x;
    const float step = row[1]->rect.anchoredPosition.x - row[0]->rect.anchoredPosition.x;
    // The positions passed in are 500 apart, but the row ignores that spacing. The step is the
    // drawn width plus a gap of 24: a cell 100 wide at scale 2.2 would give 244.
    EXPECT_FLOAT_EQ(step, width * 2.2f + 24);
    EXPECT_FLOAT_EQ(row[2]->rect.anchoredPosition.x - row[1]->rect.anchoredPosition.x, step);
    const float areaWidth = tips->extraBlocksContent->localRect().size().x;
    // The first and last cell lie equally far from the middle exactly when their positions add up
    // to the full width, counted from the area's left edge.
    EXPECT_FLOAT_EQ(row[0]->rect.anchoredPosition.x + row[2]->rect.anchoredPosition.x, areaWidth)
        << "centred";
    EXPECT_EQ(row[0]->rect.anchoredPosition.y, row[2]->rect.anchoredPosition.y);
    close();
    frame();
    EXPECT_TRUE(tips->extraBlocksContent->children().empty());
}

TEST_F(TipsDialog, ClosingTheLeaderboardTipOpensTheLeaderboardAndFreesTheToken) {
    control->showPopUpIndex = UIHome::QuoteTip;
    open(UITips::Rank);
    EXPECT_EQ(control->UIStack.back(), "UITips");
    // Watching starts after the tip is open, so the list holds just what closing it opens.
    watchDialogs();
    close();
    EXPECT_EQ(opened(), (std::vector<std::string>{"UIRank"}));
    EXPECT_EQ(control->showPopUpIndex, -1);
    EXPECT_EQ(control->UIStack, (std::vector<std::string>{"UIRank"}))
        << "the tips gave way to the leaderboard";
}

TEST_F(TipsDialog, TheExtraWordExamplesMoveForEveryGroupButA) {
    // Read before the first opening, as Init() may move the area; group A must keep this position,
    // while the other group gets a fixed one.
    const glm::vec2 editor = tips->extraBlocksContent->rect.anchoredPosition;
    user().ABTEXT = "ATEXT";
    open(UITips::ExtraWordCoins);
    EXPECT_EQ(tips->extraBlocksContent->rect.anchoredPosition, editor);
    EXPECT_TRUE(tips->blockPar->activeSelf()); // after the opening
    close();
    EXPECT_FALSE(tips->blockPar->activeSelf());
    user().ABTEXT = "BTEXT";
    open(UITips::ExtraWordCoins);
    EXPECT_EQ(tips->extraBlocksContent->rect.anchoredPosition, UITips::kExtraAreaAt);
}

TEST_F(TipsDialog, ADismissedButterflyTipLeavesTheButterflyScreenAlone) {
    open(UITips::Butterflies);
    engine::Node& copy = scene.create("ButterflyCopy", &canvas->node());
    tips->setButterflyObj(copy);
    // Handing over the copy puts two callbacks on the butterfly screen. A dismissed tip has to
    // take both back, or the next butterfly screen would act on a copy and a dialog that are done
    // with.
    EXPECT_TRUE(butterfly->beforeShowCallback && butterfly->afterShowCallback);
    tips->btnCloseShow();
    frame(30);
    EXPECT_FALSE(tips->node().activeSelf());
    EXPECT_FALSE(butterfly->beforeShowCallback);
    EXPECT_FALSE(butterfly->afterShowCallback);
    // Opened again with a new copy, a later butterfly screen removes that copy and closes the tips.
    open(UITips::Butterflies);
    engine::Node& second = scene.create("ButterflyCopy2", &canvas->node());
    tips->setButterflyObj(second);
    // A handle can be asked whether its node still lives; the plain reference would dangle once
    // the copy is destroyed.
    const engine::NodeHandle secondCopy = second.handle();
    butterfly->Show(false);
    frame(30);
    EXPECT_FALSE(secondCopy); // destroyed, and gone at the end of its frame
    EXPECT_FALSE(tips->node().activeSelf());
}
