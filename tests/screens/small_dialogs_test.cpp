/*
 * Exercises the small dialogs and the quote button with the real controller, whose UIStack names
 * the open screens with the topmost last. Dialogs are shown, stepped and closed, and the tests
 * then read the stack, the player's data and the recorded analytics. The quote button is tried
 * from home and from the board's victory, and where it leads depends on the guide flag, the quote
 * progress and the top of the stack. Closing takes time, so results are read only after some
 * frames.
 */
#include "board/ui_game.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "quote/quote_screens.h"
#include "screen_fixture.h"
#include "screens/flight_pieces.h"
#include "screens/ui_game_quote_btn.h"
#include "screens/ui_net.h"

namespace {

class SmallDialogs : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The quote component sits on a button that home owns, so the base set-up must have built
        // home first.
        quote = home->btnShowQuote->node().get<UIGameQuoteBtn>();
    }
    void TearDown() override { ScreenTest::TearDown(); }
    // Shows home, presses the quote button, then waits 40 frames, about 0.67 s, for home to close
    // and the next screen to open.
    void pressOnHome() {
        home->Show(false);
        frame();
        quote->ShowQuote();
        frame(40);
    }

    UIGameQuoteBtn* quote = nullptr;
};

// The quote button over the real quote screens and the board's victory.
class QuoteButton : public SmallDialogs {
protected:
    void SetUp() override {
        SmallDialogs::SetUp();
        screens.place(scene, *control, screenSize);
        // Fixes the unlocked count at 10, so a progress of 2 or 3 still has levels to play and a
        // progress of 10 has none.
        user().quoteUnlockLevelCount = 10;
        board = &canvas->node().find("UIGame")->add<UIGame>();
        control->uIGame = board;
    }
    // Where the press led: the tutorial, the level screen with its level, or the chapter list.
    std::string road() {
        frame(5);
        if (screens.tutorial->GetDialogActiveSelf()) return "guide";
        if (screens.chapters->GetDialogActiveSelf()) return "chapters";
        if (screens.game->GetDialogActiveSelf()) return "level " + std::to_string(screens.game->level);
        return "";
    }
    void closeQuote() {
        // The casts bring three different screen types to one base pointer type, which the braced
        // list needs.
        for (VelmorGame::UIDialog* d : {static_cast<VelmorGame::UIDialog*>(screens.tutorial),
                                        static_cast<VelmorGame::UIDialog*>(screens.game),
                                        static_cast<VelmorGame::UIDialog*>(screens.chapters)})
            if (d->GetDialogActiveSelf()) d->Close(false);
        frame();
    }

    QuoteScreens screens;
    UIGame* board = nullptr;
};

} // namespace

TEST_F(SmallDialogs, ADoubleTapOnTheProtectionGiftGivesFourHintsOnce) {
    auto& gift = UIProtect::build(canvas->node());
    // The board's hint badge, idle behind the gift.
    engine::Node& boardNode = *canvas->node().find("UIGame");
    // Switched off before UIGame is added, so the board's own start-up doesn't run.
    boardNode.setActive(false);
    UIGame& board = boardNode.add<UIGame>();
    board.objTipText = &scene.create("objTipText", &boardNode).add<engine::Text>();
    control->uIGame = &board;
    const int before = user().promoteTip;
    gift.Show(false);
    frame();
    EXPECT_EQ(control->UIStack.back(), "uIProtect");
    // Plays the first tap of a double tap. The button locks itself before paying out, so the
    // direct call below, the second tap, must add nothing.
    gift.btnCollect->SelfClick();
    EXPECT_FALSE(gift.btnCollect->selfCGroup->interactable); // hidden before the reward is given
    gift.btnCollectClick();
    frame(30);
    EXPECT_EQ(user().promoteTip, before + UIProtect::kHints);
    EXPECT_EQ(board.objTipText->text(), std::to_string(before + UIProtect::kHints))
        << "the board's badge follows";
    EXPECT_TRUE(control->UIStack.empty());
    gift.Show(false); // each opening re-arms it
    frame();
    gift.btnCollectClick();
    // Two openings have paid once each, so the total is twice kHints, although the collect handler
    // was asked three times.
    EXPECT_EQ(user().promoteTip, before + 2 * UIProtect::kHints);
}

