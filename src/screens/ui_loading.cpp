/*
 * Drives the start-up bar and then passes control to the rest of the app. Loading opens the screen
 * and starts a routine that chases the controller's progress, reads thumbnails on the way, runs
 * the completion callback and closes the screen. The end of closing calls handOver, which picks
 * the guided level or home from the player's data. The routine holds a handle and not a pointer,
 * so it simply ends if the screen is gone.
 */
#include "screens/ui_loading.h"

#include "board/game_map.h"
#include "board/ui_combo.h"
#include "board/ui_game.h"
#include "board/ui_game_guide.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "meta/shop/data_order.h"
#include "screens/ui_home.h"
#include "screens/ui_options.h"
#include "screens/ui_theme.h"
#include "screens/ui_top.h"
#include "services/analytics/ta_event.h"

namespace {

using VelmorGame::GameMusic;

// The pointer is good only until the next co_await or callback, after which it has to be asked for
// again.
UIloading* alive(const engine::NodeHandle& self) {
    return self ? self->get<UIloading>() : nullptr;
}

// The level select's thumbnails are read while the bar fills, one a frame, so that no frame stalls on
// them and scrolling through the chapters later never waits for a picture.
void warmThumbnail(std::size_t& next) {
    const auto* control = UIControl::selfInstance;
    // The index moves on only when a picture is requested, so frames without a controller skip
    // none. A bar that climbs from 0 to 100 leaves time for at least 100 pictures, and the loop
    // does not wait for the rest.
    if (!control || next >= control->Sprites.size()) return;
    control->GetGameThemeSmallImg(control->Sprites[next++].name);
}

// The guided level once it is due; a profile that asks for the guide past the first level goes home as
// a returning player would, with the top bar back in its own place.
void openGuide(UIControl& control) {
    UIGameGuide* guide = control.uIGameGuide;
    if (!guide) return;
    if (UIGameGuide::guideDue()) {
        guide->Show(true);
        return;
    }
    // handOver has already shown the theme and lowered the top bar by now, so both are put back
    // before home opens.
    if (control.uITheme) control.uITheme->Close(false);
    if (control.uITop) control.uITop->topTotop(UITop::kNormalIndex);
    if (control.uIHome) control.uIHome->Show(true);
}

void startGuide(UIControl& control) {
    if (!control.uIGameGuide) return;
    engine::Node& node = control.uIGameGuide->node();
    // The guide may have stayed closed because openGuide chose home, and then its game must not
    // start.
    if (node.activeSelf()) node.scene().routines().start(node, UIGameGuide::InitNewGame(node.handle()));
}

} // namespace

void UIloading::Loading() {
    Show(true);
    isEnd = false;
    if (bar) bar->fillAmount = 0;
    scene().routines().start(node(), progress(node().handle()), "loading");
}

engine::Routine UIloading::progress(engine::NodeHandle self) {
    std::size_t thumbnail = 0;
    for (;;) {
        UIloading* me = alive(self);
        if (!me) co_return;
        if (me->mProgress >= kFull) break;
        const auto* control = UIControl::selfInstance;
        // The count rises while it is below the target, so a target of 37.5 stops it at 38, and
        // 100 is reached only once the target is above 99.
        if (control && control->mLoadingProgress > static_cast<float>(me->mProgress)) {
            ++me->mProgress;
            if (me->bar && me->bar->fillAmount < 1) me->bar->fillAmount += kStep;
        }
        warmThumbnail(thumbnail);
        co_await engine::NextFrame{};
    }
    if (UIloading* me = alive(self)) {
        // A hundred float additions of 0.01 need not give exactly 1.
        if (me->bar) me->bar->fillAmount = 1;
        foundation::runCallback(me->mLoadingCompleteCallback);
    }
    // Leaves the full bar up for a frame. The screen is looked up again afterwards because it may
    // be gone by then.
    co_await engine::NextFrame{};
    if (UIloading* me = alive(self)) {
        VelmorGame::TAEvent::SendSimpleEvent("loading_success");
        me->Close(true);
    }
}

void UIloading::AfterClose() {
    // Set first, so that IsEnd() is already true for whatever handOver opens.
    isEnd = true;
    handOver();
    UIDialog::AfterClose();
}

void UIloading::handOver() {
    UIControl* control = UIControl::selfInstance;
    if (control && control->uICombo) control->uICombo->Show(true);
    auto& user = GameUser::Instance();
    user.CheckVidizOviEvent();
    user.CheckQuoteUnlockChapter();
    UITop* top = control ? control->uITop : nullptr;
    if (user.needGuide) {
        user.saveGAday();
        if (top) top->topTodown(kGuideTopIndex);
        if (control && control->gameMap) control->gameMap->returnLevlInfo(user.levelProcress);
        if (control && control->uITheme) {
            control->uITheme->Show(true);
            control->uITheme->Init(control->useImagePath, control->useImageNextPath,
                                   control->useParticcaleName);
        }
        // Has to follow the theme's Show, because it closes the theme again when it sends the
        // player home.
        if (control) openGuide(*control);
        if (GameMusic::instance) {
            GameMusic::instance->PlayMusic(true);
            GameMusic::instance->playMusicSound(GameMusic::BTN_STAR);
        }
        if (control) startGuide(*control);
    } else {
        // A purchase paid while the game was closed is announced again, now that home can show it.
        if (auto* orders = Sulvaro::DataOrder::Instance()) orders->CheckOrders();
        if (control && control->uIHome) control->uIHome->Show(true);
    }
    if (top) {
        top->Show(true);
        top->showAni();
        top->UpdateMoney();
    }
    if (control && control->uIGame && control->uIGame->PigMoney)
        control->uIGame->PigMoney->setText(std::to_string(user.piggyBankMoney));
    if (control) control->MonthAccumCheck();
    if (user.shouldSendOldUserEvent) {
        user.shouldSendOldUserEvent = false;
        user.SendOldUserAFFALoginEvent();
    }
    user.SetLoginDatas();
    user.SendAFFALoginDateEvent();
}
