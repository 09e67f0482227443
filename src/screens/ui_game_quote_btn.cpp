/*
 * Takes the player into the quote mode from the home screen or the victory screen. ShowQuote()
 * picks the way by the name on top of the controller's screen stack; from home, entry waits until
 * that screen has closed. EnterQuoteMode() then opens the quote canvas and leads to the chapter
 * list, the tutorial or the current quote level. The badge methods only switch the button's
 * new-level mark.
 */
#include "screens/ui_game_quote_btn.h"

#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "quote/ui_levels_challenge.h"
#include "quote/ui_quote_game.h"
#include "screens/ui_home.h"
#include "services/analytics/ta_event.h"

#include <fmt/format.h>

namespace {

using VelmorGame::GameMusic;

// Pads the number to six digits for the analytics event: 42 becomes "n000042".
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
    // The name is copied because the branches below change the stack it comes from.
    const std::string top = control->UIStack.back();
    if (top == "UIHome" && control->uIHome) {
        // The callback is set before Close() so that it is in place when the close ends.
        control->uIHome->afterCloseCallback = [] { enterFromHome(); };
        control->uIHome->Close(true);
    } else if (top == "UIGame") {
        control->openQuoteCanvas();
        if (control->uIGame) control->uIGame->victoryToQuote();
        control->PopStack("UIGame");
    }
}

void UIGameQuoteBtn::enterFromHome() {
    // The callback is cleared after use; otherwise the next close of home, for a normal level,
    // would enter the quote mode again.
    EnterQuoteMode(kFromHome);
    if (auto* control = UIControl::selfInstance; control && control->uIHome)
        control->uIHome->afterCloseCallback = nullptr;
}

void UIGameQuoteBtn::EnterQuoteMode(std::string_view event, const std::function<void()>& beforeLevel) {
    UIControl* control = UIControl::selfInstance;
    if (control) control->openQuoteCanvas();
    UIQuoteGame* quote = control ? control->uiQuoteGame : nullptr;
    // With no unlocked level left to play, this returns before the event, the music, the save and
    // beforeLevel.
    if (quote && UIQuoteGame::IsLevelOutBorder()) {
        if (control->uILevels_Challenge) control->uILevels_Challenge->Show(true);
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
        // The flag is cleared and saved before the tutorial shows, so a game ended halfway does
        // not start it again.
        user.quoteNeedGuide = false;
        GameUser::Save();
        if (quote) UIQuoteGame::ShowQuoteGuide();
    } else if (quote) {
        quote->node().setActive(true);
        quote->Show(true);
        quote->node().scene().routines().start(quote->node(),
                                               UIQuoteGame::DoInitGame(quote, user.curInLevel));
    }
}

void UIGameQuoteBtn::newUnlcolLevel() {
    if (Tips) Tips->setActive(true);
    if (btnAni) btnAni->setTrigger("ButtonQuote_loop");
}

// The badge sits on the same node as home's quote button, so it is reached through that button.
UIGameQuoteBtn* UIGameQuoteBtn::BadgeCarrier() {
    const UIControl* control = UIControl::selfInstance;
    if (!control || !control->uIHome || !control->uIHome->btnShowQuote) return nullptr;
    return control->uIHome->btnShowQuote->node().get<UIGameQuoteBtn>();
}

void UIGameQuoteBtn::refreshState() {
    if (Tips) Tips->setActive(false);
}
