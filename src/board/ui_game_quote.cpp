#include "board/game_map.h"
#include "board/ui_game.h"
#include "engine/ui/button.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "foundation/player/profile_links.h"
#include "screens/ui_game_quote_btn.h"
#include "screens/ui_theme.h"
#include "services/analytics/ta_event.h"

#include <fmt/format.h>

namespace {

std::string gameId(int n) {
    return fmt::format("n{:06}", n);
}

// The quote mode opens on the player's quote level: the chapter list when every unlocked level is
// played, the quote guide the first time, else the level itself.
void enterQuoteMode() {
    const UIGameQuoteBtn::Links& links = UIGameQuoteBtn::links;
    if (links.levelOutBorder && links.levelOutBorder()) {
        callLink(links.openChapterList);
        return;
    }
    GameUser& user = GameUser::Instance();
    VelmorGame::TAEvent::SendEvent("star_quote_game_zorv",
                                   {{"game_id", gameId(user.levelProcress)},
                                    {"cur_quote_levels_process", gameId(user.quoteLevelProcess)}});
    if (VelmorGame::GameMusic::instance) VelmorGame::GameMusic::instance->PlayMusic(true);
    user.curInLevel = user.quoteLevelProcess;
    GameUser::Save();
    if (user.quoteNeedGuide) {
        user.quoteNeedGuide = false;
        GameUser::Save();
        callLink(links.showQuoteGuide);
    } else if (links.startQuoteLevel) {
        links.startQuoteLevel(user.curInLevel);
    }
}

} // namespace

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
    enterQuoteMode();
}

// With a gift on the panel the board plays its own way out, and the quote mode opens all the same.
void UIGame::victoryGiftQuoteAni() {
    if (btnExtraWord) btnExtraWord->setActive(false);
    GameUser& user = GameUser::Instance();
    user.clearPool();
    callLink(links.updateTop);
    needBigChapeter = false;
    if (!NextCanClick) return;
    if (btnDictionary) btnDictionary->setActive(false);
    NextCanClick = false;
    if (links.gameMap) links.gameMap->returnLevlInfo(user.levelProcress);
    aniPlay();
    SetAnimTrigger("UIGame_To_Quote_Gift");
    sound("btn_click");
    enterQuoteMode();
}

void UIGame::victoryToQuoteAniEnd() {
    Close(false);
}
