#include "board/board_shared.h"
#include "board/game_map.h"
#include "board/ui_game.h"
#include "engine/ui/button.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_game_quote_btn.h"
#include "screens/ui_theme.h"

void UIGame::offerQuote(bool offered) {
    if (!uIGameQuoteBtn) return;
    uIGameQuoteBtn->node().setActive(offered);
    if (auto* button = uIGameQuoteBtn->node().get<engine::Button>()) button->interactable = false;
}

void UIGame::quoteTakesPresses() {
    if (!uIGameQuoteBtn) return;
    if (auto* button = uIGameQuoteBtn->node().get<engine::Button>()) button->interactable = true;
}

void UIGame::victoryToQuote() {
    if (giftOpen) {
        victoryGiftQuoteAni();
        return;
    }
    // One way out a victory, and the timeline plays on from where it rested, as every exit does.
    if (!NextCanClick) return;
    NextCanClick = false;
    aniPlay();
    SetAnimTrigger("UIGame_To_Quote");
    if (UIControl::selfInstance && UIControl::selfInstance->uITheme)
        UIControl::selfInstance->uITheme->Close(true);
    UIGameQuoteBtn::EnterQuoteMode(UIGameQuoteBtn::kFromVictory);
}

// With a gift on the panel the board plays its own way out, and the quote mode opens all the same.
void UIGame::victoryGiftQuoteAni() {
    if (btnExtraWord) btnExtraWord->setActive(false);
    GameUser& user = GameUser::Instance();
    user.clearPool();
    board::updateTop();
    needBigChapeter = false;
    if (!NextCanClick) return;
    if (btnDictionary) btnDictionary->setActive(false);
    NextCanClick = false;
    if (GameMap* map = board::gameMap()) map->returnLevlInfo(user.levelProcress);
    aniPlay();
    // A gift of coins bursts them to the bar first; the burst's end leads into the quote mode.
    if (engine::Node* from = coinGiftSource()) {
        UICoinEff& eff = *UIControl::selfInstance->uICoinEff;
        eff.Init();
        eff.CreQuoteBoxFly(from->worldPosition());
        sound("btn_click");
        return;
    }
    SetAnimTrigger("UIGame_To_Quote_Gift");
    sound("btn_click");
    UIGameQuoteBtn::EnterQuoteMode(UIGameQuoteBtn::kFromVictory);
}

void UIGame::victoryToQuoteAniEnd() {
    Close(false);
}
