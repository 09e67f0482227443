#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screen_fixture.h"
#include "screens/flight_pieces.h"
#include "screens/ui_game_quote_btn.h"
#include "screens/ui_net.h"

namespace {

class SmallDialogs : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UIGameQuoteBtn::links = {};
        UIGameQuoteBtn::links.levelOutBorder = [this] { return outBorder; };
        UIGameQuoteBtn::links.openChapterList = [this] { road.emplace_back("chapters"); };
        UIGameQuoteBtn::links.showQuoteGuide = [this] { road.emplace_back("guide"); };
        UIGameQuoteBtn::links.startQuoteLevel = [this](int l) {
            road.push_back("level " + std::to_string(l));
        };
        UIGameQuoteBtn::links.victoryToQuote = [this] { road.emplace_back("victory to quote"); };
        quote = home->btnShowQuote->node().get<UIGameQuoteBtn>();
    }
    void TearDown() override {
        UIGameQuoteBtn::links = {};
        UIProtect::updatePromote = nullptr;
        ScreenTest::TearDown();
    }
    void pressOnHome() {
        home->Show(false);
        frame();
        quote->ShowQuote();
        frame(40);
    }

    UIGameQuoteBtn* quote = nullptr;
    bool outBorder = false;
    std::vector<std::string> road;
};

} // namespace

TEST_F(SmallDialogs, ADoubleTapOnTheProtectionGiftGivesFourHintsOnce) {
    auto& gift = UIProtect::build(canvas->node());
    int refreshed = 0;
    UIProtect::updatePromote = [&] { ++refreshed; };
    const int before = user().promoteTip;
    gift.Show(false);
    frame();
    EXPECT_EQ(control->UIStack.back(), "uIProtect");
    gift.btnCollect->SelfClick();
    EXPECT_FALSE(gift.btnCollect->selfCGroup->interactable); // hidden before the reward is given
    gift.btnCollectClick();
    frame(30);
    EXPECT_EQ(user().promoteTip, before + UIProtect::kHints);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(control->UIStack.empty());
    gift.Show(false); // each opening re-arms it
    frame();
    gift.btnCollectClick();
    EXPECT_EQ(user().promoteTip, before + 2 * UIProtect::kHints);
}

TEST_F(SmallDialogs, AnUnknownMessageCodeKeepsTheCustomText) {
    auto& net = UINet::build(canvas->node());
    net.setCustomInfomation("Upload Failed");
    net.setInformation(2);
    EXPECT_EQ(net.informationText->text(), "Upload Failed");
    net.setInformation(0);
    EXPECT_EQ(net.information, UINet::kVideoServerMessage);
    net.setInformation(1);
    EXPECT_EQ(net.informationText->text(), "Cannot Connet to App Store");
}

TEST_F(SmallDialogs, ThePosterHasItsOwnWayOutAndGivesTheTokenBack) {
    auto& poster = UICrossTip_Poster::build(canvas->node());
    control->showPopUpIndex = UIHome::CrossTipPoster;
    poster.Show(false);
    frame();
    EXPECT_EQ(control->UIStack.back(), "UICrossTip_Poster");
    ASSERT_NE(poster.btnClose, nullptr);
    poster.btnClose->onClick();
    frame(30);
    EXPECT_FALSE(poster.node().activeSelf());
    EXPECT_EQ(control->showPopUpIndex, -1);
    EXPECT_TRUE(control->UIStack.empty());
}

TEST_F(SmallDialogs, TheQuoteButtonGuidesOnceThenStartsTheCurrentQuoteLevel) {
    user().quoteNeedGuide = true;
    user().quoteLevelProcess = 3;
    pressOnHome();
    EXPECT_FALSE(home->node().activeSelf());
    pressOnHome();
    EXPECT_EQ(road, (std::vector<std::string>{"guide", "level 3"}));
    EXPECT_EQ(user().curInLevel, 3);
    EXPECT_EQ(count("star_quote_game_home"), 2);
    EXPECT_FALSE(home->afterCloseCallback);
}

TEST_F(SmallDialogs, WithEveryUnlockedQuoteSolvedTheButtonOpensTheChapterList) {
    outBorder = true;
    pressOnHome();
    EXPECT_EQ(road, (std::vector<std::string>{"chapters"}));
    EXPECT_EQ(count("star_quote_game_home"), 0);
}

TEST_F(SmallDialogs, TheQuoteButtonActsOnTheTopScreenAndAnEmptyStackMatchesNothing) {
    control->UIStack.clear();
    quote->ShowQuote();
    control->UIStack = {"UIGame", "UIShop"};
    quote->ShowQuote();
    EXPECT_TRUE(road.empty());
    control->UIStack = {"UIGame"};
    quote->ShowQuote();
    EXPECT_EQ(road, (std::vector<std::string>{"victory to quote"}));
    EXPECT_TRUE(control->UIStack.empty());
}

TEST_F(SmallDialogs, NewQuoteLevelsShowTheBadgeUntilTheNextWin) {
    quote->newUnlcolLevel();
    EXPECT_TRUE(quote->Tips->activeSelf());
    quote->refreshState();
    EXPECT_FALSE(quote->Tips->activeSelf());
}