TEST_F(SmallDialogs, AnUnknownMessageCodeKeepsTheCustomText) {
    auto& net = UINet::build(canvas->node());
    net.setCustomInfomation("Upload Failed");
    // Code 2 has no message of its own, so the text set just before must stay; codes 0 and 1
    // replace it.
    net.setInformation(2);
    EXPECT_EQ(net.informationText->text(), "Upload Failed");
    net.setInformation(0);
    EXPECT_EQ(net.information, UINet::kVideoServerMessage);
    net.setInformation(1);
    EXPECT_EQ(net.informationText->text(), "Cannot Connet to App Store");
}

TEST_F(SmallDialogs, ThePosterHasItsOwnWayOutAndGivesTheTokenBack) {
    auto& poster = UICrossTip_Poster::build(canvas->node());
    // Marks the poster as the pop-up now holding the turn; its closing must set this back to -1.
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

TEST_F(QuoteButton, TheQuoteButtonGuidesOnceThenStartsTheCurrentQuoteLevel) {
    // The first press shows the tutorial and the second must go straight to level 3, so the flag
    // has to be cleared on the way.
    user().quoteNeedGuide = true;
    user().quoteLevelProcess = 3;
    pressOnHome();
    EXPECT_FALSE(home->node().activeSelf());
    EXPECT_EQ(road(), "guide");
    closeQuote();
    pressOnHome();
    EXPECT_EQ(road(), "level 3");
    EXPECT_EQ(user().curInLevel, 3);
    // Both presses are counted, the one that led to the tutorial included.
    EXPECT_EQ(count("star_quote_game_home"), 2);
    // The callback that opened the quote screen must be used up, or a later close of home would
    // open it again.
    EXPECT_FALSE(home->afterCloseCallback);
}

TEST_F(QuoteButton, WithEveryUnlockedQuoteSolvedTheButtonOpensTheChapterList) {
    // Progress 10 of 10 unlocked leaves no current level to start, so the chapter list opens and
    // no level start is recorded.
    user().quoteLevelProcess = user().quoteUnlockLevelCount;
    pressOnHome();
    EXPECT_EQ(road(), "chapters");
    EXPECT_EQ(count("star_quote_game_home"), 0);
}

TEST_F(QuoteButton, TheQuoteButtonActsOnTheTopScreenAndAnEmptyStackMatchesNothing) {
    user().quoteNeedGuide = false;
    user().quoteLevelProcess = 2;
    board->NextCanClick = true; // the victory waits for its way out
    // With nothing on the stack there is no top name to compare, and the press must do nothing.
    control->UIStack.clear();
    quote->ShowQuote();
    // UIGame is on the stack but covered by the shop; only the last entry counts, so this press
    // must be ignored too.
    control->UIStack = {"UIGame", "UIShop"};
    quote->ShowQuote();
    EXPECT_TRUE(board->NextCanClick);
    EXPECT_EQ(road(), "");
    control->UIStack = {"UIGame"};
    quote->ShowQuote();
    EXPECT_FALSE(board->NextCanClick) << "the victory took its way into the quote mode";
    EXPECT_EQ(count("star_quote_game_zorv"), 1);
    EXPECT_EQ(road(), "level 2");
    // Leaving for the quote mode must also take the board off the stack.
    EXPECT_EQ(std::count(control->UIStack.begin(), control->UIStack.end(), "UIGame"), 0);
}

TEST_F(SmallDialogs, NewQuoteLevelsShowTheBadgeUntilTheNextWin) {
    quote->newUnlcolLevel();
    EXPECT_TRUE(quote->Tips->activeSelf());
    quote->refreshState();
    EXPECT_FALSE(quote->Tips->activeSelf());
}
