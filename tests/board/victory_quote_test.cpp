#include "board_screen_fixture.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "screens/ui_game_quote_btn.h"

namespace {

// The won level is the one that unlocks the quote mode.
class VictoryQuote : public BoardScreen {
protected:
    int quoteLevels = 0, chapterLists = 0;

    void SetUp() override {
        BoardScreen::SetUp();
        GameUser::Instance().quoteUnlockLevel = 1;
        GameUser::Instance().quoteNeedGuide = false;
        UIGameQuoteBtn::links.levelOutBorder = [] { return false; };
        UIGameQuoteBtn::links.startQuoteLevel = [this](int) { ++quoteLevels; };
        UIGameQuoteBtn::links.openChapterList = [this] { ++chapterLists; };
    }
    void TearDown() override {
        UIGameQuoteBtn::links = {};
        BoardScreen::TearDown();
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
    EXPECT_EQ(quoteLevels, 1);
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
    EXPECT_EQ(quoteLevels, 1);
    EXPECT_FALSE(game->NextCanClick);
    game->victoryToQuote(); // a second press finds the victory left
    EXPECT_EQ(quoteLevels, 1);
}

TEST_F(VictoryQuote, OtherLevelsOfferNoButton) {
    GameUser::Instance().quoteUnlockLevel = 30;
    win();
    EXPECT_FALSE(game->uIGameQuoteBtn->node().activeSelf());
}

} // namespace
