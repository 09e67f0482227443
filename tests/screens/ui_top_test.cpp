/*
 * Exercises the top bar: the coin plate, the ways its number moves, the shop button and the ads
 * guide. The number on screen and the player's balance are separate values; animations start from
 * the shown text and may differ from the balance until they end. The shop button looks at the last
 * entry of the dialog stack to decide whether to open, and at the board and quote screens to name
 * the mode.
 */
#include "board/ui_game.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/ui_shop.h"
#include "quote/ui_quote_game.h"
#include "screen_fixture.h"

#include <utility>

namespace {

class TopBar : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        top->Show(false);
        frame();
    }
    void showText(const std::string& text) { top->moneyText->setText(text); }
    std::string shown() const { return top->moneyText->text(); }
};

} // namespace

TEST_F(TopBar, PlateGrowsWithTheDigitsOfTheBalance) {
    // The plate is 158 wide for one digit and 34 more for each further one: 200 has three, so 158
    // + 2 * 34 = 226. Coming after 12345, it shows that the plate shrinks again too.
    for (auto [money, width] : {std::pair{0, 158.0f}, {7, 158.0f}, {12345, 294.0f}, {200, 226.0f}}) {
        user().GameMoney = money;
        top->UpdateMoney();
        EXPECT_EQ(top->CoinBar->rect.sizeDelta, glm::vec2(width, 100)) << money;
        EXPECT_EQ(shown(), std::to_string(money));
    }
}

TEST_F(TopBar, CountUpFromTheShownNumberEndsOnTheBalance) {
    showText("100");
    user().GameMoney = 340;
    top->starGrowCoin(0.4f);
    // 0.4 seconds are 24 frames, so 12 frames stand about half way, and the 20 that follow run
    // past the end.
    frame(12);
    const int midway = top->shownMoney();
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 340);
    EXPECT_EQ(top->CoinBar->rect.sizeDelta.x, UITop::plateWidth(3));
    frame(20);
    EXPECT_EQ(shown(), "340");
}

TEST_F(TopBar, CountUpDoesNothingWhileTheBarIsHidden) {
    top->node().setActive(false);
    showText("100");
    user().GameMoney = 340;
    top->starGrowCoin(0.4f);
    frame(40);
    EXPECT_EQ(shown(), "100");
}

TEST_F(TopBar, SpecialCoinsCountFromTheShownNumberWhateverTheBalance) {
    showText("100");
    user().GameMoney = 5000;
    // Adds one to the shown number per call, so two calls turn 100 into 102. A balance of 5000
    // would show if it were read instead.
    top->UpdateSpecialCoinMoney();
    top->UpdateSpecialCoinMoney();
    EXPECT_EQ(shown(), "102");
}

TEST_F(TopBar, PendingPoolArrivesInSixtyEqualStepsThenTheBalance) {
    showText("500");
    user().GameWaitAddMOneyPool = 120;
    user().GameMoney = 777;
    top->starResoyrcesMoney();
    // The first step happens inside the call, before a frame passes: 120 / 60 = 2, so 500 is
    // already 502. Another 59 frames add 118 and reach 620; the next frame writes the balance,
    // here chosen different from 620 so the jump is visible.
    std::vector<int> seen{top->shownMoney()};
    for (int i = 0; i < 59; ++i) {
        frame();
        seen.push_back(top->shownMoney());
    }
    EXPECT_EQ(seen.front(), 502);
    EXPECT_EQ(seen[1], 504);
    EXPECT_EQ(seen.back(), 620);
    frame();
    EXPECT_EQ(shown(), "777");
}

TEST_F(TopBar, ShopButtonRestsOnTopOfTheShopAndPurchaseDialogs) {
    std::vector<std::pair<std::string, std::string>> shops;
    UIShop& shop = UIShop::Build(canvas->node());
    control->uIShop = &shop;
    // A press that opens the shop notes why and over which mode, and the shop closes again.
    const auto press = [&] {
        top->btnShopClick();
        // A refused press leaves no record, so the list holds successful openings alone.
        if (!shop.GetDialogActiveSelf()) return;
        shops.emplace_back(shop.situation, shop.gameMode);
        shop.Close(false);
        frame();
    };
    // The shop hears which mode is showing from the board and quote screens themselves.
    control->uIGame = &canvas->node().find("UIGame")->add<UIGame>();
    control->uiQuoteGame = &canvas->node().find("UIQuoteGame")->add<UIQuoteGame>();
    control->uIGame->node().setActive(false);
    for (const char* busy : {"UIShop", "UIFreeCoins", "UIGiftVideoCoin", "uIPayResult"}) {
        // The busy dialog goes last because the top of the stack is what counts; "UIHome" beneath
        // it doesn't block.
        control->UIStack = {"UIHome", busy};
        press();
    }
    EXPECT_TRUE(shops.empty());
    control->UIStack.clear(); // an empty stack matches none of them
    press();
    control->UIStack = {"UIHome"};
    // The quote screen has not been switched off yet, so the expected "WORD" shows that the board
    // wins when both are up. With both off the mode is "WORD" as well.
    control->uIGame->node().setActive(true);
    press();
    control->uIGame->node().setActive(false);
    control->uiQuoteGame->node().setActive(false);
    press();
    using Shop = std::pair<std::string, std::string>;
    EXPECT_EQ(shops, (std::vector<Shop>{
                         {"ShopFreeCoin1", "QUOTE"}, {"ShopFreeCoin1", "WORD"}, {"ShopFreeCoin1", "WORD"}}));
    // Three openings, three events: the four refused presses above sent none.
    EXPECT_EQ(count("into_shop_userslef"), 3);
}

TEST_F(TopBar, AdsGuideShowsOncePerArmingAndTheShopButtonClosesIt) {
    top->CheckAdsGuideShow();
    EXPECT_FALSE(top->adsGuide->activeSelf());
    top->isAdsGuideShow = true;
    top->CheckAdsGuideShow();
    // The first check uses up the arming. A second one must not push "AdsGuide" again, as closing
    // takes off one entry and the stack has to end empty.
    top->CheckAdsGuideShow();
    EXPECT_TRUE(top->adsGuide->activeSelf());
    EXPECT_EQ(std::count(control->UIStack.begin(), control->UIStack.end(), "AdsGuide"), 1);
    top->btnShopClick();
    EXPECT_FALSE(top->adsGuide->activeSelf());
    EXPECT_TRUE(control->UIStack.empty());
}
