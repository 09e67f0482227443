#include "board_screen_fixture.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "quote/quote_screens.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_game_quote_btn.h"
#include "screens/ui_home.h"
#include "services/analytics/analytics_sink.h"

#include <algorithm>

namespace {

// The won level is the one that unlocks the quote mode; the quote screens wait behind the board.
class VictoryQuote : public BoardScreen {
protected:
    analytics::RecordingSink sink;
    QuoteScreens quote;

    void SetUp() override {
        BoardScreen::SetUp();
        analytics::setSink(&sink);
        control->uIGame = game;
        quote.place(scene, *control, {1080, 1920});
        GameUser::Instance().quoteUnlockLevel = 1;
        GameUser::Instance().quoteUnlockLevelCount = 10;
        GameUser::Instance().quoteNeedGuide = false;
    }
    void TearDown() override {
        analytics::setSink(nullptr);
        BoardScreen::TearDown();
    }
    // The quote levels started from the victory, each with its way in reported.
    int quoteLevels() const {
        const auto entered = std::count_if(sink.calls.begin(), sink.calls.end(), [](const auto& c) {
            return c.name == UIGameQuoteBtn::kFromVictory;
        });
        return quote.game->GetDialogActiveSelf() ? static_cast<int>(entered) : 0;
    }
    engine::Button& quoteButton() { return *game->uIGameQuoteBtn->node().get<engine::Button>(); }
    void win() {
        swipe("CAT");
        swipe("CAR");
        ASSERT_EQ(game->gameState, UIGame::GameState::victory);
    }
    void untilNext() {
        for (int i = 0; i < 300 && !game->NextCanClick; ++i)
            frame();
        ASSERT_TRUE(game->NextCanClick);
    }
};

TEST_F(VictoryQuote, TheButtonIsOfferedAtTheWinButTakesPressesOnlyOnceNextDoes) {
    EXPECT_FALSE(game->uIGameQuoteBtn->node().activeSelf());
    win();
    EXPECT_TRUE(game->uIGameQuoteBtn->node().activeSelf());
    EXPECT_FALSE(quoteButton().interactable);
    untilNext();
    EXPECT_TRUE(quoteButton().interactable);
    game->victoryToQuote();
    game->victoryToQuote(); // a second press finds the victory left
    EXPECT_EQ(quoteLevels(), 1);
    // The timeline rested at aniStop; the way into the quote mode plays on and hides the board.
    EXPECT_EQ(game->uigameAni->speed(), 1);
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_FALSE(game->node().activeSelf());
}

TEST_F(VictoryQuote, WithAGiftOnThePanelTheQuoteModeOpensAllTheSame) {
    win();
    untilNext();
    game->giftOpen = true;
    game->victoryToQuote();
    EXPECT_EQ(quoteLevels(), 1);
    EXPECT_FALSE(game->NextCanClick);
    game->victoryToQuote(); // a second press finds the victory left
    EXPECT_EQ(quoteLevels(), 1);
}

TEST_F(VictoryQuote, AGiftOfCoinsBurstsToTheBarBeforeTheQuoteModeOpens) {
    UICoinEff& eff = UICoinEff::build(canvas->node());
    control->uICoinEff = &eff;
    win();
    untilNext();
    game->giftOpen = true;
    control->levelGifts = {LevelGift{.coin = 50}};
    GameUser::Instance().giftIndex = 0;
    game->victoryToQuote();
    EXPECT_TRUE(eff.bursting());
    EXPECT_EQ(quoteLevels(), 0) << "the coins fly first";
    for (int i = 0; i < 600 && eff.bursting(); ++i)
        frame();
    EXPECT_FALSE(eff.bursting());
    EXPECT_EQ(quoteLevels(), 1);
}

TEST_F(VictoryQuote, OtherLevelsOfferNoButton) {
    GameUser::Instance().quoteUnlockLevel = 30;
    win();
    EXPECT_FALSE(game->uIGameQuoteBtn->node().activeSelf());
}

// The new-level badge sits on home's quote button: a won level takes it down, and a win that unlocks
// quote levels puts it up again.
TEST_F(VictoryQuote, AWonLevelTakesTheQuoteBadgeDownUnlessItUnlocksMore) {
    control->uIHome = &UIHome::build(canvas->node());
    UIGameQuoteBtn* badged = UIGameQuoteBtn::BadgeCarrier();
    ASSERT_NE(badged, nullptr);
    badged->newUnlcolLevel();
    GameUser::Instance().quoteUnlockLevel = 30;
    win();
    EXPECT_FALSE(badged->Tips->activeSelf());
}

TEST_F(VictoryQuote, TheWinThatUnlocksQuoteLevelsLeavesTheBadgeUp) {
    control->uIHome = &UIHome::build(canvas->node());
    UIGameQuoteBtn* badged = UIGameQuoteBtn::BadgeCarrier();
    ASSERT_NE(badged, nullptr);
    win();
    EXPECT_TRUE(badged->Tips->activeSelf());
}

} // namespace
