#include "screens/ui_game_quote_btn.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "screens/ui_home.h"
#include "services/analytics/ta_event.h"

#include <fmt/format.h>

namespace {

using VelmorGame::GameMusic;

std::string gameId(int n) {
    return fmt::format("n{:06d}", n);
}

} // namespace

void UIGameQuoteBtn::start() {
    if (quoteBtn) quoteBtn->onClick.connect([this] { ShowQuote(); });
}

void UIGameQuoteBtn::ShowQuote() {
    if (GameMusic::instance) GameMusic::instance->playMusicSound(GameMusic::BTN_STAR);
    auto* control = UIControl::selfInstance;
    if (!control || control->UIStack.empty()) return; // an empty stack matches no screen
    const std::string top = control->UIStack.back();
    if (top == "UIHome" && control->uIHome) {
        control->uIHome->afterCloseCallback = [] { enterFromHome(); };
        control->uIHome->Close(true);
    } else if (top == "UIGame") {
        control->openQuoteCanvas();
        if (links.victoryToQuote) links.victoryToQuote();
        control->PopStack("UIGame");
    }
}

void UIGameQuoteBtn::enterFromHome() {
    EnterQuoteMode(kFromHome);
    if (auto* control = UIControl::selfInstance; control && control->uIHome)
        control->uIHome->afterCloseCallback = nullptr;
}

void UIGameQuoteBtn::EnterQuoteMode(std::string_view event, const std::function<void()>& beforeLevel) {
    if (auto* control = UIControl::selfInstance) control->openQuoteCanvas();
    if (links.levelOutBorder && links.levelOutBorder()) {
        if (links.openChapterList) links.openChapterList();
        return;
    }
    auto& user = GameUser::Instance();
    VelmorGame::TAEvent::SendEvent(event, {{"game_id", gameId(user.levelProcress)},
                                           {"cur_quote_levels_process", gameId(user.quoteLevelProcess)}});
    if (GameMusic::instance) GameMusic::instance->PlayMusic(true);
    user.curInLevel = user.quoteLevelProcess;
    GameUser::Save();
    if (beforeLevel) beforeLevel();
    if (user.quoteNeedGuide) {
        user.quoteNeedGuide = false;
        GameUser::Save();
        if (links.showQuoteGuide) links.showQuoteGuide();
    } else if (links.startQuoteLevel) {
        links.startQuoteLevel(user.curInLevel);
    }
}

void UIGameQuoteBtn::newUnlcolLevel() {
    if (Tips) Tips->setActive(true);
    if (btnAni) btnAni->setTrigger("ButtonQuote_loop");
}

void UIGameQuoteBtn::refreshState() {
    if (Tips) Tips->setActive(false);
}
